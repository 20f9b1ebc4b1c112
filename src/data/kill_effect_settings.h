#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Zorvane {

// The big words that a feat puts on the screen.
enum class EffectType { DoubleKill, TripleKill, Butcher, Bullseye, Poison, MegaKill };

struct EffectColors {
    EffectType type{};
    Color color;
};

struct KillEffectSettings {
    std::vector<EffectColors> colors;

    void Init() {
        for (const auto& [type, color] : colors) colorsByType.at(static_cast<size_t>(type)) = color;
    }

    Color GetColor(EffectType type) const { return colorsByType.at(static_cast<size_t>(type)); }

    // A text key; empty for `Poison`, which has no word.
    static std::string GetKey(EffectType type) {
        constexpr std::array kKeys{"double_kill", "triple_kill", "butcher", "bullseye", "", "megakill"};
        return kKeys.at(static_cast<size_t>(type));
    }

private:
    std::array<Color, static_cast<size_t>(EffectType::MegaKill) + 1> colorsByType{};
};

}  // namespace Zorvane
