#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Zorvane {

// Reports achievements to the social service. The game never signs in there, so as it stands nothing is reported, and
// the counted achievements are not counted.
class AchManager : public Component {
public:
    void Init() {}
    void Auth() {}

    void LoadAchProgress();
    void ShowAchsUI();

    void CompleteTutorial() { unlock("ACH_TUTORIAL"); }
    void DoubleKill() { unlock("ACH_DOUBLE_KILL"); }
    void TripleKill() { unlock("ACH_TRIPLE_KILL"); }
    void Butcher() { unlock("ACH_BUTCHER"); }
    // Always reports the achievement as complete, signed in or not.
    void setAchivementProgress(const std::string& id, int progress);

    void MegaKill() {}
    void AddKill() {}
    void AddMoney(int /*number*/) {}
    void AddGame() {}
    void AddThrow() {}
    void AddWeapon() {}
    void AddHero() {}
    void triggerAchIncrement(std::string_view /*id*/, int /*number*/) {}

    bool TimerExit() const;

    bool Authenticated = false;

private:
    // By its name among the build settings' achievement ids.
    void unlock(const std::string& name);
};

}  // namespace Zorvane
