/*
 * Reads files whole, replaces them in one step, and derives short names from content with SHA-256.
 */
#include "pack/Files.h"

#include "platform/base/UniqueHandle.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace vexa::pack {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Opened at its end, so that tellg gives the size before reading starts over from 0.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), bytes.size()))
        return std::nullopt;
    return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The draft lies beside the target, so the rename stays within one file system and readers see
    // the old file or the new one, not half of it. The thread id keeps writers that run at the
    // same time on separate drafts.
    const std::string draft = fmt::format("{}.{}.tmp", path, gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), bytes.size());
    // Closing flushes, so a full disk shows up before the rename.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
    std::filesystem::rename(draft, path);
}

std::string Digest(std::initializer_list<std::string_view> pieces) {
    const UniqueHandle<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    for (const std::string_view piece : pieces) {
        const uint64_t size = piece.size(); // Keeps {"ab", "c"} apart from {"a", "bc"}.
        EVP_DigestUpdate(context.get(), &size, sizeof size);
        EVP_DigestUpdate(context.get(), piece.data(), piece.size());
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
    // Half of the 32 bytes of SHA-256, which gives 32 hex digits.
    constexpr size_t kBytesKept = 16;
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + kBytesKept, ""));
}

} // namespace vexa::pack
