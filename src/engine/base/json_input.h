#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// JSON that the game did not write just now: the save, the device settings, the backend's copy, the content.

namespace Zorvane {

// Far deeper than any file of the game nests (seven levels at most), and far shallower than the copies, comparisons
// and prints of a value, which follow it level by level, can go before the stack runs out, also in the sanitized build.
constexpr int kDeepestJson = 64;

// Text that is not valid JSON, or nests lists and objects more than kDeepestJson levels deep. The message is a
// predicate, such as "is not valid JSON: ..."; whoever knows what the text is puts its name in front.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each throws JsonError before a value deeper than kDeepestJson is built, so that nothing needs to follow one.
nlohmann::json ParseJson(std::string_view text);
nlohmann::ordered_json ParseOrderedJson(std::string_view text);

}  // namespace Zorvane
