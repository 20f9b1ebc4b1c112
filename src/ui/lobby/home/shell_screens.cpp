/*
 * Wires the buttons and the automatic reconnection of a few simple screens. Those with a button
 * call init and subscribe to it as they are created, while UIVip subscribes to purchases in Init.
 */
#include "ui/lobby/home/shell_screens.h"

#include "core/core.h"
#include "data/app_store_data.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "services/in_app_store.h"

namespace Zorvane {
namespace {

const ComponentType<UIDisconnected> disconnectedType;
const ComponentType<UIUpdateRequired> updateRequiredType;
const ComponentType<UIConnectingToGame> connectingType;
const ComponentType<UIFriends> friendsType;
const ComponentType<UIVip> vipType;

constexpr int64_t kAutoReconnectPeriod = 60 * Clock::kTicksPerSecond;

}  // namespace

void UIDisconnected::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnReconnect", btnReconnect);
}

void UIDisconnected::OnCreate() {
    init();
    btnReconnect->onClick.Subscribe(this, &Core::Connect);
}

void UIDisconnected::Show() {
    UIBase::Show();
    // Shown at 100, 130 and 161 seconds, it connects at the first and the last: 30 seconds is
    // within the period, 61 is past it. The time is stored before connecting, so a failed attempt
    // counts too, while a press of the button does not.
    if (Clock::LocalTicks() - prevAutoReconnectTime <= kAutoReconnectPeriod) return;
    prevAutoReconnectTime = Clock::LocalTicks();
    Core::Connect();
}

void UIUpdateRequired::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnUpdate", btnUpdate);
}

void UIUpdateRequired::OnCreate() {
    init();
    btnUpdate->onClick.Subscribe(this, [] {
        // On a desktop the press does nothing.
        if (Device.system != OperatingSystem::Desktop) Device.addressToOpen = Core::GameSettings->AppStoreLink();
    });
}

void UIVip::Init() { Core::Store->onPurchased.Subscribe(this, &UIVip::onProductPurchased); }

}  // namespace Zorvane
