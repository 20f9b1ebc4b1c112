#include "core/core.h"
#include "engine/scene/blueprint.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

// Erases the player's progress here and on the backend, and starts the game afresh.
class ResetProcess : public Component {
    void OnStart() override { StartRoutine(reset()); }

    Routine reset() {
        eraseBackendCopy();
        Core::DeleteAllPlayerPrefs();
        Core::Player->DeleteLocal();
        co_await Seconds(1);
        while (waiting) co_await NextFrame();
        Core::Player->SetDefaults();
        co_await Seconds(1);
        Core::Restart();
    }

    void eraseBackendCopy() {
        // Without a listener no change asks for a save, which could upload the old profile again.
        Core::Player->OnChanged.Clear();
        Core::Instance->CancelSave();

        waiting = Platform::Services.backend->IsLoggedIn();
        if (!waiting) return;
        const auto done = Guarded(this, [this](const auto&...) { waiting = false; });
        Platform::Services.backend->RemoveUserData(
            {std::string(PlayerData::BALANCE), std::string(PlayerData::EQUIPMENT),
             std::string(PlayerData::PLAYER_NAME)},
            done, done);
    }

    bool waiting = false;
};

const ComponentType<ResetProcess> componentType;

}  // namespace
}  // namespace Zorvane
