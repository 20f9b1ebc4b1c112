#pragma once

#include "ui/timing.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class LabelledSwitch;

// The device's settings. Five fingers, held for two seconds, bring up the developer panel.
class UISettings : public UIBase {
public:
    void Show() override;
    void onSensSliderChanged(float val);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame(float dt) override;

    LabelledSwitch* fpsToggle = nullptr;
    LabelledSwitch* soundToggle = nullptr;
    LabelledSwitch* musicToggle = nullptr;
    Button* btnBack = nullptr;
    Button* consentSettingsBtn = nullptr;
    Button* privacySettingsBtn = nullptr;
    Node* debugContainer = nullptr;
    Button* resetButton = nullptr;
    Button* disableNoAdsBtn = nullptr;
    Interval waitTime{.period = 2};
};

}  // namespace Zorvane
