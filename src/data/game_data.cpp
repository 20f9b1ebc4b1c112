/*
 * Answers lookups in the catalogue, makes random picks from it and checks its content against the
 * arenas and scenes. Lookups hand out pointers into the catalogue's own vectors, so they copy
 * nothing. The checks only log what they find, while a case reward that cannot be drawn throws.
 * Matches per hero are kept in the device settings under a key built from the skin id, which is
 * why const methods can change them.
 */
#include "data/game_data.h"

#include "core/core.h"
#include "core/weighted_randomization.h"
#include "data/lookup.h"
#include "engine/scene/scene.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

constexpr int kExpWithoutTable = 100000;
constexpr int kExpGrowthPastTable = 500;

std::string HeroGamesSetting(int skinId) { return "hero_" + std::to_string(skinId); }

// The order is league, then world, then arena. The pointers lead into `worlds`, which must outlive
// the list.
std::vector<const ArenaData*> ArenasOfAllLeagues(const WorldsData& worlds) {
    std::vector<const ArenaData*> arenas;
    for (const LeagueData& league : worlds.leagues) {
        for (const WorldData& world : league.worlds) {
            for (const ArenaData& arena : world.arenas) arenas.push_back(&arena);
        }
    }
    return arenas;
}

}  // namespace

// Past the table the last entry grows by a fixed step for each level. With 10 entries, level 9
// costs the last entry, level 10 that plus 500 and level 12 that plus 1500. An empty table has no
// last entry, hence the early return.
int LevelsData::GetExpForLevel(int level) const {
    if (expForLevel.empty()) return kExpWithoutTable;
    const int levelsPastTable = std::max(0, level - static_cast<int>(expForLevel.size()) + 1);
    return ClampedAt(expForLevel, level) + kExpGrowthPastTable * levelsPastTable;
}

// Takes the arenas from `Core::GameData`, not from an argument, so that must be set before the
// call.
void TrophyRoadData::CheckRewardsNumber() const {
    const size_t arenas = ArenasOfAllLeagues(Core::GameData->Worlds).size();
    struct Lane {
        size_t rewards;
        std::string_view complete, error;
    };
    for (const Lane& lane : {Lane{freeRewards.size(), "Free rewards check complete", "Free rewards check error "},
                             Lane{vipRewards.size(), "Vip rewards check complete", "Vip rewards check error "}}) {
        if (lane.rewards == arenas) {
            Log::Info("{}", lane.complete);
        } else {
            Log::Error("{}{}/{}", lane.error, lane.rewards, arenas);
        }
    }
}

const CaseReward* CaseSettings::GetDailyCaseReward() const { return WeightedRandomization::Choose(DailyCaseRewards); }

void GameData::CheckArenaScenes() const {
    for (const ArenaData* arena : ArenasOfAllLeagues(Worlds)) {
        if (!Scene::CanLoad(arena->sceneName)) Log::Error("Scene not available {}", arena->sceneName);
    }
}

const SkinData* GameData::FindSkin(int id) const { return FindBy(Skins, &SkinData::id, id); }

const SkinData& GameData::GetSkin(int id) const {
    if (const SkinData* skin = FindSkin(id)) return *skin;
    Log::Error("not found skin data{}", id);
    // Static, so that the returned reference stays valid; all unknown ids share this one record.
    static const SkinData blank{};
    return blank;
}

// Starts at a random candidate and walks round the group until one fits: with 4 candidates and a
// start of 3, the order is 3, 0, 1, 2. Each is tried at most once, so null means that none fits.
// With an empty group the loop does not run, and the modulo by zero is never reached.
const SkinData* GameData::GetRandomSkinByQuality(Quality quality, SkinPickType pickType) const {
    const auto group =
        Where(Skins, [&](const SkinData& skin) { return skin.availableForPurchase && skin.quality == quality; });
    const int count = static_cast<int>(group.size());
    const int start = Random.Range(0, count);
    for (int i = 0; i < count; ++i) {
        const SkinData* skin = group[(start + i) % count];
        const SkinPickType standing = Core::Player->HasSkin(skin->id) ? SkinPickType::Owned : SkinPickType::NotOwned;
        if (pickType == SkinPickType::All || pickType == standing) return skin;
    }
    return nullptr;
}

const DailyQuestData* GameData::GetDailyQuest(int id) const {
    return FindBy(DailyQuestsData.QuestsDaily, &QuestData::id, id);
}

const AppStoreProduct* GameData::GetAppStoreProductById(std::string_view id) const {
    return FindBy(AppStoreData.products, &AppStoreProduct::id, id);
}

// Compares the Android id whatever the platform is.
const AppStoreProduct* GameData::GetAppStoreProductByPlatformId(std::string_view platformId) const {
    return FindBy(AppStoreData.products, &AppStoreProduct::androidId, platformId);
}

// Throws for a type other than these two, and also when the draw from the matching list gives
// nothing.
Reward GameData::GetRandomCaseReward(CaseRewardType rewardType) const {
    const CaseReward* chosen = nullptr;
    if (rewardType == CaseRewardType::General) chosen = WeightedRandomization::Choose(CaseSettings.GeneralRewards);
    if (rewardType == CaseRewardType::Money) chosen = WeightedRandomization::Choose(CaseSettings.MoneyRewards);
    if (!chosen) throw std::invalid_argument(fmt::format("NO REWARD FOR THE TYPE {}", EnumName(rewardType)));
    return chosen->InitializeReward();
}

// A skin whose record has the id 0 is not counted. An unknown id also logs an error, through
// `GetSkin`.
void GameData::AddHeroGame(int skinId) const {
    if (GetSkin(skinId).id != 0) DeviceSettings::SetInt(HeroGamesSetting(skinId), GetHeroGames(skinId) + 1);
}

int GameData::GetHeroGames(int skinId) const { return DeviceSettings::GetInt(HeroGamesSetting(skinId)); }

// Goes by the skins in the catalogue, so a count stored under an id that is no longer listed stays
// in the settings.
void GameData::RemoveAllHeroGames() const {
    for (const SkinData& skin : Skins) DeviceSettings::Remove(HeroGamesSetting(skin.id));
}

}  // namespace Zorvane
