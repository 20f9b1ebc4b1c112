#pragma once

#include "ui/timing.h"
#include "ui/ui_base.h"

namespace Zorvane {

// Screens that only the developer panel opens.

class Button;
struct AppStoreProduct;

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

// Tells of VIP. Nothing on it depends on a purchase or on the time, though it hears of both.
class UIVip : public UIBase {
public:
    void Init() override;

private:
    void OnFrame(float dt) override { updateTimer.Tick(dt); }
    void onProductPurchased(const AppStoreProduct&) {}

    Interval updateTimer;
};

}  // namespace Zorvane
