/*
 * Keeps a level and a card count for each hero and derives quality, prices and card needs from the
 * level alone. Reads fall back on the catalogue when a hero has no entry, while upgrades and added
 * cards go through `entryOf`, which makes one first. Upgrades, card changes and portal openings
 * tell the player data that it changed; making an entry does not.
 */
#include "profile/skins_upgrades.h"

#include "core/core.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

constexpr float kFirstPrice = 100;
constexpr float kPriceGrowth = 1.1f;
constexpr int kCardsPerQuality = 5;

void RecordChange() { Core::Player->CallOnChanged(PlayerDataField::Balance); }

// Quality 0 starts at level 1, quality 2 at level 21.
int StartLevelOf(const SkinData& skin) { return static_cast<int>(skin.quality) * SkinsUpgrades::kLevelsPerQuality + 1; }

}  // namespace

void SkinsUpgrades::Update() {
    for (const SkinData& skin : Core::GameData->Skins) {
        if (skin.availableForPurchase) tryAddSkin(skin.id, StartLevelOf(skin));
    }
}

void SkinsUpgrades::tryAddSkin(int skinId, int startLevel) {
    // An existing entry keeps its level, so `Update` can run again at no cost to progress.
    if (!FindBy(entries, &Entry::id, skinId)) entries.push_back({skinId, std::max(startLevel, 1)});
}

int SkinsUpgrades::GetSkinLevel(int skinId) const {
    if (const Entry* hero = FindBy(entries, &Entry::id, skinId)) return hero->level;
    const SkinData* skin = Core::GameData->FindSkin(skinId);
    return skin ? StartLevelOf(*skin) : 1;
}

Quality SkinsUpgrades::GetCurrentQuality(int skinId) const {
    // Less one, because a multiple of ten still belongs to the quality below: level 10 gives 0,
    // level 11 gives 1.
    return Quality{std::clamp((GetSkinLevel(skinId) - 1) / kLevelsPerQuality, 0, kQualityCount - 1)};
}

std::optional<Price> SkinsUpgrades::GetUpgradePrice(int skinId) const {
    if (!FindBy(entries, &Entry::id, skinId) && !Core::GameData->FindSkin(skinId)) return std::nullopt;
    // Level 1 costs 100 and level 2 costs 110. At level 11 the rank doubles too: 100 * 1.1^10 * 2
    // is about 519.
    const float growth = std::pow(kPriceGrowth, static_cast<float>(GetSkinLevel(skinId) - 1));
    const float rank = static_cast<float>(GetCurrentQuality(skinId)) + 1;
    return Price{MoneyType::Soft, RoundToInt(growth * kFirstPrice * rank)};
}

void SkinsUpgrades::UpgradeSkin(int skinId) {
    Entry* hero = entryOf(skinId);
    if (!hero) return;
    ++hero->level;
    RecordChange();
}

int SkinsUpgrades::GetLevelForQualityUpgrade(int skinId) const {
    if (!IsUpgradable(skinId) || IsUpgradeCardsRequired(skinId)) return 0;
    // Level 14 gives 20 here, and 10 from the method below.
    return (GetSkinLevel(skinId) / kLevelsPerQuality + 1) * kLevelsPerQuality;
}

int SkinsUpgrades::GetLevelForQualityUpgradeMinus1(int skinId) const {
    return std::max(0, GetLevelForQualityUpgrade(skinId) - kLevelsPerQuality);
}

int SkinsUpgrades::GetCardsNumber(int skinId) const {
    const Entry* hero = FindBy(entries, &Entry::id, skinId);
    return hero ? hero->cards : 0;
}

int SkinsUpgrades::GetCardsNumberForUpgrade(int skinId) const {
    const Quality original = Core::GameData->GetSkin(skinId).quality;
    // Counted from the hero's own quality: one that starts at quality 1 needs 5 cards at level 20,
    // one that starts at 0 needs 10.
    return (static_cast<int>(GetCurrentQuality(skinId)) - static_cast<int>(original) + 1) * kCardsPerQuality;
}

SkinsUpgrades::Entry* SkinsUpgrades::entryOf(int skinId) {
    if (const SkinData* skin = Core::GameData->FindSkin(skinId)) tryAddSkin(skinId, StartLevelOf(*skin));
    // Looked up after the add, which may move the entries. For the same reason the pointer must
    // not be kept across another add.
    return FindBy(entries, &Entry::id, skinId);
}

void SkinsUpgrades::AddCards(int skinId, int cards) {
    Entry* hero = entryOf(skinId);
    if (!hero) return;
    hero->cards += cards;
    RecordChange();
}

void SkinsUpgrades::SpendCards(int skinId, int cards) {
    Entry* hero = FindBy(entries, &Entry::id, skinId);
    if (!hero || hero->cards < cards) return;
    hero->cards -= cards;
    RecordChange();
}

void SkinsUpgrades::AddPortalOpen() {
    ++portalOpens;
    RecordChange();
}

}  // namespace Zorvane
