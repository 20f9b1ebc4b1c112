#include "data/ui_icons.h"

#include "data/lookup.h"

namespace Zorvane {

Sprite UIIcons::GetQuestIcon(QuestType type) const {
    const QuestIconData* entry = FindBy(QuestIcons, &QuestIconData::type, type);
    return entry ? entry->icon : Sprite();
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
