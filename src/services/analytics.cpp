/*
 * Turns each game event into a named set of JSON fields and hands it to the platform's event
 * service. Every sender ends in `sendEvent`, which drops the event if the service is not ready,
 * adds the fields common to all events and keeps failures away from the caller. Small helpers
 * build the field groups that several ad or battle events share. `AppMetricaActivator` has to
 * switch the service on before anything gets through.
 */
#include "services/analytics.h"

#include <nlohmann/json.hpp>

#include "core/build_settings.h"
#include "core/core.h"
#include "engine/system/build_info.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "platform/platform.h"
#include "platform/telemetry.h"
#include "profile/player_data.h"
#include "services/applovin_manager.h"

namespace Zorvane {
namespace {

using nlohmann::json;

// Names the last argument of `sendEvent` at the calls that want the buffer sent at once.
constexpr bool kBuffered = true;

// Needs a player: the senders that call this build their fields before `sendEvent` looks for one.
int PlayerLevel() { return Core::Player->Balance().Level; }

json AdParameters(std::string_view placement, std::string_view adsType) {
    // The connection is what the ads manager last learned from loading a rewarded ad: 1 after a
    // success, 0 after a failure for lack of a connection.
    return {{"ad_type", adsType}, {"placement", placement}, {"connection", Core::Ads->ConnectionState}};
}

// Used for both the start and the finish of a battle, so that the two events carry the same fields
// and can be compared.
json BattleParameters(std::string_view gameMode, bool isOnline, const Analytics::Loadout& loadout) {
    return {{"game_mode", gameMode},
            {"online_mode", BoolName(isOnline)},
            {"weapon", loadout.weapon},
            {"skin", loadout.skin},
            {"battle_count", loadout.battleCount},
            {"armor", loadout.armorName},
            {"ring1", loadout.ring1Name},
            {"ring2", loadout.ring2Name},
            {"weapon_level", loadout.weaponLevel},
            {"skin_level", loadout.skinLevel},
            {"armor_level", loadout.armorLevel},
            {"ring1_level", loadout.ring1Level},
            {"ring2_level", loadout.ring2Level}};
}

// Works on its own copy of the first set. Where both have a key, the value from `more` wins.
json With(json parameters, const json& more) {
    parameters.update(more);
    return parameters;
}

}  // namespace

Analytics::Loadout Analytics::Loadout::OfPlayer() {
    PlayerData& player = *Core::Player;
    const auto name = [&](PlayerEquipSlotType slot) {
        const auto item = player.Equipment().GetItem(slot);
        return item ? item->GetItemName() : "none";
    };
    const auto level = [&](PlayerEquipSlotType slot) {
        const auto item = player.Equipment().GetItem(slot);
        // Items count their levels from 0, so a stored 4 is reported as 5, and 0 is left free to
        // mean an empty slot.
        return item ? item->GetLevel() + 1 : 0;
    };
    using Slot = PlayerEquipSlotType;
    // The weapon and the skin go out as their ids in text form, while armor and rings go by item
    // name.
    return {.weapon = std::to_string(player.CurrentWeapon()),
            .skin = std::to_string(player.CurrentSkin()),
            .battleCount = player.Stats().GamesPlayed,
            .armorName = name(Slot::armor),
            .ring1Name = name(Slot::ring1),
            .ring2Name = name(Slot::ring2),
            .weaponLevel = level(Slot::weapon),
            .armorLevel = level(Slot::armor),
            .ring1Level = level(Slot::ring1),
            .ring2Level = level(Slot::ring2)};
}

void Analytics::sendEvent(Text name, json data, bool buffered) {
    Platform::EventAnalytics* sdk = Platform::Services.events;
    // Nothing is queued here for later: an event sent before activation is lost. Builds with
    // editor shortcuts send nothing, which keeps test play out of the figures.
    if (!sdk || !sdk->IsActivated() || BuildSettings::Get().editorShortcuts) return;
    try {
        // `emplace` leaves an existing key alone, so an event may bring its own account level.
        // Without a player the event still goes out, only without this field.
        if (Core::Player) data.emplace("account_level", PlayerLevel());
        // No sender may set this key itself. If one does, the throw below is caught, and the event
        // is logged as an error and not sent.
        if (!data.emplace("ab_group", "release").second) throw std::invalid_argument("ab_group is given twice");
        sdk->Report(name, data);
        if (buffered) sdk->SendBuffer();
    } catch (const std::exception& failure) {
        // Ends here on purpose: reporting must not interrupt the game, so callers learn nothing of
        // a failure.
        Log::Error("Error while sending custom event {}", failure.what());
    }
}

// The JSON library reads a list made only of name and value pairs as an object, even when there is
// a single pair. An element of any other shape would turn the whole list into an array.
void Analytics::LoginEvent() { sendEvent("login", {{"version", BuildInfo::Version()}}); }
void Analytics::GetLevel(int level) { sendEvent("get_level", {{"level", level}}); }
// Has no fields of its own, so the event carries just those that `sendEvent` adds.
void Analytics::PlayerEvent(Text name) { sendEvent(name, json::object()); }

void Analytics::TutorialStepEvent(Text step) {
    // The time is rounded to whole seconds. The buffer is sent at once, so a step does not wait
    // there while the player goes on or leaves.
    sendEvent("tutorial", {{"step_name", step}, {"time_from_session_start", RoundToInt(Clock::Time())}}, kBuffered);
}

void Analytics::GameLoaded(Text mode) { sendEvent("game_loaded", {{"mode", mode}}); }
// The level here is the account's, not the one reached inside the match.
void Analytics::GameFailed(int type) { sendEvent("game_failed", {{"level", PlayerLevel()}, {"type", type}}); }
void Analytics::SendDeathEvent(int arenaId) { sendEvent("death", {{"arena_id", arenaId}}); }

void Analytics::GameStarted(Text gameMode, bool isOnline, const Loadout& loadout) {
    // Sent at once, unlike the finish, so a battle that is never finished still shows as started.
    sendEvent("player_battle_start", BattleParameters(gameMode, isOnline, loadout), kBuffered);
}

void Analytics::GameFinished(Text gameMode, bool isOnline, int inGameLevel, int place, int kills, int duration,
                             const Loadout& loadout) {
    // What the match came to, laid over the same battle fields that the start reported.
    const json outcome{{"time", duration}, {"ingame_level", inGameLevel}, {"kills", kills}, {"place", place}};
    sendEvent("player_battle_finish", With(BattleParameters(gameMode, isOnline, loadout), outcome));
}

void Analytics::SendSkillUpgrade(Text skillName, Text gameMode, bool isOnline, int inGameLevel, int64_t battleCount) {
    sendEvent("skill_upgrade", {{"skill_name", skillName},
                                {"game_mode", gameMode},
                                {"online_mode", BoolName(isOnline)},
                                {"ingame_level", inGameLevel},
                                {"battle_count", battleCount}});
}

void Analytics::SendArenaComplete(int arenaId, int worldId, int leagueId) {
    sendEvent("arena_complete", {{"arena_id", arenaId}, {"world_id", worldId}, {"league_id", leagueId}});
}

void Analytics::SendVideoAdsRequest(bool isReady, Text placement, Text adsType) {
    // Reports whether an ad was there when asked for, so a "not_available" has no start or watch
    // event to follow from it.
    sendEvent("video_ads_available",
              With(AdParameters(placement, adsType), {{"result", isReady ? "success" : "not_available"}}));
}

void Analytics::SendVideoAdsStartWatching(Text placement, Text adsType, bool result) {
    sendEvent("video_ads_started",
              With(AdParameters(placement, adsType), {{"result", result ? "success" : "canceled"}}));
}

void Analytics::SendVideoAdsWatched(Text placement, Text adsType) {
    sendEvent("video_ads_watch", AdParameters(placement, adsType));
}

void Analytics::SendVideoAdsEvent(AdsPlacement placement, AdsResult result, Text object_id) {
    // Shares its event name with `SendVideoAdsWatched` but not its fields: this one has a result
    // and an object id, and no ad type or connection. Anything that reads the event must expect
    // both forms.
    sendEvent("video_ads_watch",
              {{"placement", EnumName(placement)}, {"result", EnumName(result)}, {"object_id", object_id}});
}

void Analytics::AddMoney(Text type, int64_t number, Text source) {
    // `player_level` repeats the value that `sendEvent` adds as `account_level`.
    sendEvent("add_money", {{"type", type}, {"number", number}, {"source", source}, {"player_level", PlayerLevel()}});
}

void Analytics::SoftCurrency(Text category, Text item_id, int64_t number) {
    // The amount goes out as `value`, here and for hard currency, but as `number` in `add_money`.
    sendEvent("soft_currency", {{"category", category}, {"item_id", item_id}, {"value", number}});
}

void Analytics::HardCurrency(Text category, Text item_id, int64_t number) {
    sendEvent("hard_currency", {{"category", category}, {"item_id", item_id}, {"value", number}});
}

void Analytics::UnlockSkin(int skinId, Text source, int playerLevel, int totalSkinsNumber) {
    // The level comes from the caller, so it can differ from the account level added on sending.
    sendEvent("unlock_skin", {{"skin_id", skinId},
                              {"source", source},
                              {"player_level", playerLevel},
                              {"total_skins_number", totalSkinsNumber}});
}

void Analytics::UnlockWeapon(int weaponId, Text source, int playerLevel, int totalWeaponsNumber) {
    sendEvent("unlock_weapon", {{"weapon_id", weaponId},
                                {"source", source},
                                {"player_level", playerLevel},
                                {"total_weapons_number", totalWeaponsNumber}});
}

void Analytics::OpenChest(Text chestName, Text currency, int value, Text itemType, Text rewardItems) {
    // The keys are part of what receivers see. `itemType` and `rewardItem` are spelled unlike the
    // other keys, and changing them would split the event's data in two.
    sendEvent("open_chest", {{"name", chestName},
                             {"currency", currency},
                             {"value", value},
                             {"itemType", itemType},
                             {"rewardItem", rewardItems}});
}

void Analytics::SendItemsMerge(Text itemName, Text itemType, int level, int levelsTaken, Text currency, int value,
                               int itemsNumber) {
    sendEvent("items_merge", {{"name", itemName},
                              {"type", itemType},
                              {"level", level},
                              {"level_number", levelsTaken},
                              {"currency", currency},
                              {"value", value},
                              {"items_number", itemsNumber}});
}

// The plain and the ad-backed bonus differ only in the event name; the index means the same in
// both.
void Analytics::DailyBonusEvent(int rewardIndex) { sendEvent("daily_reward_simple", {{"reward_index", rewardIndex}}); }
void Analytics::DailyBonusAdvEvent(int rewardIndex) { sendEvent("daily_reward_ads", {{"reward_index", rewardIndex}}); }
void Analytics::RateUs(Text reason, int rating) {
    sendEvent("rate_us", {{"show_reason", reason}, {"rate_result", rating}});
}
void Analytics::FacebookShareEvent(Text postId, Text item) {
    sendEvent("facebook_share", {{"post_id", postId}, {"item", item}});
}

void AppMetricaActivator::Activate() {
    // Asking `IsFirstLaunch` here uses up its one true answer, so no other code can rely on it
    // afterwards. The first launch is passed as a new installation, and each later one as an
    // update.
    Platform::Services.events->Activate(BuildSettings::Get().analyticsApiKey,
                                        {.crashReporting = true,
                                         .sessionTimeoutSeconds = 300,
                                         .locationTracking = false,
                                         .logs = false,
                                         .firstActivationAsUpdate = !IsFirstLaunch(),
                                         .dataSending = true});
}

bool AppMetricaActivator::IsFirstLaunch() {
    // Changing this key would make every device count as new once more.
    constexpr std::string_view kKey = "appmetrica_first_launch";
    if (DeviceSettings::Has(kKey)) return false;
    DeviceSettings::SetInt(kKey, 1);
    // Saved straight away, so that the mark outlasts a run that ends early.
    DeviceSettings::Save();
    return true;
}

}  // namespace Zorvane
