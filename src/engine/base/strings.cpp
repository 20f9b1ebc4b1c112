/*
 * Measures, cuts, splits and rewrites UTF-8 text. Trim, Split and Words return views into the
 * caller's text, which must outlive them, while the functions that change text return a new
 * string. Both UTF-16 functions rest on one walk over the valid characters, so a measured length
 * and a cut agree.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <limits>

#include <utf8cpp/utf8.h>

namespace Zorvane {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

struct Prefix {
    size_t bytes = 0;
    int units = 0;
};

// Walks whole characters up to the first invalid byte. One above 0xffff counts as two units, so
// with maxUnits 3 a text of two such characters yields only the first, with 2 units.
Prefix LongestPrefix(std::string_view text, int maxUnits) {
    const auto end = utf8::find_invalid(text.begin(), text.end());
    Prefix prefix;
    for (auto next = text.begin(); next != end;) {
        const int units = utf8::unchecked::next(next) > 0xffff ? 2 : 1;
        // Subtracting from the limit, rather than adding to the count, cannot overflow when the
        // limit is the largest int.
        if (prefix.units > maxUnits - units) break;
        prefix = {static_cast<size_t>(next - text.begin()), prefix.units + units};
    }
    return prefix;
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    while (!pattern.empty()) {
        const bool braced = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        // Only one digit is read, so {10} stays as it is. A character below '0' wraps to a huge
        // index and is copied too.
        const size_t index = braced ? static_cast<size_t>(pattern[1] - '0') : values.size();
        if (index < values.size()) {
            text += values.begin()[index];
            pattern.remove_prefix(3);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

// Builds a new text rather than replacing in place, which would move the rest of the text at every match.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    size_t at = text.find(from);
    if (at == std::string::npos) return text;
    std::string replaced;
    replaced.reserve(text.size());
    for (size_t done = 0;; at = text.find(from, done)) {
        replaced.append(text, done, at == std::string::npos ? std::string::npos : at - done);
        if (at == std::string::npos) return replaced;
        replaced += to;
        done = at + from.size();
    }
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is always a piece: "a," gives "a" and "", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // Each word starts at the front of the trimmed text, so skipping its length lands right behind
    // it.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

int Utf16Length(std::string_view text) { return LongestPrefix(text, std::numeric_limits<int>::max()).units; }

std::string CutToUtf16Length(std::string_view text, int maxLength) {
    return std::string(text.substr(0, LongestPrefix(text, maxLength).bytes));
}

}  // namespace Zorvane
