#pragma once

#include <optional>
#include <vector>

#include "data/price.h"
#include "data/quality.h"

namespace Zorvane {

// The level and the cards of each hero. Every ten levels make a quality, and the step to the next takes cards as well
// as coins. A hero without an entry is at the first level of its quality, the one that its entry starts from, so that
// making the entry changes nothing.
struct SkinsUpgrades {
    static constexpr int kLevelsPerQuality = 10;
    static constexpr int kMaxLevel = kLevelsPerQuality * kQualityCount;

    struct Entry {
        int id = 0;
        int level = 1;
        int cards = 0;
    };

    std::vector<Entry> entries;
    int portalOpens = 0;

    // Gives every hero that is for sale an entry, at the first level of its quality. Neither records a change.
    void Update();
    void tryAddSkin(int skinId, int startLevel);

    int GetSkinLevel(int skinId) const;
    Quality GetCurrentQuality(int skinId) const;
    bool IsUpgradable(int skinId) const { return GetSkinLevel(skinId) < kMaxLevel; }
    bool IsUpgradeCardsRequired(int skinId) const { return GetSkinLevel(skinId) % kLevelsPerQuality == 0; }
    // Nothing for a hero that neither has an entry nor is in the catalogue.
    std::optional<Price> GetUpgradePrice(int skinId) const;
    // The caller checks and pays first. Makes the entry if there is none.
    void UpgradeSkin(int skinId);
    // The multiples of ten above and below the level; both 0 while the level is one.
    int GetLevelForQualityUpgrade(int skinId) const;
    int GetLevelForQualityUpgradeMinus1(int skinId) const;

    int GetCardsNumber(int skinId) const;
    int GetCardsNumberForUpgrade(int skinId) const;
    // Makes the entry if there is none.
    void AddCards(int skinId, int cards);
    // Does nothing unless there are that many.
    void SpendCards(int skinId, int cards);

    void AddPortalOpen();
    int GetPortalOpens() const { return portalOpens; }

private:
    // Made at the first level if there is none; nothing for a hero that the catalogue does not know.
    Entry* entryOf(int skinId);
};

}  // namespace Zorvane
