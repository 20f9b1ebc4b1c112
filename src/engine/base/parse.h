#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/names.h"
#include "engine/base/strings.h"

// How authored text becomes a value. A type joins in by overloading `Parse` beside its own declaration.

namespace Zorvane {

// Something under content/ is wrong. The message says what; whoever knows the file and line puts them in front.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowExpected(std::string_view expected, std::string_view text);

void Parse(std::string_view text, std::string& value);
void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, int64_t& value);
void Parse(std::string_view text, float& value);
// Numbers between blanks; a single number stands for all of them.
void Parse(std::string_view text, Vec2& value);
void Parse(std::string_view text, Vec3& value);
void Parse(std::string_view text, Vec4& value);
// Euler angles.
void Parse(std::string_view text, Quat& value);
// #rgb, #rgba, #rrggbb or #rrggbbaa.
void Parse(std::string_view text, Color& value);

template <class Enum>
requires std::is_enum_v<Enum>
void Parse(std::string_view text, Enum& value) {
    const auto found = EnumFromName<Enum>(text);
    if (!found) ThrowExpected(fmt::format("one of {}", fmt::join(kEnumNames<Enum>, ", ")), text);
    value = *found;
}

// Items between commas, or between blanks when there is no comma.
template <class Item>
void Parse(std::string_view text, std::vector<Item>& list) {
    list.clear();
    for (std::string_view item : text.find(',') == std::string_view::npos ? Words(text) : Split(text, ',')) {
        if (!Trim(item).empty()) Parse(Trim(item), list.emplace_back());
    }
}

template <class Value>
void Parse(std::string_view text, std::optional<Value>& value) {
    value.reset();
    if (!text.empty()) Parse(text, value.emplace());
}

template <class Value>
Value Parsed(std::string_view text) {
    Value value{};
    Parse(text, value);
    return value;
}

}  // namespace Zorvane
