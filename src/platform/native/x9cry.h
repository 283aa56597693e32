#pragma once

/// The crypto library. An entry with an output buffer answers the length it wrote, or -1 when it failed or the result
/// does not fit. Any thread may call it. See x9core.h for the other rules.
extern "C" {

int x9cry_install();
int x9cry_uninstall();

/// Writes a key pair as terminated PEM texts, and to each path that is not empty. Answers 0 for success.
int x9cry_rsaGenKey(int bits, char* publicKey, int publicCapacity, char* privateKey, int privateCapacity,
                    const char* publicPath, const char* privatePath);
/// RSA with OAEP padding; the cipher text is as long as the key's modulus. A key is PEM text, or a path to it.
int x9cry_rsaPubEncrypt(char* out, int capacity, const char* publicKey, const char* payload, int keyIsFile);
int x9cry_rsaPriDecrypt(char* out, int capacity, const char* privateKey, const void* encrypted, int keyIsFile);
/// The length in bytes of the cipher texts of a private key.
int x9cry_rsaCipherSize(const char* privateKey, int keyIsFile);

/// With `acceptNewLine`, lines are 64 characters long.
int x9cry_base64Encode(char* out, int capacity, const void* bytes, int length, int acceptNewLine);
int x9cry_base64Decode(char* out, int capacity, const char* text, int acceptNewLine);

/// Digests are lower-case hexadecimal.
int x9cry_md5(const void* bytes, int length, char* hex, int capacity);
int x9cry_sha256(const void* bytes, int length, char* hex, int capacity);
int x9cry_md5File(const char* path, char* hex, int capacity);
int x9cry_sha256File(const char* path, char* hex, int capacity);

/// DES in ECB mode with PKCS#7 padding, keyed by the first 8 bytes of `key`. It hides text from a glance, no more.
int x9cry_desEcbEncrypt(char* out, int capacity, const char* clearText, const char* key);
int x9cry_desEcbDecrypt(char* out, int capacity, const void* cipher, int length, const char* key);
/// The default key is the environment's VEXA_DES_KEY; without it these fail.
int x9cry_desEcbEncryptDefault(char* out, int capacity, const char* clearText);
int x9cry_desEcbDecryptDefault(char* out, int capacity, const void* cipher, int length);
}
