/*
 * Holds a callback until a flag on the device says that the notice was accepted: Show runs it
 * straight away if the flag is there, otherwise the accept button stores the flag and runs it.
 */
#include "ui/lobby/home/ui_gdpr.h"

#include "core/build_settings.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/system/device.h"
#include "engine/system/device_settings.h"

namespace Zorvane {

static const ComponentType<UIGDPR> componentType;

static constexpr std::string_view kAccepted = "pp";

void UIGDPR::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnAccept", btnAccept);
    fields.Required("btnPP", btnPP);
    fields.Required("btnTU", btnTU);
}

void UIGDPR::OnCreate() {
    init();
    btnAccept->onClick.Subscribe(this, [this] {
        Hide();
        DeviceSettings::SetInt(kAccepted, 1);
        finish();
    });
    for (Button* link : {btnPP, btnTU}) {
        link->onClick.Subscribe(this,
                                [] { Device.addressToOpen = BuildSettings::Get().addresses.at("privacyPolicy"); });
    }
}

void UIGDPR::Show(std::function<void()> onAccepted) {
    callback = std::move(onAccepted);
    Show();
}

// The flag's presence decides, whatever its value.
void UIGDPR::Show() { DeviceSettings::Has(kAccepted) ? finish() : UIBase::Show(); }

void UIGDPR::finish() {
    // The callback is emptied before it runs, so it runs once, and may itself set a new one by
    // calling Show.
    if (const auto accepted = std::exchange(callback, nullptr)) accepted();
}

}  // namespace Zorvane
