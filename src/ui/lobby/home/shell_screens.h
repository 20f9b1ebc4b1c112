#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

// Screens that only the developer panel opens.

class Button;

// Offers to log in again, and tries that by itself when it is shown, once a minute at the most.
class UIDisconnected : public UIBase {
public:
    void Show() override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Button* btnReconnect = nullptr;
    int64_t prevAutoReconnectTime = 0;
};

// Leads to the game's page in the store.
class UIUpdateRequired : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Button* btnUpdate = nullptr;
};

class UIConnectingToGame : public UIBase {};
class UIFriends : public UIBase {};
class UIVip : public UIBase {};

}  // namespace Zorvane
