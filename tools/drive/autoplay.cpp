/*
 * Plays a match without a person, for a given time or until the match needs one. Autoplay waits
 * for the lobby to be left, then has an Autoplayer step frame by frame: it taps away dialogs,
 * picks perk cards, and turns a Pilot's decisions into the stick and buttons of the Driver.
 */
#include "drive/autoplay.h"

#include <algorithm>

#include "core/scenes_loader.h"
#include "drive/driver.h"
#include "drive/observer.h"
#include "drive/pilot.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "ui/match/ui_life_for_ads.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

// A button is tapped when two looks in a row have found it, which is long enough for the perk cards to stop spinning.
constexpr int kFramesBetweenLooks = 30;
constexpr std::string_view kDismissals[] = {"UIConfirmGameBonusAds/closeBtn", "Ad/close"};
constexpr std::string_view kCards[] = {"UIChoosePerk/card0", "UIChoosePerk/card1", "UIChoosePerk/card2"};

class Autoplayer {
public:
    explicit Autoplayer(Driver& driver) : driver(driver) {}
    // Lets go of the stick and all buttons, so that nothing stays pressed when the driver goes on
    // without the player.
    ~Autoplayer() { press({}); }

    void Step() {
        if (frames++ % kFramesBetweenLooks == 0) answerScreens();
        // A pilot serves one hero, so a new hero gets a new pilot, and a choice of cards seeded by
        // its view id. Without a hero the thumbs rest.
        if (GameCore::Me && (!pilot || pilot->Hero() != GameCore::Me)) {
            pilot.emplace(*GameCore::Me);
            whim = RandomStream(GameCore::Me->viewID);
        }
        press(GameCore::Me ? pilot->Decide(Driver::kFrameTime) : Pilot::Thumbs());
        driver.RunFrame();
    }

private:
    void answerScreens() {
        // Keeps the last look and takes a new one. A button seen at frames 0 and 30 is tapped at
        // 30. The tap clears the new look, which rules out a second tap in the same look and puts
        // the next one at frame 90 at the earliest.
        const std::vector<Observer::Control> before = std::exchange(controls, Observer::Controls());
        const auto tapIfSettled = [&](std::string_view path) {
            const auto lists = [&](const auto& seen) {
                return std::ranges::count(seen, path, &Observer::Control::path) > 0;
            };
            if (!lists(before) || !lists(controls)) return;
            driver.Tap(path);
            controls.clear();
        };
        for (std::string_view path : kDismissals) tapIfSettled(path);
        // One card is drawn per look. If it is not on the screen, nothing happens until a later
        // look.
        tapIfSettled(whim.Pick(kCards));
    }

    void press(const Pilot::Thumbs& thumbs) {
        driver.Stick(thumbs.stick);
        hold("Fire1", thumbs.fire);
        hold("Action1", thumbs.skills[0]);
        hold("Action2", thumbs.skills[1]);
    }

    void hold(std::string_view button, bool held) {
        // A release goes through even when the button has disappeared; a press needs a control on
        // the screen that holds this button.
        if (!held || std::ranges::count(Observer::Controls(), button, &Observer::Control::holds) > 0)
            driver.Hold(button, held);
    }

    Driver& driver;
    std::optional<Pilot> pilot;
    RandomStream whim;
    std::vector<Observer::Control> controls;
    int frames = 0;
};

bool NeedsThePlayer() { return Scene::Name() == ScenesLoader::Lobby || (Core::UI && Core::UI->lifeForAds->Active()); }

}  // namespace

void Autoplay(Driver& driver, float seconds, const std::function<bool()>& done) {
    // A match that has just been started from the lobby takes a moment to leave it.
    constexpr float kStartSeconds = 1.5f;
    // Gives up without playing if the lobby is still there after 1.5 seconds, or after the whole
    // time if that is shorter.
    if (!driver.RunUntil([] { return Scene::Name() != ScenesLoader::Lobby; }, std::min(seconds, kStartSeconds))) return;

    Autoplayer player(driver);
    // The conditions are checked before each frame, and an empty done is simply not asked.
    for (int frames = RoundToInt(seconds / Driver::kFrameTime); frames > 0 && !NeedsThePlayer() && !(done && done());
         --frames)
        player.Step();
}

}  // namespace Zorvane
