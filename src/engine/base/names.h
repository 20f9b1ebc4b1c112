#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and enumerators as the source spells them, taken from the compiler's own function signatures.

namespace Zorvane {
namespace Detail {

constexpr std::string_view LastArgument(std::string_view signature) {
    signature.remove_suffix(1);  // the closing bracket
    return signature.substr(signature.find_last_of(": )") + 1);
}

template <class T>
constexpr auto NameOfType() {
    return LastArgument(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto NameOfValue() {
    return LastArgument(__PRETTY_FUNCTION__);
}

template <class Enum, size_t Count = 0>
constexpr size_t CountEnumerators() {
    // A value without an enumerator is printed as a number.
    if constexpr (NameOfValue<static_cast<Enum>(Count)>().front() <= '9') {
        return Count;
    } else {
        return CountEnumerators<Enum, Count + 1>();
    }
}

template <class Enum, size_t... Values>
constexpr auto NamesOf(std::index_sequence<Values...>) {
    return std::array<std::string_view, sizeof...(Values)>{NameOfValue<static_cast<Enum>(Values)>()...};
}

}  // namespace Detail

// Without its namespace.
template <class T>
inline constexpr std::string_view kTypeName = Detail::NameOfType<T>();

// For an `enum class` numbered from 0 without gaps.
template <class Enum>
inline constexpr auto kEnumNames = Detail::NamesOf<Enum>(std::make_index_sequence<Detail::CountEnumerators<Enum>()>());

// Empty for a value without an enumerator.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (size_t i = 0; i < kEnumNames<Enum>.size(); ++i) {
        if (kEnumNames<Enum>[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace Zorvane
