#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/item_type.h"
#include "data/perk_type.h"

namespace Zorvane {

struct PerkData;

// So many levels of a perk.
struct EquipPerk {
    const PerkData* perk = nullptr;
    int level = 0;
};
using SkinPerk = EquipPerk;

// What a hero or an item adds to a fighter. Bags are summed, and scaled by a level.
struct StatsContainer {
    int64_t damage = 0;
    float shotsPerSecond = 0;
    int64_t health = 0;
    float moveSpeed = 0;
    std::vector<EquipPerk> perks;

    void Add(const StatsContainer& stats);
    void AddSkinPerks(std::span<const SkinPerk> skinPerks);
    EquipPerk GetTotalPerkLevel(PerkType perk) const;

    // Both scale damage and health from the values that they had before any scaling, so a later level replaces an
    // earlier one.
    void ApplyLevel(int level, PlayerEquipmentItemType type = PlayerEquipmentItemType::NONE);
    void ApplySkinLevel(int level);

    // Fills the rows below for a screen: one for each value above 0.
    void updateData();
    static constexpr int kMaxRows = 4;
    int statsNumber = 0;
    std::array<std::string, kMaxRows> statsNames;  // text keys
    std::array<std::string, kMaxRows> statsValues;
    std::array<float, kMaxRows> statsNumbers{};
    std::array<bool, kMaxRows> statsUpgradable{};

    std::string ToString() const;

    bool multipleLevelApply = false;
    int64_t baseDamage = 0, baseHealth = 0;

private:
    void Scale(float factor);
    void AddRow(const char* name, std::string text, float number, bool upgradable);
};

}  // namespace Zorvane
