#pragma once

#include <string>
#include <vector>

#include "data/price.h"
#include "data/quality.h"
#include "data/stats_container.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace Zorvane {

// The hero that every profile owns.
inline constexpr int kStartingSkinId = 1;

// A hero.
struct SkinData {
    bool availableForPurchase = true;  // false for summons
    int id = 0;
    Template prefab;
    Sprite icon;
    Quality quality = Quality::q1;
    int levelLock = 0;  // the player level that unlocks it
    Price price;
    std::vector<SkinPerk> perks;
    std::vector<const PerkData*> skinActives;
    std::vector<const PerkData*> skinPassives;
    StatsContainer stats;
    std::string inAppProduct;

    std::string analyticsName() const;
    // Translated.
    std::string skinName() const;
    std::string skinDesc() const;
    bool isFacebookItem() const { return id == 3; }
    Price GetHardPrice() const;
    // As authored when `fresh`, else scaled to the level that the player has brought this hero to.
    StatsContainer GetStats(bool fresh) const;
};

}  // namespace Zorvane
