#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/lookup.h"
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

    Color GetColor(EffectType type) const {
        const EffectColors* entry = FindBy(colors, &EffectColors::type, type);
        return entry ? entry->color : Color();
    }

    // A text key; empty for `Poison`, which has no word.
    static std::string GetKey(EffectType type) {
        constexpr std::array kKeys{"double_kill", "triple_kill", "butcher", "bullseye", "", "megakill"};
        return kKeys.at(static_cast<size_t>(type));
    }
};

}  // namespace Zorvane
