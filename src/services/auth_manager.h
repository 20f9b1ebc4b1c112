#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "platform/backend.h"

namespace Zorvane {

// Keeps the backend's copy of the profile in step with the local one. The game is fully playable when all of it fails.
class AuthManager : public Component {
public:
    // Logs in, and takes the backend's profile over if its version is higher.
    void Authenticate();
    // Writes the local file and, at most once in 48 hours, uploads the records that have changed.
    void SavePlayerData();
    // Makes the name fit, and pushes it when the backend does not have it yet.
    void UpdatePlayerName();

    // Lets the next save upload.
    void ResetSaveDate();
    static std::string GetDeviceId();
    static std::string LastSavedPlayerName();

    // Once per attempt, after the merge.
    Event<bool> OnAuthComplete;
    std::string PlayFabUserId;

private:
    void readUserData();
    void onLoginError(const Platform::BackendError& error);
    bool upload();
    void pushName(const std::string& name);

    static int64_t lastSaveDataOnServer();
    static bool savedOnServer();
};

}  // namespace Zorvane
