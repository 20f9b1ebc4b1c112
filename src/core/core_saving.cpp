/*
 * Decides when profile changes are written. A change only raises a request; onUpdateDelta later
 * hands it to Auth once changes have paused, no save is in flight and no match is present. Pausing
 * and teardown go round this and flush the local copy at once. The keys cleared when progress is
 * deleted are also kept here.
 */
#include "core/core.h"
#include "data/game_data.h"
#include "engine/system/device_settings.h"
#include "match/game_core.h"
#include "profile/player_data.h"
#include "services/auth_manager.h"

namespace Zorvane {
namespace {

// Many changes in quick succession cost one save.
constexpr float kQuietSecondsBeforeSave = 0.25f;

// Some of these are no longer read, but older installs still hold them.
constexpr std::string_view kProgressKeys[] = {"exdxwq6drevxeeeee",
                                              "mvty34c87rtcb34sss343",
                                              "fs",
                                              "wuryebxew7t285b674rtvctew",
                                              "butngrf87k0iarfkiu1zubih",
                                              "m874c3t74cn832756bx64r5v",
                                              "rateus",
                                              "right_panel_index",
                                              "79un06798um98yb3rt74cb3",
                                              "metv8y3498ctyb3rt74cb3",
                                              "rateusgood",
                                              "pp",
                                              "notifications",
                                              "rateuslasttime",
                                              "uny7ewrycnf7ecew",
                                              "dfgmrti8yn5tevggc",
                                              "weruxuewrtfbxre733",
                                              "offer_agressive_winter",
                                              "MissionHandShowTimes",
                                              "gkntg73485433434",
                                              "htrynj56y4322222",
                                              "hmurgbxfdwtrwewe",
                                              "triggeredAfter3Level",
                                              "hero_offer_skin_id",
                                              "hero_offer_discount_id",
                                              "hero_offer_time",
                                              "owtvn745yt897weryc78qy34",
                                              "rtyphjb9ui4938myc7rfc",
                                              "dfjshkgcb734twfb6734tferwf",
                                              "sdfkjghmeruifghcsdmuifygc"};
constexpr int kOfferIdLimit = 100;

}  // namespace

void Core::onPlayerDataChanged() {
    savePlayerDataRequest = true;
    savePlayerDataTimer = kQuietSecondsBeforeSave;
}

// A change made while a save is in flight stays requested, and is saved after it.
void Core::onUpdateDelta(float dt) {
    // Runs on every update, whether or not a backend save is due.
    Player->UpdateLocal();
    if (!savePlayerDataRequest || savePlayerDataInProgress) return;
    // The timer goes on falling during a match, so a save held back by it starts on the first
    // update after GameCore is gone.
    savePlayerDataTimer -= dt;
    if (savePlayerDataTimer >= 0 || GameCore::IsHere()) return;
    // Both flags change before the call, so that a FinishSave or a new change arriving inside it
    // is not overwritten. Until FinishSave runs, no other save starts.
    savePlayerDataInProgress = true;
    savePlayerDataRequest = false;
    Auth->SavePlayerData();
}

// A paused application may never be resumed.
void Core::OnPause(bool paused) {
    if (paused) flushProfile();
}

void Core::flushProfile() {
    // A pause or teardown can come before the profile is ready, and then nothing is written.
    if (Player && Player->Initialized) Player->FlushLocal();
}

// The list includes the key that Core::start checks for an earlier launch, so the next start
// counts as a first launch again. GameData must already be loaded.
void Core::DeleteAllPlayerPrefs() {
    for (const std::string_view key : kProgressKeys) DeviceSettings::Remove(key);
    GameData->RemoveAllHeroGames();
    // Covers ids 0 to 99; id 7, for example, removes offer_time_7 and offer_agressive_7.
    for (int id = 0; id < kOfferIdLimit; ++id) {
        DeviceSettings::Remove(fmt::format("offer_time_{}", id));
        DeviceSettings::Remove(fmt::format("offer_agressive_{}", id));
    }
}

}  // namespace Zorvane
