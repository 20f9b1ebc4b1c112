/*
 * Turns a parameter's name into a 32-bit FNV-1a hash, also in constant expressions, so that
 * comparing parameters compares integers and not text.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Zorvane {

// The hashed name of an animator parameter.
struct AnimatorParameter {
    constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}
    constexpr AnimatorParameter(std::string_view name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed.
        for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    bool operator==(const AnimatorParameter&) const = default;

    uint32_t hash = 2166136261u;
};

}  // namespace Zorvane
