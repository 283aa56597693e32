#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// String helpers. None of them depends on the locale.
namespace vexa::text {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space. They point into `text`.
std::vector<std::string_view> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// Folds ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Each takes the whole text, allowing spaces around it and a leading "+"; none when it is not such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace vexa::text
