/*
 * Connects the settings screen's controls to the device's stored settings, the consent screens and
 * a developer panel. OnStart loads the current values and wires the handlers; from then on a
 * switch or slider change goes straight to Core::LocalSettings, with no separate confirm step.
 */
#include "ui/lobby/home/ui_settings.h"

#include "core/core.h"
#include "core/local_settings.h"
#include "core/scenes_loader.h"
#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/consent/user_consent_manager.h"
#include "ui/lobby/labelled_switch.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<UISettings> componentType;

static constexpr size_t kDeveloperFingers = 5;

void UISettings::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("fpsToggle", fpsToggle);
    fields.Required("soundToggle", soundToggle);
    fields.Required("musicToggle", musicToggle);
    fields.Required("btnBack", btnBack);
    fields.Required("consentSettingsBtn", consentSettingsBtn);
    fields.Required("privacySettingsBtn", privacySettingsBtn);
    fields.Required("debugContainer", debugContainer);
    fields.Required("resetButton", resetButton);
    fields.Required("disableNoAdsBtn", disableNoAdsBtn);
}

void UISettings::OnStart() {
    // Bind reports its first value at once, so each of these three setters also runs here with the
    // value just read.
    fpsToggle->Bind(Core::LocalSettings->FPS60(), [](bool on) { Core::LocalSettings->SetFPS60(on); });
    soundToggle->Bind(Core::LocalSettings->Sound(), [](bool on) { Core::LocalSettings->SetSound(on); });
    musicToggle->Bind(Core::LocalSettings->Music(), [](bool on) { Core::LocalSettings->SetMusic(on); });
    btnBack->onClick.Subscribe(this, &UISettings::Hide);
    consentSettingsBtn->onClick.Subscribe(this, [] { Olvi::UserConsentManager::Instance().ShowCmpFromSettings(); });
    privacySettingsBtn->onClick.Subscribe(this, [] { Olvi::UserConsentManager::Instance().ShowGdprScreen(true); });

    resetButton->onClick.Subscribe(this, [] {
        Core::UI->SetState(UIState::Loading);  // so that nothing can be tapped while the profile goes
        Core::Loader->LoadScene(ScenesLoader::ResetScene, nullptr);
    });
    disableNoAdsBtn->onClick.Subscribe(this, [] {
        Core::Player->Balance().NoAds = Core::Player->Balance().NoAds2 = false;
        // The flags were changed directly in the balance, so listeners have to be told explicitly.
        Core::Player->CallOnChanged(PlayerDataField::Balance);
    });
    if (Slider* sensitivity = debugContainer->GetInChildren<Slider>()) {
        // Set before subscribing, so loading the value is not sent back to SetSens as a change.
        sensitivity->SetValue(Core::LocalSettings->Sens());
        sensitivity->onValueChanged.Subscribe(this, &UISettings::onSensSliderChanged);
    }
}

void UISettings::Show() {
    UIBase::Show();
    // Checked on each showing rather than once in OnStart, so the button follows the consent
    // manager's current answer.
    consentSettingsBtn->node->SetActive(Olvi::UserConsentManager::Instance().NeedShowCmpButton());
}

void UISettings::onSensSliderChanged(float val) { Core::LocalSettings->SetSens(val); }

void UISettings::OnFrame(float dt) {
    // Tick comes first so that the interval advances on every call. Touches are looked at only
    // when it fires, and the count must be exactly five; fingers kept down through the next firing
    // toggle the panel back.
    if (waitTime.Tick(dt) && Input::Touches().size() == kDeveloperFingers) {
        debugContainer->SetActive(!debugContainer->IsActive());
    }
}

}  // namespace Zorvane
