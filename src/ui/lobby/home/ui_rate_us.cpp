/*
 * Decides when to ask for a store rating and runs the platform's review flow. Trigger applies the
 * limits, counts the request on the device and calls Show, which starts ReviewFlow: it requests a
 * flow, waits, then launches it, stopping at the first error. The star panel is a separate path,
 * where select marks a rating and answer reports it to analytics. A top rating there also leaves a
 * mark in the device settings that makes Trigger refuse from then on.
 */
#include "ui/lobby/home/ui_rate_us.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "platform/device_services.h"
#include "platform/platform.h"
#include "profile/player_data.h"
#include "services/analytics.h"

namespace Zorvane {
namespace {

using Platform::Review;

const ComponentType<UIRateUs> componentType;

constexpr std::string_view kRatedWell = "rateusgood";
constexpr std::string_view kTimesAsked = "rateusShowNumber";
// Compared with the stored level, which the player sees one higher: 2 is shown as 3.
constexpr int kMinLevel = 2;
constexpr float kQuietSeconds = 20;
// Indexed by the number of requests already made: the first needs no games, the second 5 and the
// third 20. After that Trigger finds no entry and refuses.
constexpr int64_t kGamesBeforeRequest[] = {0, 5, 20};
// Ratings are star indexes from 0, so this is the fifth star.
constexpr int kTopRating = 4;

// One call to the review service. The answer outlives whoever waits for it.
struct ReviewStep {
    // The answer member is already built when this body runs, so the callback can take its own
    // share of it and even an immediate reply has somewhere to go.
    template <class Call>
    explicit ReviewStep(Call call) {
        (Platform::Services.review->*call)([answer = answer](Review::Error error) { *answer = error; });
    }

    Routine Finish(std::string_view heading) const {
        while (!*answer) co_await NextFrame();
        // The headings end in "isDone=", which the opening "True" completes.
        Log::Info("{}True isSuccessful={} keepWaitingFalse", heading, BoolName(!Failed()));
    }

    // An empty answer also counts as failed here, while ErrorName throws on one, so call both only
    // after Finish.
    bool Failed() const { return *answer != Review::Error::NoError; }
    std::string_view ErrorName() const { return EnumName(answer->value()); }

    std::shared_ptr<std::optional<Review::Error>> answer = std::make_shared<std::optional<Review::Error>>();
};

Routine ReviewFlow(bool firstUse) {
    if (firstUse) {
        Log::Info("review Create ReviewManager");
        Log::Info("review End ReviewManager");
        co_await NextFrame();
        co_await NextFrame();
    }

    Log::Info("review start Request review flow");
    const ReviewStep request(&Review::RequestFlow);
    Log::Info("review Wait Request review flow");
    co_await request.Finish("review End Request review flow isDone=");
    if (request.Failed()) co_return Log::Error("review 1 error: {}", request.ErrorName());
    Log::Info("review no error Request review flow");

    Log::Info("review start launchFlowOperation");
    const ReviewStep launch(&Review::LaunchFlow);
    Log::Info("review wait launchFlowOperation");
    co_await launch.Finish("review end launchFlowOperation isDone=");
    if (launch.Failed()) co_return Log::Error("review 2 error: {}", launch.ErrorName());
    Log::Info("review no error launchFlowOperation");
    co_await NextFrame();
}

}  // namespace

void UIRateUs::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("stars", stars);
    fields.Required("starsBtn", starsBtn);
    fields.Required("okBtn", okBtn);
    fields.Required("closeBtn", closeBtn);
    fields.Required("enabledStarSprite", enabledStarSprite);
    fields.Required("disabledStarSprite", disabledStarSprite);
}

void UIRateUs::Init() {
    for (int i = 0; i < std::ssize(starsBtn); ++i) {
        starsBtn[i]->onClick.Subscribe(this, [this, i] { select(i); });
    }
    okBtn->onClick.Subscribe(this, [this] { answer(selectedRating); });
    closeBtn->onClick.Subscribe(this, [this] { answer(0); });
}

bool UIRateUs::Trigger(std::string_view newReason) {
    if (Core::Player->Balance().Level < kMinLevel || Active()) return false;
    // Stored before the remaining checks, so a call refused below still replaces the reason that
    // answer reports.
    reason = newReason;
    if (DeviceSettings::GetInt(kRatedWell) == 1 || Clock::Time() <= kQuietSeconds) return false;

    const size_t timesAsked = std::atoi(DeviceSettings::GetString(kTimesAsked, "0").c_str());
    if (timesAsked >= std::size(kGamesBeforeRequest)) return false;
    if (Core::Player->Stats().GamesPlayed < kGamesBeforeRequest[timesAsked]) return false;
    // Counted before the flow starts, so a request that fails in the service still uses up one of
    // the tries.
    DeviceSettings::SetString(kTimesAsked, std::to_string(timesAsked + 1));
    Show();
    return true;
}

// The exchange returns the old flag, so only the first call passes true and waits the two extra
// frames.
void UIRateUs::Show() { Core::StartCoroutineGlobal(ReviewFlow(!std::exchange(hasReviewManager, true))); }

void UIRateUs::select(int star) {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i <= star ? enabledStarSprite : disabledStarSprite;
    selectedRating = star;
    okBtn->interactable = true;
}

void UIRateUs::answer(int rating) {
    if (rating == kTopRating) {
        Device.addressToOpen = Core::GameSettings->AppStoreLink();
        DeviceSettings::SetInt(kRatedWell, 1);
    }
    Core::Analytics->RateUs(reason, rating);
    Hide();
}

}  // namespace Zorvane
