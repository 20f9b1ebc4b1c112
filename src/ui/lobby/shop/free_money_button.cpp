/*
 * Offers currency for an ad and works out from the profile when the next one is due. A subclass
 * supplies a Series, which joins its settings to references into the player's timers, and the base
 * class does the rest: updateState() turns the last pickup and the count into Active or Timer, a
 * tap asks for an ad, and a watched ad records the pickup and then pays. FreeEnergyButton stands
 * apart, with no wait and no counters.
 */
#include "ui/lobby/shop/free_money_button.h"

#include "core/core.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/time_manager.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/ui_core.h"
#include "ui/widgets/timer.h"

namespace Zorvane {
namespace {

const ComponentType<FreeHardButton> hardType;
const ComponentType<FreeSoftButton> softType;
const ComponentType<FreeEnergyButton> energyType;

// The periods in the settings are in seconds, while the waits are compared in clock ticks; a
// fraction of a tick is cut off.
int64_t Ticks(double seconds) { return static_cast<int64_t>(seconds * Clock::kTicksPerSecond); }

}  // namespace

void FreeMoneyButton::Describe(Fields& fields) {
    fields.Required("valueField", valueField);
    fields.Required("timerField", timerField);
    fields.Required("freeField", freeField);
    fields.Optional("attentionImage", attentionImage);
}

void FreeMoneyButton::OnCreate() { node->Get<Button>()->onClick.Subscribe(this, &FreeMoneyButton::onTap); }

void FreeMoneyButton::OnEnable() {
    // series() reads the player's timers, so this update needs an initialized profile.
    if (Core::Player && Core::Player->Initialized) updateState();
}

// A ready gift looks at the clock too, which may have been set back into its wait.
void FreeMoneyButton::OnFrame(float dt) {
    if (timeFromLastTimerUpdate.Tick(dt)) updateState();
}

bool FreeMoneyButton::isActive() {
    updateState();
    return state == ButtonState::Active;
}

void FreeMoneyButton::updateState() {
    const Series rules = series();
    valueField->SetText(Utils::NumberWithSpacec(rules.reward.FinalNumber()));

    const int64_t now = TimeManager::serverTime();
    // Has to come before the choice of wait. With a length of 3, the third pickup brings the count
    // to 3 and selects the long period; once that has run out, the count returns to 0 and a new
    // series starts. The write goes through a reference into the profile, although rules is const.
    if (TimeManager::Left(rules.lastPickup, Ticks(rules.bigPeriod), now) == 0) rules.pickups = 0;
    const int64_t wait = Ticks(rules.pickups >= rules.length ? rules.bigPeriod : rules.period);
    const int64_t left = TimeManager::Left(rules.lastPickup, wait, now);
    setState(left == 0 ? ButtonState::Active : ButtonState::Timer);
    if (state == ButtonState::Timer) timerField->SetText(Timer::Countdown(left));
}

void FreeMoneyButton::setState(ButtonState newState) {
    state = newState;
    // Disabled hides the free label, the countdown and the attention mark alike.
    freeField->SetActive(state == ButtonState::Active);
    timerField->node->SetActive(state == ButtonState::Timer);
    if (attentionImage) attentionImage->SetActive(state == ButtonState::Active);
}

void FreeMoneyButton::onTap() {
    // Works the state out afresh, since the one on screen dates from the last periodic update.
    if (!isActive()) return;
    onAdRequested();
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, std::string(series().source),
                                  Guarded(this, [this] { onAdWatched(); }));
}

void FreeMoneyButton::onAdWatched() {
    const Series rules = series();
    // Both writes land in the profile itself, so updateState() below already sees the new pickup
    // and starts the wait.
    ++rules.pickups;
    rules.lastPickup = TimeManager::serverTime();
    grant();
    updateState();
}

void FreeMoneyButton::grant() const { series().reward.Take(true, series().source); }

FreeMoneyButton::Series FreeHardButton::series() const {
    const CaseSettings& settings = Core::GameData->CaseSettings;
    PlayerTimers& timers = Core::Player->Timers();
    return {"free_hard",
            settings.advHardReward,
            settings.advHardPeriod,
            settings.advHardBigPeriod,
            settings.advHardNumber,
            timers.freeHardPickup,
            timers.numberOfHardPickups};
}

FreeMoneyButton::Series FreeSoftButton::series() const {
    const CaseSettings& settings = Core::GameData->CaseSettings;
    PlayerTimers& timers = Core::Player->Timers();
    return {"free_soft",
            settings.advSoftReawrd,
            settings.advSoftPeriod,
            settings.advSoftBigPeriod,
            settings.advSoftNumber,
            timers.freeSoftPickup,
            timers.numberOfSoftPickups};
}

void FreeEnergyButton::Describe(Fields& fields) { fields.Required("valueField", valueField); }

void FreeEnergyButton::OnStart() {
    const Reward reward = Core::GameSettings->Energy.AdsReward;
    valueField->SetText(Utils::NumberWithSpacec(reward.number));
    // The handler keeps its own copy of the reward and uses nothing of the button, so the grant
    // does not depend on the button still being there when the ad ends.
    node->Get<Button>()->onClick.Subscribe(this, [reward] {
        const auto grant = [reward] { reward.Take(true, "free_energy"); };
        Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "free_energy", grant);
    });
}

}  // namespace Zorvane
