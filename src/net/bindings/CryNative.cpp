#include "net/bindings/CryNative.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace vexa {
namespace {

constexpr size_t kDigestHexLength = 64;
constexpr size_t kDesBlockSize = 8;
/// These two fit the largest RSA key that the library accepts, of 16,384 bits.
constexpr size_t kMaxRsaBlockSize = 2048;
constexpr int kMaxPemLength = 16384;

struct CryptoEntries {
    static constexpr const char* Dll = CryNative::Dll;
    VEXA_NATIVE_ENTRY(x9cry_rsaGenKey);
    VEXA_NATIVE_ENTRY(x9cry_rsaPubEncrypt);
    VEXA_NATIVE_ENTRY(x9cry_rsaPriDecrypt);
    VEXA_NATIVE_ENTRY(x9cry_rsaCipherSize);
    VEXA_NATIVE_ENTRY(x9cry_base64Encode);
    VEXA_NATIVE_ENTRY(x9cry_base64Decode);
    VEXA_NATIVE_ENTRY(x9cry_md5);
    VEXA_NATIVE_ENTRY(x9cry_md5File);
    VEXA_NATIVE_ENTRY(x9cry_sha256);
    VEXA_NATIVE_ENTRY(x9cry_sha256File);
    VEXA_NATIVE_ENTRY(x9cry_desEcbEncrypt);
    VEXA_NATIVE_ENTRY(x9cry_desEcbDecrypt);
    VEXA_NATIVE_ENTRY(x9cry_desEcbEncryptDefault);
    VEXA_NATIVE_ENTRY(x9cry_desEcbDecryptDefault);
};

/// What `write(buffer, capacity)` puts into a buffer of that size.
template <class Write>
std::string Output(size_t capacity, Write write) {
    std::string buffer(capacity, '\0');
    buffer.resize(std::max(write(buffer.data(), int(capacity)), 0));
    return buffer;
}

template <class Entry, class... Args>
std::string Output(size_t capacity, const Entry& entry, const Args&... args) {
    return Output(capacity, [&](char* buffer, int size) { return entry(buffer, size, args...); });
}

/// The digest entries take their buffer last.
template <class Entry, class... Args>
std::string Digest(const Entry& entry, const Args&... args) {
    return Output(kDigestHexLength, [&](char* buffer, int size) { return entry(args..., buffer, size); });
}

} // namespace

bool CryNative::x9cry_rsaGenKey(int bits, std::string& pubKey, std::string& priKey, const std::string& pubFilePath,
                                const std::string& priFilePath) {
    char publicPem[kMaxPemLength] = {};
    char privatePem[kMaxPemLength] = {};
    const bool succeeded = CryptoEntries::x9cry_rsaGenKey(bits, publicPem, kMaxPemLength, privatePem, kMaxPemLength,
                                                          pubFilePath, priFilePath) == 0;
    pubKey = succeeded ? publicPem : "";
    priKey = succeeded ? privatePem : "";
    return succeeded;
}

std::string CryNative::x9cry_rsaPubEncrypt(const std::string& publicKey, const std::string& payload, bool isFile) {
    return x9cry_base64Encode(Output(kMaxRsaBlockSize, CryptoEntries::x9cry_rsaPubEncrypt, publicKey, payload, isFile),
                              true);
}

std::string CryNative::x9cry_rsaPriDecrypt(const std::string& privateKey, const std::string& encrypted, bool isFile) {
    const std::string cipher = x9cry_base64Decode(encrypted, true);
    // The library is not told the length, and would read past the end of a short text.
    if (std::ssize(cipher) != CryptoEntries::x9cry_rsaCipherSize(privateKey, isFile))
        return "";
    return Output(cipher.size(), CryptoEntries::x9cry_rsaPriDecrypt, privateKey, cipher.data(), isFile);
}

std::string CryNative::x9cry_base64Encode(std::string_view bytes, bool acceptNewLine) {
    constexpr size_t kLineLength = 64;
    const size_t digits = (bytes.size() + 2) / 3 * 4;
    return Output(digits + digits / kLineLength, CryptoEntries::x9cry_base64Encode, bytes.data(), int(bytes.size()),
                  acceptNewLine);
}

std::string CryNative::x9cry_base64Decode(const std::string& text, bool acceptNewLine) {
    return Output(text.size() / 4 * 3, CryptoEntries::x9cry_base64Decode, text, acceptNewLine);
}

std::string CryNative::x9cry_md5(std::string_view bytes) {
    return Digest(CryptoEntries::x9cry_md5, bytes.data(), int(bytes.size()));
}

std::string CryNative::x9cry_md5File(const std::string& path) {
    return Digest(CryptoEntries::x9cry_md5File, path);
}

std::string CryNative::x9cry_sha256(std::string_view bytes) {
    return Digest(CryptoEntries::x9cry_sha256, bytes.data(), int(bytes.size()));
}

std::string CryNative::x9cry_sha256File(const std::string& path) {
    return Digest(CryptoEntries::x9cry_sha256File, path);
}

std::string CryNative::x9cry_desEcbEncrypt(const std::string& clearText, const std::string& key) {
    return x9cry_base64Encode(
        Output(clearText.size() + kDesBlockSize, CryptoEntries::x9cry_desEcbEncrypt, clearText, key), true);
}

std::string CryNative::x9cry_desEcbDecrypt(const std::string& cipherText, const std::string& key) {
    const std::string cipher = x9cry_base64Decode(cipherText, true);
    return Output(cipher.size(), CryptoEntries::x9cry_desEcbDecrypt, cipher.data(), int(cipher.size()), key);
}

std::string CryNative::x9cry_desEcbEncryptDefault(const std::string& clearText) {
    return x9cry_base64Encode(
        Output(clearText.size() + kDesBlockSize, CryptoEntries::x9cry_desEcbEncryptDefault, clearText), true);
}

std::string CryNative::x9cry_desEcbDecryptDefault(const std::string& cipherText) {
    const std::string cipher = x9cry_base64Decode(cipherText, true);
    Log::Info("!!!!! byBase64De.Length = {}", cipherText.size() / 4 * 3);
    Log::Info("!!!!! byDesDe.Length = {}", cipher.size());
    Log::Info("!!!!! nBase64Len = {}", cipher.size());
    return Output(cipher.size(), CryptoEntries::x9cry_desEcbDecryptDefault, cipher.data(), int(cipher.size()));
}

} // namespace vexa
