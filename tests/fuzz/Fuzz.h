#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// The readers of what comes from outside the program, each as a function that takes any bytes at all. A target
// returns quietly when its reader refuses the input as damaged, and aborts, naming the broken promise, when the reader
// misbehaves in a way that no sanitizer would notice.
namespace vexa::fuzz {

/// A level file.
void Level(std::string_view input);
/// The player's saved record.
void Record(std::string_view input);
/// A reply of the backend: its envelope, and each kind of data that the game reads out of one.
void Reply(std::string_view input);
/// An asset bundle: the archive, its manifest and its sprite index.
void Bundle(std::string_view input);
/// A series of requests to the backend, one a line.
void Request(std::string_view input);

inline void Expect(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

} // namespace vexa::fuzz
