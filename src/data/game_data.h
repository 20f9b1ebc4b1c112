#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/app_store_data.h"
#include "data/bot_settings.h"
#include "data/case_settings.h"
#include "data/equipment_settings.h"
#include "data/perks_data.h"
#include "data/quest_data.h"
#include "data/reserve_records.h"
#include "data/skin_data.h"
#include "data/spells_data.h"
#include "data/worlds_data.h"
#include "engine/scene/routine.h"

namespace Zorvane {

// The factors of a match's reward.
struct GameRewardData {
    float expToSoftFactor = 0;
    int baseExpReward = 0;
    float killsFactor = 0, levelFactor = 0, timeFactor = 0;
};

struct LevelsData {
    std::vector<int> expForLevel;

    // What it costs to reach that level from the one before. The table goes on for ever.
    int GetExpForLevel(int level) const;
};

struct GameplayData {
    float timeForComboKill = 0;
    int battleRoyaleModeUnlockLevel = 0;
};

// One reward of each lane for every arena of every league, in order.
struct TrophyRoadData {
    std::vector<Reward> freeRewards, vipRewards;

    void CheckRewardsNumber() const;
};

// The catalogue. It is read-only once `Init` has ended, and pointers into it hold for as long as it lives.
class GameData {
public:
    enum class SkinPickType { All, Owned, NotOwned };

    // From content/Data/. Throws ContentError, as does `Init`.
    static std::unique_ptr<GameData> Load();
    // Over several frames: reads the levels, products, bot names and quests, builds the indexes and makes the pools.
    Routine Init();

    std::vector<SkinData> Skins;
    SkinsBonusData SkinsBonus;
    Zorvane::AppStoreData AppStoreData;
    std::vector<PlayerIconData> PlayerIcons;
    GameRewardData GameReward;
    LevelsData Levels;
    GameplayData Gameplay;
    BotSettings Bots;
    SlotsData Slots;
    Zorvane::CaseSettings CaseSettings;
    Zorvane::DailyQuestsData DailyQuestsData;
    MedkitData Medkits;
    Zorvane::BotNames BotNames;
    BulletTypesData BulletTypes;
    WeaponAbilitiesData WeaponAbilities;
    std::vector<Reward> DailyBonusRewards;
    PerksData Perks;
    Reward InstagramReward;
    WorldsData Worlds;
    EquipmentSettings Equip;
    TrophyRoadData TrophyRoad;
    SpellsData Spells;
    std::vector<Reward> FirstSkinPortalRewards;

    // An unknown id logs an error and gives a blank record.
    const SkinData& GetSkin(int id) const;
    Sprite GetIconBySkin(int id) const { return GetSkin(id).icon; }

    // These give null when there is none.
    const SkinData* FindSkin(int id) const;
    const SkinData* GetRandomSkinByQuality(Quality quality, SkinPickType pickType) const;
    const DailyQuestData* GetDailyQuest(int id) const;
    const AppStoreProduct* GetAppStoreProductById(std::string_view id) const;
    const AppStoreProduct* GetAppStoreProductByPlatformId(std::string_view platformId) const;

    // Draws what the hero portal gives next, without granting it. Nothing when the player owns no hero of the
    // catalogue, which no card could be of; `CanDealPortalCard` tells that beforehand.
    std::optional<Reward> GetPortalReward(bool forceNewHero) const;
    bool CanDealPortalCard() const;
    Reward GetRandomCaseReward(CaseRewardType rewardType) const;

    // The matches played with each hero, counted in the device settings.
    void AddHeroGame(int skinId) const;
    int GetHeroGames(int skinId) const;
    void RemoveAllHeroGames() const;

private:
    template <class Record>
    void loadJson(std::string_view name, Record& record);
    void CheckArenaScenes() const;
};

}  // namespace Zorvane
