/*
 * Keeps the currency bar in step with the profile and with the current screen. Once OnStart has
 * run, a profile change rewrites the amounts and a UI state change decides which buttons are
 * visible. Each amount is compared with the one last shown, and only a difference in soft money or
 * portal crystals sets off particles, an animation and a sound. The energy countdown runs apart
 * from those events, polled by OnFrame while energy is enabled in the settings.
 */
#include "ui/lobby/home/ui_money_buttons.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/utils.h"
#include "data/game_settings.h"
#include "engine/animation/animation.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "profile/energy_manager.h"
#include "profile/player_data.h"
#include "services/time_manager.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/home/ui_settings.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using enum UIState;

const ComponentType<UIMoneyButtons> componentType;

constexpr int kParticlesPerChange = 20;
constexpr UIState kStatesWithEnergy[] = {Lobby, BankSoft, BankHard, GameRewards, GameWorlds, BankEnergy};

const EnergyData& EnergyRules() { return Core::GameSettings->Energy; }

// Taps do nothing on the rewards screen or while the equip tutorial is active, so neither can be
// left through a bank button.
void OpenBank(UIState section) {
    if (Core::UI->state() != GameRewards && !Core::UI->EquipTutorial->IsActive) Core::UI->SetState(section);
}

// True when that changed the label.
bool ShowAmount(Text& field, int64_t& shown, int64_t amount) {
    // The exchange stores the new amount and hands back the old one. With 100 shown, an amount of
    // 150 sets the label and returns true; a second call with 150 returns false and leaves the
    // text alone.
    if (std::exchange(shown, amount) == amount) return false;
    field.SetText(Utils::NumberWithSpacec(amount));
    return true;
}

}  // namespace

void UIMoneyButtons::Describe(Fields& fields) {
    TopBar::Describe(fields);
    fields.Required("btnBankSoft", btnBankSoft);
    fields.Required("btnBankHard", btnBankHard);
    fields.Required("btnEnergy", btnEnergy);
    fields.Required("btnSettings", btnSettings);
    fields.Required("portalCrystalsContainer", portalCrystalsContainer);
    fields.Required("softField", softField);
    fields.Required("hardField", hardField);
    fields.Required("energyField", energyField);
    fields.Required("portalCrystalsField", portalCrystalsField);
    fields.Required("softMoneyParticles", softMoneyParticles);
    fields.Required("portalCrystalsParticles", portalCrystalsParticles);
    fields.Required("softMoneyAnimation", softMoneyAnimation);
    fields.Required("portalAnimation", portalAnimation);
    fields.Required("timerContainer", timerContainer);
    fields.Required("timerField", timerField);
}

void UIMoneyButtons::OnCreate() {
    init();
    btnBankSoft->onClick.Subscribe(this, [] { OpenBank(BankSoft); });
    btnBankHard->onClick.Subscribe(this, [] { OpenBank(BankHard); });
    btnEnergy->onClick.Subscribe(this, [] { OpenBank(BankEnergy); });
    btnSettings->onClick.Subscribe(this, [] {
        if (!Core::UI->EquipTutorial->IsActive) Core::UI->settings->Show();
    });
}

void UIMoneyButtons::OnStart() {
    Core::Player->OnChanged.Subscribe(this, &UIMoneyButtons::onPlayerDataChanged);
    Core::UI->onStateChanged.Subscribe(this, &UIMoneyButtons::onUIStateChanged);
    onPlayerDataChanged();
}

void UIMoneyButtons::Show() {
    TopBar::Show();
    if (EnergyRules().EnableEnergy) {
        Core::EnergyManager->UpdateRestoreByType();
        updateEnergyTimer();
    }
    // Applied here as well, because showing the bar need not come with a state change.
    onUIStateChanged(Core::UI->state());
}

// In GameWorlds only the energy button can remain, and GameRewards loses the hard currency button.
void UIMoneyButtons::onUIStateChanged(UIState state) {
    btnSettings->node->SetActive(state != GameWorlds);
    btnBankSoft->node->SetActive(state != GameWorlds);
    btnBankHard->node->SetActive(state != GameWorlds && state != GameRewards);
    btnEnergy->node->SetActive(EnergyRules().EnableEnergy && std::ranges::count(kStatesWithEnergy, state) > 0);
    portalCrystalsContainer->SetActive(state == Portal);
}

void UIMoneyButtons::onPlayerDataChanged() {
    const PlayerBalance& balance = Core::Player->Balance();
    // A change in either direction counts, so spending plays the same effects as earning.
    if (ShowAmount(*softField, currentSoft, balance.SoftMoney)) celebrate(*softMoneyParticles, *softMoneyAnimation);
    if (ShowAmount(*portalCrystalsField, currentPortal, balance.PortalCrystals)) {
        celebrate(*portalCrystalsParticles, *portalAnimation);
    }
    ShowAmount(*hardField, currentHard, balance.HardMoney);
    ShowAmount(*energyField, currentEnergy, balance.Energy());
    // Set last, so the first pass, which replaces the starting -1 values, fills the labels without
    // celebrating.
    initialized = true;
}

void UIMoneyButtons::celebrate(ParticleSystem& particles, Animation& animation) const {
    if (!initialized) return;
    particles.Emit(kParticlesPerChange);
    animation.Play("OnMoneyChanged");
    Core::Audio->PlayUI(AudioManager::UISoundType::Reward);
}

void UIMoneyButtons::OnFrame(float dt) {
    if (!EnergyRules().EnableEnergy) return;
    // Restoration goes before the label, so when both intervals fire in one frame the countdown
    // reads the balance after the update.
    if (energyRestoreUpdate.Tick(dt)) Core::EnergyManager->UpdateRestoreByType();
    if (energyTimerUpdate.Tick(dt)) updateEnergyTimer();
}

void UIMoneyButtons::updateEnergyTimer() {
    const PlayerBalance& balance = Core::Player->Balance();
    // At or above the maximum the countdown is hidden, though its text is still written below.
    timerContainer->SetActive(balance.Energy() < EnergyRules().maxEnergy);
    const int64_t period = EnergyRules().restorePeriodSec * Clock::kTicksPerSecond;
    const TimeLeft left(TimeManager::Left(balance.LastEnergyRestoreTime(), period, Clock::UtcTicks()));
    // Minutes are not split into hours: 65 minutes and 5 seconds left reads 65:05.
    timerField->SetText(fmt::format("{:02}:{:02}", left.TotalMinutes(), left.Seconds()));
}

}  // namespace Zorvane
