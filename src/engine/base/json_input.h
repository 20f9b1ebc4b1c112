#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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

// Numbers that lie past the range of a double, which read as the largest double of their sign rather than fail the
// whole text: a hand or another program may write 1e400 where a count belongs.
struct HugeNumbers {
    size_t count = 0;
    std::string first;  // as the text has it, cut short
};

// Each throws JsonError before a value deeper than kDeepestJson is built, so that nothing needs to follow one. What
// was made of huge numbers goes to `huge`, for whoever knows the text to tell.
nlohmann::json ParseJson(std::string_view text, HugeNumbers* huge = nullptr);
nlohmann::ordered_json ParseOrderedJson(std::string_view text, HugeNumbers* huge = nullptr);

// Finds the first place of each key of an object in log n steps, however the keys were chosen: a table filed by a hash
// that anyone can work out would let keys made to collide cost as many steps each as the object has keys. It holds
// the keys where they are: keep the object as it is while this is used.
class JsonKeyIndex {
public:
    explicit JsonKeyIndex(const nlohmann::ordered_json& object);
    std::optional<size_t> Find(std::string_view key) const;

private:
    std::vector<std::pair<std::string_view, size_t>> places;  // by key, and a key's places in order
};

// How many lists and objects enclose the innermost value of valid JSON text; the parsers take up to kDeepestJson.
int JsonDepth(std::string_view text);

// A number of any kind where a whole one of type T belongs: a fraction is cut toward zero, and what lies past T's range
// is its nearest end. `repaired` tells whether the number was anything but a T already. `json` holds a number.
template <class T, class Json>
T WholeNumber(const Json& json, bool& repaired) {
    static_assert(std::is_signed_v<T>);
    constexpr T kLeast = std::numeric_limits<T>::min(), kMost = std::numeric_limits<T>::max();
    if (json.is_number_unsigned()) {
        const auto number = json.template get<uint64_t>();
        repaired = number > static_cast<uint64_t>(kMost);
        return repaired ? kMost : static_cast<T>(number);
    }
    if (json.is_number_integer()) {
        const auto number = json.template get<int64_t>();
        const int64_t held = std::clamp<int64_t>(number, kLeast, kMost);
        repaired = held != number;
        return static_cast<T>(held);
    }
    repaired = true;
    // Both ends are exact as doubles but for the largest int64_t, which rounds up to 2^63, itself out of range.
    const double cut = std::trunc(json.template get<double>());
    if (cut <= static_cast<double>(kLeast)) return kLeast;
    if (cut >= static_cast<double>(kMost)) return kMost;
    return static_cast<T>(cut);
}

}  // namespace Zorvane
