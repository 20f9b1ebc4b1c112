/*
 * Decides when the daily reward is due, shows it and pays it out. Trigger checks level and games
 * played, then checkTime asks TimeManager for the time unless its last answer, moved on by the
 * device clock, shows the reward as taken. onTime stores the answer and starts showWhenPossible,
 * which waits for the lobby. After collect and a pause, showNextDayUI offers one more reward,
 * which collectNextDay pays from the ad's callback. The flags for the waiting window and the two
 * rewards are not cleared here, so each of these steps happens once per object.
 */
#include "ui/lobby/progress/ui_daily_bonus.h"

#include "core/core.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "profile/player_data.h"
#include "services/analytics.h"
#include "services/time_manager.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/match/ui_game.h"
#include "ui/match/ui_game_rewards_arena.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UIDailyBonus> componentType;

// The games played when the player reached the level; the bonus begins after one more.
constexpr std::string_view kArmedAtGames = "triggeredAfter3Level";
// Levels count from 0, so this is the one shown as 3.
constexpr int kMinLevel = 2;
constexpr float kPollPeriod = 0.25f;
constexpr float kPauseAfterReward = 1;

const std::vector<Reward>& Rewards() { return Core::GameData->DailyBonusRewards; }
bool IsTakenAt(int64_t time) { return Core::Player->Timers().IsDailyRewardTakenToday(time); }

}  // namespace

void UIDailyBonus::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("days", days);
    fields.Required("collectBtn", collectBtn);
    fields.Required("collectNextDayBtn", collectNextDayBtn);
    fields.Required("closeBtn", closeBtn);
}

void UIDailyBonus::Init() {
    // Stops at the shorter list. The lists of marks grow with each call, so Init must run only
    // once.
    for (size_t i = 0; i < std::min(days.size(), Rewards().size()); ++i) {
        days[i]->Find("picture")->Get<Image>()->sprite = Rewards()[i].icon();
        days[i]->Find("number")->Get<Text>()->SetText(Utils::NumberWithSpacec(Rewards()[i].number));
        takenObjects.push_back(days[i]->Find("taken"));
        currentObjects.push_back(days[i]->Find("current"));
    }
    collectBtn->onClick.Subscribe(this, &UIDailyBonus::collect);
    collectNextDayBtn->onClick.Subscribe(this, [this] {
        const auto watched = Guarded(this, [this] { collectNextDay(); });
        Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "daily_bonus", watched);
    });
}

void UIDailyBonus::Trigger() {
    if (checkInProgress || waitingForShow || Core::Player->Balance().Level < kMinLevel) return;
    const int armedAt = DeviceSettings::GetInt(kArmedAtGames);
    const int64_t games = Core::Player->Stats().GamesPlayed;
    // A stored 0 means not armed yet. With 12 games at the first call, 12 is stored, and the check
    // starts only at 13.
    if (armedAt == 0) return DeviceSettings::SetInt(kArmedAtGames, static_cast<int>(games));
    if (games > armedAt && !Core::UI->EquipTutorial->IsActive) checkTime();
}

void UIDailyBonus::checkTime() {
    // Estimates the server's time as its last answer plus the device time since: 1000 + 450 - 400
    // = 1050. This can only save a request; showing the window rests on a fresh answer.
    if (isServerTimeLoaded && IsTakenAt(ServerTime + Clock::UtcTicks() - LocalTime)) return;
    checkInProgress = true;
    TimeManager::GetTime(Guarded(this, [this](bool ok, int64_t time) { onTime(ok, time); }));
}

void UIDailyBonus::onTime(bool ok, int64_t time) {
    checkInProgress = false;
    // checkInProgress is already cleared, so after a failure a later Trigger can ask again.
    if (!ok) return;
    ServerTime = time;
    LocalTime = Clock::UtcTicks();
    isServerTimeLoaded = true;
    // An empty list must stop here, since updateUI takes a remainder by its size.
    if (IsTakenAt(ServerTime) || Rewards().empty()) return;
    waitingForShow = true;
    StartRoutine(showWhenPossible());
}

bool UIDailyBonus::canShow() {
    return Core::UI->lobby->Active() && !Core::UI->gameRewardsArena->Active() && !Core::UI->battle->Active();
}

Routine UIDailyBonus::showWhenPossible() {
    while (!canShow()) co_await Seconds(kPollPeriod);
    updateUI();
    Show();
}

void UIDailyBonus::updateUI() {
    // The cycle wraps: 9 taken out of 7 rewards gives index 2, with days 0 and 1 marked as taken.
    currentDayIndex = Core::Player->Timers().dailyRewardsTaken % static_cast<int>(Rewards().size());
    closeBtn->node->SetActive(false);
    collectBtn->node->SetActive(true);
    collectBtn->interactable = true;
    collectNextDayBtn->node->SetActive(false);
    for (int day = 0; day < std::ssize(takenObjects); ++day) {
        takenObjects[day]->SetActive(day < currentDayIndex);
        currentObjects[day]->SetActive(day == currentDayIndex);
    }
}

void UIDailyBonus::showNextDayUI() {
    // updateUI must come first: it recomputes the day but also resets the buttons, which are then
    // set for the second offer.
    updateUI();
    closeBtn->node->SetActive(true);
    collectBtn->node->SetActive(false);
    collectNextDayBtn->node->SetActive(true);
    collectNextDayBtn->interactable = true;
}

void UIDailyBonus::collect() {
    if (std::exchange(firstRewardTaken, true)) return;
    collectBtn->interactable = false;
    Rewards()[currentDayIndex].Take(true, "dailybonus");
    Core::Player->Timers().OnDailyRewardTaken(ServerTime);
    // currentDayIndex stays put until the next updateUI, so the event still names the day just
    // paid.
    Core::Analytics->DailyBonusEvent(currentDayIndex);
    Core::WaitBefore(kPauseAfterReward, Guarded(this, [this] { showNextDayUI(); }));
}

void UIDailyBonus::collectNextDay() {
    if (std::exchange(secondRewardTaken, true)) return;
    collectNextDayBtn->interactable = false;
    Rewards()[currentDayIndex].Take(true, "dailybonus_withads");
    Core::Player->Timers().OnSecondDailyRewardTaken();
    Core::Analytics->DailyBonusAdvEvent(currentDayIndex);
    Core::WaitBefore(kPauseAfterReward, Guarded(this, [this] { Hide(); }));
}

}  // namespace Zorvane
