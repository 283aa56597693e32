/*
 * Offers hashes, Base64, DES and RSA over a C interface, with OpenSSL doing the cryptography. The
 * exported functions turn pointers into strings or views, with null becoming empty, and call a
 * helper that yields an optional string. `Deliver` then copies that string out and returns its
 * length, or `kFailed`. Key generation instead goes through `DeliverKey` and returns a plain
 * status. Keys are read afresh for each call, so nothing is kept between calls.
 */
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <span>

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <unistd.h>

#include "platform/native/core/Boundary.h"
#include "platform/native/x9cry.h"

using namespace vexa::native;

namespace {

using Result = std::optional<std::string>;

template <class T, auto Free>
struct Deleter {
    void operator()(T* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;
using Bio = Owned<BIO, BIO_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// Hands a result to the caller, with a terminator if there is room for one.
int Deliver(const Result& result, char* out, int capacity) {
    if (!result || !out || capacity < 0 || result->size() > size_t(capacity))
        return kFailed;
    // A result of 32 characters fails with a capacity of 31, arrives without a terminator at 32
    // and with one at 33. Callers must therefore go by the returned length.
    std::memcpy(out, result->c_str(), std::min(result->size() + 1, size_t(capacity)));
    return int(result->size());
}

/// A hash that is fed piece by piece.
class Digest {
public:
    explicit Digest(const EVP_MD* kind) : mIsGood(EVP_DigestInit_ex(mContext.get(), kind, nullptr)) {}

    Digest& Add(std::string_view bytes) {
        // The first failure sticks: later pieces are skipped and `Hex` returns nothing, so callers
        // can chain calls and check once.
        mIsGood = mIsGood && EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size());
        return *this;
    }

    Digest& AddFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::array<char, 16384> block;
        // A short last read sets the stream's fail state but still reports its bytes. A file of
        // 20000 bytes gives 16384, then 3616, then 0, which ends the loop.
        while (file.read(block.data(), block.size()).gcount() > 0)
            Add(Bytes(block.data(), file.gcount()));
        // A file that could not be opened never reaches its end and so yields no hash, while an
        // empty file does and gets the hash of no bytes.
        mIsGood = mIsGood && file.eof() && !file.bad();
        return *this;
    }

    Result Hex() {
        constexpr std::string_view kDigits = "0123456789abcdef";
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
        unsigned length = 0;
        // Finishing uses up the context, so `Hex` is to be called once, after the last piece.
        if (!mIsGood || !EVP_DigestFinal_ex(mContext.get(), digest.data(), &length))
            return std::nullopt;
        std::string hex;
        // The high half of the byte comes first: 0xa7 becomes "a7".
        for (const unsigned char byte : std::span(digest).first(length))
            hex += {kDigits[byte >> 4], kDigits[byte & 15]};
        return hex;
    }

private:
    // Must be declared before `mIsGood`, whose initializer already uses the context.
    Owned<EVP_MD_CTX, EVP_MD_CTX_free> mContext{EVP_MD_CTX_new()};
    bool mIsGood;
};

std::string Base64Encode(std::string_view bytes, bool breakLines) {
    // A multiple of three, so full lines carry no padding and can be joined without breaks. 50
    // bytes give 64 characters and then 4, with a newline between them if wanted.
    constexpr size_t kBytesPerLine = 48;
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
        const std::string_view piece = bytes.substr(at, kBytesPerLine);
        std::string line(EVP_ENCODE_LENGTH(kBytesPerLine), '\0');
        // `EVP_EncodeBlock` also writes a terminator, for which the larger buffer has room; the
        // count it returns leaves that out.
        line.resize(EVP_EncodeBlock(Raw(line), Raw(piece), int(piece.size())));
        text += breakLines && at > 0 ? '\n' + line : line;
    }
    return text;
}

