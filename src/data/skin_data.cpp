#include "data/skin_data.h"

#include "core/core.h"
#include "core/localization.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

std::string TextOf(const char* keyPrefix, int id) {
    return Core::Localization ? std::string(Core::Localization->Get(keyPrefix + std::to_string(id))) : "";
}

}  // namespace

std::string SkinData::analyticsName() const { return fmt::format("{}_{}", EnumName(quality), id); }
std::string SkinData::skinName() const { return TextOf("skin_name_", id); }
std::string SkinData::skinDesc() const { return TextOf("skin_desc_", id); }

Price SkinData::GetHardPrice() const {
    constexpr PerQuality<int> kPrices{5, 15, 25, 55, 100};
    return {MoneyType::Hard, kPrices.Or(quality, 0)};
}

StatsContainer SkinData::GetStats(bool fresh) const {
    StatsContainer bag;
    bag.Add(stats);
    if (!fresh) bag.ApplySkinLevel(Core::Player->Skins().GetSkinLevel(id));
    return bag;
}

}  // namespace Zorvane
