#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/arena_bot_settings.h"
#include "data/audio_settings.h"
#include "data/chests_data.h"
#include "data/kill_effect_settings.h"
#include "data/offers_data.h"
#include "data/perk_type.h"
#include "data/prefab_settings.h"
#include "data/ui_icons.h"
#include "engine/scene/routine.h"

namespace Zorvane {

struct CameraSettings {
    float cameraZDef = -2.2f, cameraZScope = -1.5f, cameraZSniperScope = 0.9f;
    float cameraFowDef = 50, cameraFowScope = 25, cameraFowSniperScope = 10;
    float minVerticleAngle = -50, maxVerticleAngle = 50;
    float inputFactor = 15000, scopingFactor = 0.2f;
    float cameraZColliding = 0.5f, cameraCollidingWaiting = 1, collidingSpeed = 5;
};

struct ControlSettings {
    float inputMoveClamp = 0.5f;
};

struct NetworkSettings {
    float waitForPlayersTime = 10;
    float gameTime = 120;
};

struct AdsSettings {
    int ShowInstertialOnIslandFromLevel = 2;
};

struct ColorsSettings {
    Color ReloadingProgressBarActive, ReloadingProgressBarUnactive;
};

struct BotsSettings {
    int BotsNumber = 0, BotsNumberTutorial = 0, BotsNumberBattleRoyale = 0;
    int TutorialBotWeapon = 7, TutorialBotSkin = 10, TutorialBotArmor = 1;
};

// The profile has no place for energy, so it must stay switched off.
struct EnergyData {
    bool EnableEnergy = false;
    int maxEnergy = 0;
    int restorePeriodSec = 0;
    int restoreEnergyByPeriod = 0;
    int energyPerGame = 0;
    Reward AdsReward;
    int LevelUpReward = 0;
};

struct MinerData {
    int totalMinerCrystals = 0;  // the most that one miner yields
    int64_t minerDurationSec = 0;
    int maxMinerChest = 0;
    int restorePeriodSec = 1;  // for each crystal
    int restoreCrystalsByPeriod = 0;
};

// Tuning and presentation. Read-only once `Init` has ended.
class GameSettings {
public:
    // From content/Data/. Throws ContentError.
    static std::unique_ptr<GameSettings> Load();
    // Over several frames, after the catalogue's and the weapons' own: fills the shared pools and stocks the chests.
    Routine Init();

    std::string AndroidStoreLink, ItuneStoreLink;
    std::vector<int> ElementsLevels;  // the levels of a match that offer an element in place of a perk
    CameraSettings Camera;
    ControlSettings Control;
    NetworkSettings Network;
    UIIcons Icons;
    AudioSettings Audio;
    ColorsSettings Colors;
    BotsSettings Bots;
    PrefabSettings Prefabs;
    KillEffectSettings KillEffects;
    Reward StarterpackBugFixReward;
    ArenaBotSettings ArenaBots;
    OffersData Offers;
    ChestsData Chests;
    EnergyData Energy;
    MinerData Miner;
    AdsSettings Ads;
    std::array<int, 3> spellsRewardsKills{10, 100, 1000};
    int HeroOfferDiscount1 = 40, HeroOfferDiscount2 = 75;  // per cent
    bool DebugWithoutBots = false;

    const std::string& AppStoreLink() const;
    // Translated; empty for an unknown league.
    static std::string GetLeagueLocalization(int leagueId);
    // A text key.
    static std::string GetQualityLocalization(Quality quality);
    Color GetQualityColor(Quality quality) const;
    // The text key that names what a perk improves; empty for the perks that are not a plain figure.
    static std::string GetPerkFeatureName(PerkType type);
    static bool NeedPerkFeatureDescription(PerkType type) { return !GetPerkFeatureName(type).empty(); }
};

}  // namespace Zorvane
