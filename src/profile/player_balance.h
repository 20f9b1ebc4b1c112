#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/kept_json.h"
#include "profile/player_stats.h"
#include "profile/player_timers.h"
#include "profile/quests_progress.h"
#include "profile/skins_upgrades.h"
#include "profile/spell_book.h"

namespace Zorvane {

// All of the profile but the name and the inventory. Whoever writes a field calls `PlayerData::CallOnChanged`.
struct PlayerBalance {
    // Far below the limit of the type, so that no count of changes ever wraps round and makes a copy look older.
    static constexpr int64_t kLastVersion = 1'000'000'000'000'000'000;

    int64_t v = 0;  // rises with every change of the profile, and stays at the last version once there

    int64_t SoftMoney = 0, HardMoney = 0;
    int64_t Key1 = 0, Key2 = 0;
    int64_t PortalCrystals = 0;
    int64_t RewardAds = 0;

    int Level = 0;  // shown as one more
    int Exp = 0;    // towards the next level
    int currentLeague = 0;
    std::vector<int> completeAranas;  // within that league
    // How many of each lane, and so the index of the next.
    int TrophyRoadLastFreeRewardTaken = 0, TrophyRoadLastVipRewardTaken = 0;

    std::vector<int> Skins{1};  // the heroes owned
    int CurrentSkin = 1;

    bool NoAds = false, NoAds2 = false;
    bool VipActive = false;
    bool DeveloperMessageRecieved = false;
    int Instagram = 0;  // 1 once the reward for sharing is taken

    int64_t MinerStart = 0, MinerLastClaim = 0;  // UTC ticks
    int64_t MinerTotalCollected = 0;
    // The time on the clock, in UTC ticks, when the miner was last stamped: no claim can lie later, though the purchase
    // can, when a clock set back behind it stamped a claim since. A profile from before it was kept takes it from the
    // stamps as it is read.
    int64_t MinerClockSeen = 0;

    PlayerTimers Timers;
    PlayerStats Stats;
    Zorvane::QuestsProgress QuestsProgress;
    Zorvane::SpellBook SpellBook;
    Zorvane::SkinsUpgrades SkinsUpgrades;

    // The file has these two; the game only hands them on.
    std::optional<std::string> vv;
    int m = 0;
    // What a newer version stored here and this one does not read: its keys, at any depth of the sub-records, and the
    // entries of a list past those that are read. Written back as they were.
    KeptJson newerKeys;

    // The file has no place for energy.
    int64_t Energy() const { return 0; }
    void SetEnergy(int64_t) {}
    int64_t LastEnergyRestoreTime() const { return 0; }
    void SetLastEnergyRestoreTime(int64_t) {}

    // As catalogued, whatever their levels.
    Quality GetMaxHeroQuality() const;
};

}  // namespace Zorvane
