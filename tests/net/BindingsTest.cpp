/*
 * Checks the native bindings one layer at a time: the store of handles, the lookup of entries,
 * HTTP requests and downloads, and cryptography. The HTTP tests send to a local stub server, wait
 * for the work with Deliver, and then compare the replies collected by the callbacks with the
 * requests that the stub saw. Replies are handed out only by ticks, so a test that looks before
 * Deliver sees none. The remaining tests need no fixture and compare return values directly.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "backend/Server.h"
#include "net/bindings/CoreNative.h"
#include "net/bindings/CryNative.h"
#include "net/bindings/DlNative.h"
#include "net/bindings/HttpNative.h"
#include "net/bindings/ObjectStore.h"
#include "support/StubServer.h"
#include "support/TempFolder.h"

namespace vexa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using EHttpType = HttpNative::EHttpType;
using HttpRequest = HttpNative::HttpRequest;

TEST(ObjectStore, ReusesFreedHandlesOnceAndGrowsWhenFull) {
    ObjectStore::Init(2);
    const auto number = std::make_shared<int>(7);
    // The store was made for two objects, so the third handle shows that it grows. The same object
    // is stored three times under different handles, and GetHandle finds the first of them.
    for (const int expected : {1, 2, 3})
        EXPECT_EQ(ObjectStore::Store(number), expected);
    EXPECT_EQ(ObjectStore::GetHandle(number), 1);
    EXPECT_EQ(ObjectStore::Get<int>(3), number);
    // Asking for the wrong type gives an empty pointer, not the int seen as a float.
    EXPECT_FALSE(ObjectStore::Get<float>(3));

    // Handle 2 is removed twice, and the last three were never given out. If the second removal
    // freed it again, the two calls of Store below would both return 2 instead of 2 and 4.
    for (const int handle : {2, 2, 0, -1, 99})
        ObjectStore::Remove(handle);
    EXPECT_FALSE(ObjectStore::Get<int>(2));
    EXPECT_EQ(ObjectStore::Store(number), 2);
    EXPECT_EQ(ObjectStore::Store(number), 4);
}

TEST(NativeEntry, NamesTheEntryThatCannotBeFound) {
    for (const char* library : {"x9core", "absent"})
        EXPECT_THAT([=] { NativeEntry<int()>(library, "x9_nothing")(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("x9_nothing")));
}

class NativeHttp : public testing::Test, CoreNative::Listener {
protected:
    NativeHttp() {
        CoreNative::x9core_init("test", *this, 1);
        HttpNative::x9http_install();
        DlNative::x9dl_install();
    }
    // Runs before the members are destroyed, so the libraries are shut down while the replies and
    // the server that their callbacks use still exist.
    ~NativeHttp() override {
        DlNative::x9dl_uninstalls();
        HttpNative::x9http_uninstalls();
        CoreNative::x9core_destroy();
    }

    // Settles first and ticks afterwards, so that replies to finished requests are handed out by
    // this same call.
    static void Deliver() {
        CoreNative::x9core_settle();
        CoreNative::x9core_tick(0);
    }

    HttpRequest Request(EHttpType type = EHttpType::HTTP_POST) {
        return HttpRequest::create(type).setUrl(server.Url() + "/path");
    }

    // Records each reply as completion, code and body with spaces between, for example "true 503
    // busy". An empty body leaves a space at the end.
    void Send(HttpRequest request, const std::string& queue = CoreNative::x9core_getMainRecvQueue()) {
        request.send([this](bool completed, auto&, int code, const std::string& body,
                            void*) { replies.push_back(fmt::format("{} {} {}", completed, code, body)); },
                     queue);
    }

    StubServer server;
    std::vector<std::string> replies;

private:
    void OnReportRow(const std::string&, const std::string&) override {}
};

TEST_F(NativeHttp, RepliesOnceInOrderAndOnlyInsideATickOfAnUnpausedCore) {
    server.AnswerWith(503, "busy");
    CoreNative::x9core_createRecvQueue("own");
    // No server is expected on port 1, so this request fails even after its retries. It was sent
    // first and must still be reported first.
    Send(Request().setUrl("http://127.0.0.1:1/").setRetry(2));
    Send(Request());
    Send(Request(EHttpType::HTTP_HEAD), "own");
    CoreNative::x9core_pause();
    Deliver();
    EXPECT_TRUE(replies.empty());

    CoreNative::x9core_resume();
    Deliver();
    // A second round must add nothing: each reply comes once, and the one for the queue "own"
    // stays out of the main queue.
    Deliver();
    EXPECT_THAT(replies, ElementsAre("false -1 ", "true 503 busy"));
    CoreNative::x9core_tickRecvQueue("own");
    EXPECT_EQ(replies.back(), "true 503 ");

    Send(Request());
    // Drops the reply that is still due, so the count stays at three. The fixture's destructor
    // destroys the core once more, which it has to bear.
    CoreNative::x9core_destroy();
    Deliver();
    EXPECT_EQ(replies.size(), 3u);
}

TEST_F(NativeHttp, SendsTheHeadersAndTheKindOfBodyItIsAskedFor) {
    HttpNative::x9http_addHeaderPartten("set", "token", "old");
    // The same key in the same set: the later value replaces the earlier one.
    HttpNative::x9http_addHeaderPartten("set", "token", "new");
    Send(Request().setHeaderPartten("set").addHeader("trick", "a\r\nInjected: b"));
    Send(Request().asRawJsonBody().setRawBody("{}").addHeader("Content-Encoding", "gzip"));
    Send(Request(EHttpType::HTTP_GET).addParam("a b", "c&d"));
    Send(Request(EHttpType::HTTP_PUT).asFormUrlEncodedBody().addParam("a", "1").addParam("b", "2"));
    Send(Request().asFormBody().addFormContent("a", "1").addFormMemFile("b", "bytes", "b.bin", "text/plain"));
    Deliver();

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_THAT(seen[0].headers, Contains(Pair("token", "new")));
    // The line break in the value must not start a header of its own, and a request without a kind
    // of body gets no Content-Type.
    EXPECT_THAT(seen[0].headers, Not(Contains(testing::Key(testing::AnyOf("Content-Type", "Injected")))));
    EXPECT_THAT(seen[1].headers, Contains(Pair("Content-Type", "application/json")));
    EXPECT_EQ(seen[1].body, "{}");
    // Names and values of parameters are percent-encoded, the space as %20 and the & as %26, so
    // that neither splits the query.
    EXPECT_EQ(seen[2].method + seen[2].target, "GET/path?a%20b=c%26d");
    EXPECT_EQ(seen[3].method + seen[3].body, "PUTa=1&b=2");
    EXPECT_EQ(seen[4].body, "a:=1;b:b.bin=bytes;");
}

TEST_F(NativeHttp, GivesUpOnASilentServerAfterOneTryAndLetsAQuitWaitOnlyBriefly) {
    using std::chrono::steady_clock;
    server.HoldAnswers(std::chrono::minutes(1));
    const auto start = steady_clock::now();
    Send(Request().setTimeoutForRead(1));
    CoreNative::x9core_tick(0);
    EXPECT_LT(steady_clock::now() - start, std::chrono::milliseconds(500)); // The game's frame does not wait.
    Deliver();
    // The read timeout ends the request long before the held answer is due, and the stub has seen
    // just one attempt.
    EXPECT_THAT(replies, ElementsAre("false 28 "));
    EXPECT_EQ(server.Requests().size(), 1u);

    Send(Request());
    const auto quit = steady_clock::now();
    // The answer is held for a minute, but shutting down may take less than four seconds. The
    // request has nevertheless reached the server, which makes two.
    HttpNative::x9http_uninstalls();
    EXPECT_LT(steady_clock::now() - quit, std::chrono::seconds(4));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(NativeHttp, DownloadsResumeAndLeaveNoFileOrHandleBehindWhenTheyFail) {
    const TempFolder folder;
    const std::string target = folder.File("file");
    std::vector<int> codes;
    unsigned progress = 0;
    const auto download = [&](bool resume) {
        DlNative::x9dl_httpDownload(
            server.Url() + "/file", target, resume, [&](auto&, auto&, int code) { codes.push_back(code); }, "",
            [&](auto&, unsigned downloaded, unsigned) { progress = downloaded; });
        Deliver();
    };

    server.AnswerWith(404, "gone");
    download(false);
    // Neither the target nor a .part file remains after an error reply.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    server.AnswerWith(200, "0123456789");
    folder.Write("file.part", "abcd");
    download(true);
    // The four bytes in the .part file are kept and the server's content continues at offset 4:
    // "abcd" + "456789". The progress counts the kept bytes too, hence 10.
    EXPECT_EQ(folder.Read("file"), "abcd456789");
    EXPECT_EQ(progress, 10u);
    EXPECT_THAT(codes, ElementsAre(404, 0));
    // Remove returns false for a handle that holds nothing, so both must have been released
    // already.
    EXPECT_FALSE(ObjectStore::Remove(2) || ObjectStore::Remove(3));
}

TEST_F(NativeHttp, TheBackendAnswersOversizedAndStrayRequestsWithAnErrorEnvelope) {
    const backend::Server backend({.clock = [] { return 1; }});
    const std::string login = backend.Url() + "/trelvan/api/deviceLogin";
    // 5 << 20 is 5,242,880 letters inside otherwise valid JSON; the first literal ends with the
    // quote that opens the padding, and the last one closes it.
    const std::string huge = R"({"deviceId":"a","padding":")" + std::string(5 << 20, 'x') + "\"}";
    Send(Request().setUrl(login).asRawJsonBody().setRawBody(huge));
    Send(Request().setUrl(login).asRawJsonBody().setRawBody(huge).addHeader("Content-Encoding", "gzip"));
    Send(Request().setUrl(login).asFormBody().addFormContent("deviceId", "a"));
    Send(Request(EHttpType::HTTP_GET).setUrl(login));
    Deliver();
    EXPECT_THAT(replies, testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr(R"({"code":-2,)"))));
}

TEST(NativeCrypto, GivesThePublishedResults) {
    const TempFolder folder;
    folder.Write("file", "abc");
    EXPECT_EQ(CryNative::x9cry_md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CryNative::x9cry_sha256File(folder.File("file")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(CryNative::x9cry_md5File(folder.File("absent")), "");
    EXPECT_EQ(CryNative::x9cry_base64Encode("f", false), "Zg==");
    const std::string cipher = CryNative::x9cry_desEcbEncrypt("Now is t", "\x01\x23\x45\x67\x89\xab\xcd\xef");
    // Only the first eight bytes are compared, the block made from the eight letters; padding may
    // follow.
    EXPECT_EQ(CryNative::x9cry_base64Decode(cipher, true).substr(0, 8), "\x3f\xa4\x0e\x8a\x98\x4d\x48\x15");
}

TEST(NativeCrypto, DecryptsTextsOfEveryLengthAndRefusesDamagedOnes) {
    // DES works on blocks of eight bytes, so the lengths lie just below, on and above its borders:
    // 7 and 8, then 47, 48 and 49 around six blocks.
    for (const size_t length : {1, 7, 8, 47, 48, 49, 20000}) {
        const std::string text(length, 'x');
        EXPECT_EQ(CryNative::x9cry_desEcbDecrypt(CryNative::x9cry_desEcbEncrypt(text, "k"), "k"), text) << length;
    }
    // The default key is looked up at each call: with the variable set, the text decrypts, and
    // once it is unset the result is empty.
    setenv("VEXA_DES_KEY", "setting", true);
    EXPECT_EQ(CryNative::x9cry_desEcbDecryptDefault(CryNative::x9cry_desEcbEncrypt("a", "setting")), "a");
    unsetenv("VEXA_DES_KEY");
    EXPECT_EQ(CryNative::x9cry_desEcbEncryptDefault("a"), "");

    const TempFolder folder;
    std::string publicKey, privateKey;
    ASSERT_TRUE(CryNative::x9cry_rsaGenKey(2048, publicKey, privateKey, folder.File("public"), ""));
    // The public key is given as a path with true, the private one as text with false.
    const std::string secret = CryNative::x9cry_rsaPubEncrypt(folder.File("public"), "a", true);
    EXPECT_EQ(CryNative::x9cry_rsaPriDecrypt(privateKey, secret, false), "a");
    // A 2048-bit key gives 256 bytes of ciphertext, so 64 are only a part, and the result is empty
    // instead of a wrong text.
    EXPECT_EQ(CryNative::x9cry_rsaPriDecrypt(privateKey, secret.substr(0, 64), false), "");
}

} // namespace
} // namespace vexa
