#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

// All text is UTF-8.

namespace Zorvane {

// Replaces {0}, {1}, ... in a pattern that is only known at run time, such as a translated text. Anything else in
// braces stays as it is, and the inserted values are not searched again.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FillPlaceholders(pattern, {fmt::to_string(values)...});
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);
// As the log and the analytics events spell it.
inline std::string_view BoolName(bool value) { return value ? "True" : "False"; }
std::string_view Trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

// Name limits count 16-bit code units. A cut never splits a character, and stops at the first invalid byte.
int Utf16Length(std::string_view text);
std::string CutToUtf16Length(std::string_view text, int maxLength);

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// Can be searched with a string_view, without allocating.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace Zorvane
