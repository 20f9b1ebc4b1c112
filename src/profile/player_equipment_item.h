#pragma once

#include <string>

#include "data/item_type.h"
#include "data/quality.h"
#include "engine/render/sprite.h"
#include "profile/kept_json.h"

namespace Zorvane {

struct EquipUpgradeData;
struct StatsContainer;

// An entry of the inventory, or a copy of one. An item that the catalogue lacks is of the lowest quality and adds
// nothing.
struct PlayerEquipmentItem {
    PlayerEquipmentItemType t = PlayerEquipmentItemType::w;
    int c = 0;  // its id in the catalogue
    int i = 0;  // the id of this instance, by which slots name it
    int p = 0;  // upgrade points
    // What a newer version stored after these four, as a list: written back after them.
    KeptJson newerElements;

    Quality GetQuality() const;
    // Null for what cannot be upgraded.
    const EquipUpgradeData* GetUpgradeData() const;
    int GetLevel() const;
    // Scaled to its level, with the rows for a screen.
    StatsContainer GetStats() const;
    // A text key.
    std::string GetItemName() const;
    Sprite GetIcon() const;
    bool IsInCatalogue() const;

    bool IsItemEquiped() const;
    bool IsItemEquiped(PlayerEquipSlotType slot) const;

    bool operator==(const PlayerEquipmentItem&) const = default;
};

}  // namespace Zorvane
