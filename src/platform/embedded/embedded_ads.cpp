/*
 * Plays the part of an ad network with a card on the screen. Load and Show answer through the
 * mailbox, not inside the call. A loaded unit waits in a set until Show takes it out, Open puts up
 * the card, Update counts it down, and Close raises the final events.
 */
#include "platform/embedded/embedded_ads.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/system/device.h"
#include "engine/system/log.h"

namespace Zorvane::Platform {
namespace {

constexpr float kAdSeconds = 3;

}  // namespace

// A silent network sits on its answers until it is heard from again.
void EmbeddedAds::WhenAnswering(std::function<void()> answer) {
    // Health is read when the answer is due, not when it was asked for. While silent, the same
    // answer is posted again, so it is delayed and not lost.
    mailbox.Post([this, answer] { health == Health::silent ? WhenAnswering(answer) : answer(); });
}

void EmbeddedAds::Initialize(std::string_view) {
    WhenAnswering([this] {
        const auto state = hasUserConsent ? ConsentDialogState::DoesNotApply : ConsentDialogState::Applies;
        onInitialized.Raise({state, Device.CountryCode()});
    });
}

void EmbeddedAds::Load(Format format, const std::string& unit) {
    WhenAnswering([=, this] {
        if (health == Health::fail) return CallbacksOf(format).onLoadFailed.Raise(unit, kNoConnection);
        loaded.insert(unit);
        CallbacksOf(format).onLoaded.Raise(unit);
    });
}

void EmbeddedAds::Show(Format format, const std::string& unit) {
    // The unit is used up at once, even if the show then fails, so a second Show needs another
    // Load.
    const bool wasLoaded = loaded.erase(unit) > 0;
    mailbox.Post([=, this] {
        // Checked on delivery, because another ad may have opened since the call.
        if (wasLoaded && health == Health::ok && !showing) return Open(format, unit);
        CallbacksOf(format).onDisplayFailed.Raise(unit);
    });
}

void EmbeddedAds::SetBannerVisible(const std::string&, bool visible) {
    Log::Info("The placeholder banner is {}", visible ? "on" : "off");
}

void EmbeddedAds::Open(Format format, const std::string& unit) {
    showing = {format, unit, kAdSeconds};
    card.emplace(engine, "screens/services/ad");
    card->OnTap("close", [this] { Close(); });
    card->SetVisible("rewardHint", format == Format::Rewarded);
    CallbacksOf(format).onDisplayed.Raise(unit);
    CallbacksOf(format).onRevenuePaid.Raise({unit, "placeholder", 0});
}

void EmbeddedAds::Update(float dt) {
    if (!showing) return;
    showing->secondsLeft -= dt;
    // Rounded up, so 2.4 seconds left reads as 3 and 0 does not appear before the time is over.
    card->SetText("countdown", std::to_string(TruncateToInt(std::ceil(showing->secondsLeft))));
    card->SetVisible("waiting", showing->secondsLeft > 0);
    card->SetVisible("finished", showing->secondsLeft <= 0);
    if (Input::WasPressed(Key::Escape)) Close();
}

void EmbeddedAds::Close() {
    // Needs a current showing. It is cleared, and the card removed, before the events, so their
    // receivers find no ad in front.
    const Showing shown = *std::exchange(showing, std::nullopt);
    card.reset();
    // The reward is raised before the closing, so a receiver of onClosed already knows whether it
    // was earned.
    if (shown.format == Format::Rewarded && shown.secondsLeft <= 0) rewarded.onRewardEarned.Raise(shown.unit);
    CallbacksOf(shown.format).onClosed.Raise(shown.unit);
}

}  // namespace Zorvane::Platform
