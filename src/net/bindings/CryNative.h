#pragma once

#include "net/bindings/NativeEntry.h"
#include "platform/native/x9cry.h"

namespace vexa {

/// The binding of the native crypto library. Cipher texts are base64, digests hexadecimal, and a failure gives the
/// empty text. Every call has buffers of its own, so all are safe on any thread. No feature uses it yet.
class CryNative {
public:
    static constexpr const char* Dll = "x9cry";

    VEXA_NATIVE_ENTRY(x9cry_install);
    VEXA_NATIVE_ENTRY(x9cry_uninstall);

    /// Gives the keys as PEM text, and also writes each to its path unless that is empty.
    static bool x9cry_rsaGenKey(int bits, std::string& pubKey, std::string& priKey, const std::string& pubFilePath,
                                const std::string& priFilePath);
    /// With `isFile`, the key is the path of one.
    static std::string x9cry_rsaPubEncrypt(const std::string& publicKey, const std::string& payload, bool isFile);
    static std::string x9cry_rsaPriDecrypt(const std::string& privateKey, const std::string& encrypted, bool isFile);

    static std::string x9cry_base64Encode(std::string_view bytes, bool acceptNewLine);
    static std::string x9cry_base64Decode(const std::string& text, bool acceptNewLine);

    static std::string x9cry_md5(std::string_view bytes);
    static std::string x9cry_md5File(const std::string& path);
    static std::string x9cry_sha256(std::string_view bytes);
    static std::string x9cry_sha256File(const std::string& path);

    static std::string x9cry_desEcbEncrypt(const std::string& clearText, const std::string& key);
    static std::string x9cry_desEcbDecrypt(const std::string& cipherText, const std::string& key);
    static std::string x9cry_desEcbEncryptDefault(const std::string& clearText);
    static std::string x9cry_desEcbDecryptDefault(const std::string& cipherText);
};

} // namespace vexa
