/*
 * Reads and writes whole files as bytes, without translating line ends.
 */
#include "levels/recipes/TextFile.h"

#include <filesystem>
#include <fstream>

namespace vexa::levels {

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteText(const std::string& path, std::string_view text) {
    // A bare file name has an empty parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The flush brings write errors out before the stream is tested.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush))
        throw std::runtime_error("cannot write " + path);
}

} // namespace vexa::levels
