/*
 * Picks sprites by quest type, world, quality or reward. Quest icons come from a map that Init
 * fills from the loaded list, while the other lookups read the loaded members directly.
 */
#include "data/ui_icons.h"

#include "data/lookup.h"

namespace Zorvane {

void UIIcons::Init() {
    // emplace leaves an existing key alone, so the first entry for a type wins, and a second Init
    // does not replace icons.
    for (const auto& [type, icon] : QuestIcons) questIconsByType.emplace(type, icon);
}

Sprite UIIcons::GetQuestIcon(QuestType type) const {
    const auto found = questIconsByType.find(type);
    return found != questIconsByType.end() ? found->second : Sprite();
}

Sprite UIIcons::GetWorldIcon(int worldId) const {
    const WorldIconData* entry = FindBy(WorldsIcons, &WorldIconData::worldId, worldId);
    return entry ? entry->icon : Sprite();
}

Sprite UIIcons::GetBackgroundByQuality(Quality quality) const {
    return PerQuality<Sprite>{q1Bg, q2Bg, q3Bg, q4Bg, q5Bg}.Or(quality, {});
}

Sprite UIIcons::GetMoneyIcon(RewardType type) const {
    switch (type) {
        case RewardType::MoneySoft: return SoftMoneySmall;
        case RewardType::MoneyHard: return HardMoneySmall;
        case RewardType::Key1: return Key1Icon;
        case RewardType::Key2: return Key2Icon;
        case RewardType::PortalCrystals: return PortalCrystals;
        default: return {};
    }
}

}  // namespace Zorvane
