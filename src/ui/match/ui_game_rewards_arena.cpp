/*
 * Presents a finished arena run and decides how the player may go on. Show takes the last
 * RunReward, copies what later steps need and starts a routine that holds the buttons back until
 * the experience screen has closed. An ad can pay the difference up to the multiplied reward, once
 * for a run, after which the buttons are chosen again. That choice depends on level-ups, on the
 * keys held and on a newly unlocked world; the button handlers then change the UI state or start a
 * new game.
 */
#include "ui/match/ui_game_rewards_arena.h"

#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "match/game_core.h"
#include "match/modes/game_mode_arena.h"
#include "profile/energy_manager.h"
#include "profile/player_data.h"
#include "services/periodic_ads.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/lobby/home/ui_rate_us.h"
#include "ui/lobby/shop/ui_open_case.h"
#include "ui/match/ui_level_up.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UIGameRewardsArena> componentType;

constexpr int kKillsWorthARating = 10;
constexpr Color kLackingColor{1, 0.2f, 0.2f};

bool HasKey(MoneyType key) { return Core::Player->EnoughMoney(key, 1); }

}  // namespace

void UIGameRewardsArena::RewardFields::Show(const MatchReward& reward) const {
    soft->SetText(Utils::NumberWithSpacec(reward.soft));
    exp->SetText(Utils::NumberWithSpacec(reward.exp));
    portal->SetText(Utils::NumberWithSpacec(reward.portalCrystals));
}

void UIGameRewardsArena::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnWatchAds", btnWatchAds);
    fields.Required("btnHome", btnHome);
    fields.Required("btnRestart", btnRestart);
    fields.Required("btnNewWorldUnlocked", btnNewWorldUnlocked);
    fields.Required("btnOpenChestSoft", btnOpenChestSoft);
    fields.Required("btnOpenChestHard", btnOpenChestHard);
    fields.Required("softRewardField", baseFields.soft);
    fields.Required("expRewardField", baseFields.exp);
    fields.Required("portalRewardField", baseFields.portal);
    fields.Required("softRewardAdsField", adFields.soft);
    fields.Required("expRewardAdsField", adFields.exp);
    fields.Required("portalRewardAdsField", adFields.portal);
    fields.Required("timeValueField", timeValueField);
    fields.Required("killsValueField", killsValueField);
    fields.Required("levelValueField", levelValueField);
    fields.Required("skinsBonusValueField", skinsBonusValueField);
    fields.Required("getXField", getXField);
    fields.Required("energyForRestartField", energyForRestartField);
    fields.Required("victoryTitle", victoryTitle);
    fields.Required("layoutsToUpdate", layoutsToUpdate);
}

void UIGameRewardsArena::Init() {
    // The balance can change while the screen is open, so the energy price is coloured again on
    // each change.
    Core::Player->OnChanged.Subscribe(this, &UIGameRewardsArena::updateEnergyColor);
    btnHome->onClick.Subscribe(this, goHome);
    btnRestart->onClick.Subscribe(this, restart);
    btnNewWorldUnlocked->onClick.Subscribe(this, goToNewWorld);
    btnOpenChestSoft->onClick.Subscribe(this, openChest);
    btnOpenChestHard->onClick.Subscribe(this, openChest);
    btnWatchAds->onClick.Subscribe(this, [this] {
        // Stops a second ad from starting once the reward is taken; takeAdsRewards checks again
        // when the ad ends.
        if (!adsCollected)
            Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "game_reward_arena",
                                          Guarded(this, [this] { takeAdsRewards(); }));
    });
}

void UIGameRewardsArena::Show() {
    UIBase::Show();
    const std::shared_ptr<const RunReward>& run = RunReward::Last();
    // Compares pointers, not figures. A second showing of the same run stops here, so adsCollected
    // is not cleared and the ad cannot pay twice. Holding shownRun also keeps that run alive, so a
    // new one cannot turn up at the same address.
    if (!run || run == shownRun) return;
    shownRun = run;
    const CharacterStats& stats = run->stats;

    if (stats.Kills >= kKillsWorthARating) Core::UI->rateUs->Trigger("after_game_good_results");
    // Copied, as the run is const and levelUp is overwritten when the ad pays.
    reward = run->reward;
    firstLevelUp = run->firstLevelUp;
    levelUp = run->levelUp;
    adsCollected = false;
    // The experience was the player's when the run ended; its bar fills here, where they see it.
    const RunReward::ExpBefore& from = run->expBefore;
    Core::UI->exp->Show(from.level, from.exp, reward.exp, from.needed);
    Core::PeriodicAds->Trigger();
    showFigures(*run);
    StartRoutine(offerWaysOn());
}

void UIGameRewardsArena::showFigures(const RunReward& run) {
    const CharacterStats& stats = run.stats;
    // Fractions are dropped: 125.8 seconds become 125 and read 02:05. There is no field for hours,
    // so 3700 seconds read 61:40.
    const int seconds = TruncateToInt(stats.GameTime);
    timeValueField->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    killsValueField->SetText(Utils::NumberWithSpacec(stats.Kills));
    levelValueField->SetText(fmt::to_string(stats.Level + 1));
    // The bonus is a multiplier: 1.25 gives 125 - 100 and reads 25%, and 1 reads 0%.
    skinsBonusValueField->SetText(Format("{0}%", TruncateToInt(run.goldBonus * 100 - 100)));
    getXField->SetText(Translate("get_x", reward.adMultiplier));
    baseFields.Show(reward);
    // Shows the full sum after an ad, not the extra: 100 soft with a multiplier of 3 reads 300.
    adFields.Show(reward.Times(reward.adMultiplier));
    victoryTitle->SetActive(GameModeArena::WorldWin);
    btnWatchAds->node->SetActive(true);

    const EnergyData& energy = Core::GameSettings->Energy;
    energyForRestartField->node->SetActive(energy.EnableEnergy);
    energyForRestartField->SetText(Utils::NumberWithSpacec(energy.energyPerGame));
    updateEnergyColor();
}