Result Base64Decode(std::string_view text, bool acceptNewLine) {
    // OpenSSL's decoder skips newlines by itself, so refusing them takes a check of its own.
    if (!acceptNewLine && text.find('\n') != std::string_view::npos)
        return std::nullopt;
    const Owned<EVP_ENCODE_CTX, EVP_ENCODE_CTX_free> context(EVP_ENCODE_CTX_new());
    EVP_DecodeInit(context.get());
    std::string bytes(EVP_DECODE_LENGTH(text.size()), '\0');
    int body = 0;
    int tail = 0;
    // Only negative answers are errors here, since zero means that the end of the data was seen.
    // The final call fails when the characters do not fill their last group of four.
    if (EVP_DecodeUpdate(context.get(), Raw(bytes), &body, Raw(text), int(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), Raw(bytes) + body, &tail) < 0)
        return std::nullopt;
    return bytes.substr(0, body + tail);
}

/// Triple DES with one key three times over is single DES, which OpenSSL no longer offers by default.
Result Des(std::string_view input, std::string key, bool encrypt) {
    constexpr size_t kBlockSize = 8;
    // Checked before the resize, which would turn an empty key into eight zero bytes.
    if (key.empty())
        return std::nullopt;
    // Longer keys are cut and shorter ones filled with zero bytes: "abcdefghij" works as
    // "abcdefgh", and "abc" gets five zeros.
    key.resize(kBlockSize);
    std::string tripled = key + key + key;
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // Padding adds one to eight bytes, so 5 bytes become 8 and 16 become 24; one extra block is
    // enough room.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, Raw(tripled), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), Raw(output), &body, Raw(input), int(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Raw(output) + body, &tail))
        return std::nullopt;
    return output.substr(0, body + tail);
}

const char* DefaultDesKey() {
    // Null when the variable is not set. `Text` makes that an empty key, which `Des` refuses, so
    // the default functions then return `kFailed`.
    return std::getenv("VEXA_DES_KEY");
}

Key ReadKey(const char* source, bool isFile, bool isPrivate) {
    if (!source)
        return nullptr;
    // `source` is either a path or the PEM text itself. The memory BIO reads the text in place up
    // to its terminator, so it must stay valid until the key is parsed.
    const Bio pem(isFile ? BIO_new_file(source, "r") : BIO_new_mem_buf(source, -1));
    if (!pem)
        return nullptr;
    char noPassword[] = ""; // Without one, OpenSSL would ask on the terminal.
    return Key((isPrivate ? PEM_read_bio_PrivateKey : PEM_read_bio_PUBKEY)(pem.get(), nullptr, nullptr, noPassword));
}

std::string Pem(const Key& key, bool isPrivate) {
    const Bio pem(BIO_new(BIO_s_mem()));
    if (isPrivate)
        PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    else
        PEM_write_bio_PUBKEY(pem.get(), key.get());
    char* text = nullptr;
    const long length = BIO_get_mem_data(pem.get(), &text);
    // The data belongs to the BIO and must be copied before that is freed. If writing the key
    // failed, the text is empty, which `DeliverKey` rejects.
    return std::string(Bytes(text, length));
}

/// Hands out one half of a key pair. Its file, if one is wanted, is for the owner's eyes only.
bool DeliverKey(const std::string& pem, char* out, int capacity, const std::string& path) {
    // Here `capacity` counts the terminator, which `CopyText` does not: a PEM of 450 characters
    // needs 451.
    if (pem.empty() || !CopyText(pem, out, capacity - 1))
        return false;
    if (path.empty())
        return true;
    const int file = open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    const bool isWritten = write(file, pem.data(), pem.size()) == ssize_t(pem.size());
    // `close` stands first so that the file is closed even after a short write; its own failure
    // counts too.
    return close(file) == 0 && isWritten;
}

Result Rsa(const Key& key, std::string_view input, bool encrypt) {
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    std::string output(EVP_PKEY_get_size(key.get()), '\0');
    // Goes in as the room available and comes back as the bytes produced, which after decryption
    // are fewer than the key's size.
    size_t length = output.size();
    const auto start = encrypt ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init;
    const auto run = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
    // The padding can be set only after the operation is initialised. OAEP takes up 42 bytes with
    // its default hash, so a 2048-bit key encrypts at most 256 - 42 = 214 bytes.
    if (start(context.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) <= 0 ||
        run(context.get(), Raw(output), &length, Raw(input), input.size()) <= 0)
        return std::nullopt;
    return output.substr(0, length);
}

} // namespace

int x9cry_install() {
    return Status(OPENSSL_init_crypto(0, nullptr));
}

