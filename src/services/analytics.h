#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"
#include "services/ads_placement.h"

namespace Zorvane {

// One sender for each event that the game reports. Sending never fails visibly.
class Analytics : public Component {
public:
    using Text = std::string_view;

    // What the player takes into a match. Levels count from 1; an empty slot is "none" at level 0.
    struct Loadout {
        std::string weapon;
        std::string skin;
        int64_t battleCount = 0;
        std::string armorName, ring1Name, ring2Name;
        int weaponLevel = 0, skinLevel = 0, armorLevel = 0, ring1Level = 0, ring2Level = 0;

        static Loadout OfPlayer();
    };

    void LoginEvent();
    void GetLevel(int level);
    void TutorialStepEvent(Text step);
    void PlayerEvent(Text name);

    void GameLoaded(Text mode);
    void GameFailed(int type);
    void GameStarted(Text gameMode, bool isOnline, const Loadout& loadout);
    void GameFinished(Text gameMode, bool isOnline, int inGameLevel, int place, int kills, int duration,
                      const Loadout& loadout);
    void SendDeathEvent(int arenaId);
    void SendSkillUpgrade(Text skillName, Text gameMode, bool isOnline, int inGameLevel, int64_t battleCount);
    void SendArenaComplete(int arenaId, int worldId, int leagueId);

    void SendVideoAdsRequest(bool isReady, Text placement, Text adsType);
    void SendVideoAdsStartWatching(Text placement, Text adsType, bool result);
    void SendVideoAdsWatched(Text placement, Text adsType);
    void SendVideoAdsEvent(AdsPlacement placement, AdsResult result, Text object_id);

    void AddMoney(Text type, int64_t number, Text source);
    void SoftCurrency(Text category, Text item_id, int64_t number);
    void HardCurrency(Text category, Text item_id, int64_t number);
    void UnlockSkin(int skinId, Text source, int playerLevel, int totalSkinsNumber);
    void UnlockWeapon(int weaponId, Text source, int playerLevel, int totalWeaponsNumber);
    void OpenChest(Text chestName, Text currency, int value, Text itemType, Text rewardItems);
    void SendItemsMerge(Text itemName, Text itemType, int level, int levelsTaken, Text currency, int value,
                        int itemsNumber);
    void DailyBonusEvent(int rewardIndex);
    void DailyBonusAdvEvent(int rewardIndex);
    void RateUs(Text reason, int rating);
    void FacebookShareEvent(Text postId, Text item);

    // `buffered` asks for the waiting events to be sent at once.
    void sendEvent(Text name, nlohmann::json data, bool buffered = false);
};

class AppMetricaActivator {
public:
    // Once at launch; events before it are dropped.
    static void Activate();
    // True only the first time that it is ever asked on this device.
    static bool IsFirstLaunch();
};

// The reply of a currency-rate service.
struct CurrencyConverterValue {
    float val = 0;
};
struct CurrencyConverterResponse2 {
    CurrencyConverterValue RUB_USD;
};
struct CurrencyConverterResponse {
    CurrencyConverterResponse2 results;
};

}  // namespace Zorvane