// Which ways are open depends on the key that a level-up may bring, so they wait for its screen.
Routine UIGameRewardsArena::offerWaysOn() {
    // Buttons left on by the previous run must go first, since nothing else hides them before the
    // wait ends.
    hideWaysOn();
    rebuildLayouts();
    // Laid out again a moment later, for sizes that were not settled on the first pass.
    Core::WaitBefore(0.1f, Guarded(this, [this] { rebuildLayouts(); }));
    // The first look at the experience screen comes after a full second, so the buttons take at
    // least that long to appear.
    co_await Seconds(1);
    while (Core::UI->exp->Active()) co_await NextFrame();
    updateBtns();
}

// The run was paid once when it ended; the ad adds what it multiplies on top.
void UIGameRewardsArena::takeAdsRewards() {
    // The first call gets false and goes on; a repeated callback gets true and pays nothing.
    if (std::exchange(adsCollected, true)) return;
    baseFields.Show(reward.Times(reward.adMultiplier));
    // With a multiplier of 3 and 100 soft, the field now shows 300, while 200 are paid here on top
    // of the 100 the player already has.
    levelUp = RunReward::Pay(reward.Times(reward.adMultiplier - 1), "ads_reward_arena", true);
    btnWatchAds->node->SetActive(false);
    updateBtns();
}

void UIGameRewardsArena::hideWaysOn() {
    for (Button* button : {btnHome, btnRestart, btnNewWorldUnlocked, btnOpenChestSoft, btnOpenChestHard})
        button->node->SetActive(false);
}

void UIGameRewardsArena::updateBtns() {
    hideWaysOn();
    // The first match wins. A first level-up leaves home as the single way on, ahead of chests and
    // new worlds.
    if (firstLevelUp) {
        // Key1 counts here after a level-up, while Key2 is enough by itself. With both in hand the
        // soft chest is offered, and openChest prefers Key1 in the same way, so the button and the
        // key agree.
        btnHome->node->SetActive(true);
    } else if ((levelUp && HasKey(MoneyType::Key1)) || HasKey(MoneyType::Key2)) {
        (HasKey(MoneyType::Key1) ? btnOpenChestSoft : btnOpenChestHard)->node->SetActive(true);
    } else if (GameModeArena::WorldUnlocked != 0) {
        btnNewWorldUnlocked->node->SetActive(true);
    } else {
        btnHome->node->SetActive(true);
        btnRestart->node->SetActive(true);
    }
    // Buttons have appeared and vanished, so the layouts around them are measured again.
    rebuildLayouts();
}

void UIGameRewardsArena::rebuildLayouts() {
    for (Node* layout : layoutsToUpdate) Layout::Rebuild(*layout);
}

void UIGameRewardsArena::updateEnergyColor() {
    // Holding exactly the price is enough. The colour is a hint; restart makes the real check.
    energyForRestartField->color =
        Core::Player->Balance().Energy() >= Core::GameSettings->Energy.energyPerGame ? Color() : kLackingColor;
}

void UIGameRewardsArena::goHome() {
    // The lobby comes up first, because the tutorial is triggered on it.
    Core::UI->SetState(UIState::Lobby);
    Core::UI->EquipTutorial->TriggerLobbyAfterGameResult();
}

void UIGameRewardsArena::restart() {
    // A second tap while a start is pending would otherwise spend energy again.
    if (Core::UI->lobby->IsStartPending()) return;
    GameCore::TargetGameMode = GameMode::Arena;
    // A new run begins at the first arena of the world that the current arena belongs to, however
    // far the last one got. CurrentArenaData must still be set, as its id is read before it is
    // replaced.
    GameCore::CurrentArenaData =
        &Core::GameData->Worlds.GetWorldByArena(GameCore::CurrentArenaData->id)->arenas.front();
    // With energy disabled, the short circuit skips SpendEnergy and the game starts for free. With
    // it enabled, a failed spend leaves the player on this screen.
    if (!Core::GameSettings->Energy.EnableEnergy || Core::EnergyManager->SpendEnergy())
        Core::UI->lobby->StartTheGameSilent();
}

void UIGameRewardsArena::goToNewWorld() {
    Core::UI->SetState(UIState::GameWorlds);
    // Announced after the switch, so that it appears over the worlds screen. updateBtns shows this
    // button when WorldUnlocked is not 0.
    Reward{.type = RewardType::NewWorldUnlocked, .valueInt = GameModeArena::WorldUnlocked}.Announce();
}

void UIGameRewardsArena::openChest() {
    Core::UI->SetState(UIState::Lobby);
    const MoneyType key = HasKey(MoneyType::Key1) ? MoneyType::Key1 : MoneyType::Key2;
    // The choice above falls back to Key2 without knowing that it is there. If neither key is
    // held, the player just ends up in the lobby.
    if (HasKey(key))
        Core::UI->openCase->Show(key, ChestOpenType::Key, Core::GameData->CaseSettings.GetChestPriceByKey(key));
}

}  // namespace Zorvane
