/*
 * Derives a hero's names from its id, its hard price from its quality, and its stats from the
 * level stored in the player's profile.
 */
#include "data/skin_data.h"

#include "core/core.h"
#include "core/localization.h"
#include "profile/player_data.h"

namespace Zorvane {

std::string SkinData::analyticsName() const { return fmt::format("{}_{}", EnumName(quality), id); }
std::string SkinData::skinName() const { return Translate("skin_name_" + std::to_string(id)); }
std::string SkinData::skinDesc() const { return Translate("skin_desc_" + std::to_string(id)); }

Price SkinData::GetHardPrice() const {
    constexpr PerQuality<int> kPrices{5, 15, 25, 55, 100};
    return {MoneyType::Hard, kPrices.Or(quality, 0)};
}

StatsContainer SkinData::GetStats(bool fresh) const {
    // Scaling works on this copy, so the authored stats stay as they are for the next call.
    StatsContainer bag;
    bag.Add(stats);
    if (!fresh) bag.ApplySkinLevel(Core::Player->Skins().GetSkinLevel(id));
    return bag;
}

}  // namespace Zorvane