int x9cry_uninstall() {
    return kOk; // OpenSSL is shared with the other libraries and cleans up at exit.
}

int x9cry_rsaGenKey(int bits, char* publicKey, int publicCapacity, char* privateKey, int privateCapacity,
                    const char* publicPath, const char* privatePath) {
    // A size out of range leaves the key null and fails. The public half is handed out first, so
    // after `kFailed` its buffer and file may already be filled and should be ignored.
    const Key key(bits > 0 && bits <= OPENSSL_RSA_MAX_MODULUS_BITS ? EVP_RSA_gen(bits) : nullptr);
    return Status(key && DeliverKey(Pem(key, false), publicKey, publicCapacity, Text(publicPath)) &&
                  DeliverKey(Pem(key, true), privateKey, privateCapacity, Text(privatePath)));
}

int x9cry_rsaPubEncrypt(char* out, int capacity, const char* publicKey, const char* payload, int keyIsFile) {
    const Key key = ReadKey(publicKey, keyIsFile, false);
    return key ? Deliver(Rsa(key, Text(payload), true), out, capacity) : kFailed;
}

int x9cry_rsaPriDecrypt(char* out, int capacity, const char* privateKey, const void* encrypted, int keyIsFile) {
    const Key key = ReadKey(privateKey, keyIsFile, true);
    // There is no length argument: as many bytes as the key's size are read, 256 for a 2048-bit
    // key, and `encrypted` must hold at least that many. `x9cry_rsaCipherSize` tells the number.
    return key ? Deliver(Rsa(key, Bytes(encrypted, EVP_PKEY_get_size(key.get())), false), out, capacity) : kFailed;
}

int x9cry_rsaCipherSize(const char* privateKey, int keyIsFile) {
    const Key key = ReadKey(privateKey, keyIsFile, true);
    return key ? EVP_PKEY_get_size(key.get()) : kFailed;
}

int x9cry_base64Encode(char* out, int capacity, const void* bytes, int length, int acceptNewLine) {
    // When encoding, `acceptNewLine` asks for a line break after every 64 characters.
    return Deliver(Base64Encode(Bytes(bytes, length), acceptNewLine), out, capacity);
}

int x9cry_base64Decode(char* out, int capacity, const char* text, int acceptNewLine) {
    return Deliver(Base64Decode(Text(text), acceptNewLine), out, capacity);
}

int x9cry_md5(const void* bytes, int length, char* hex, int capacity) {
    return Deliver(Digest(EVP_md5()).Add(Bytes(bytes, length)).Hex(), hex, capacity);
}

int x9cry_sha256(const void* bytes, int length, char* hex, int capacity) {
    return Deliver(Digest(EVP_sha256()).Add(Bytes(bytes, length)).Hex(), hex, capacity);
}

int x9cry_md5File(const char* path, char* hex, int capacity) {
    return Deliver(Digest(EVP_md5()).AddFile(Text(path)).Hex(), hex, capacity);
}

int x9cry_sha256File(const char* path, char* hex, int capacity) {
    return Deliver(Digest(EVP_sha256()).AddFile(Text(path)).Hex(), hex, capacity);
}

int x9cry_desEcbEncrypt(char* out, int capacity, const char* clearText, const char* key) {
    // The cipher text may contain zero bytes, so the returned length has to be kept for
    // decryption. Empty clear text still yields one block of 8 bytes.
    return Deliver(Des(Text(clearText), Text(key), true), out, capacity);
}

int x9cry_desEcbDecrypt(char* out, int capacity, const void* cipher, int length, const char* key) {
    // Fails unless `length` is a positive multiple of 8 and the padding found after decryption is
    // valid, which a wrong key usually spoils.
    return Deliver(Des(Bytes(cipher, length), Text(key), false), out, capacity);
}

int x9cry_desEcbEncryptDefault(char* out, int capacity, const char* clearText) {
    return x9cry_desEcbEncrypt(out, capacity, clearText, DefaultDesKey());
}

int x9cry_desEcbDecryptDefault(char* out, int capacity, const void* cipher, int length) {
    return x9cry_desEcbDecrypt(out, capacity, cipher, length, DefaultDesKey());
}
