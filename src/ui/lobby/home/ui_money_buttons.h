/*
 * Declares the currency bar: references to its scene objects, plus the little it remembers between
 * updates so that it can tell a real change of balance from a repeated notice.
 */
#pragma once

#include "ui/lobby/home/top_bar.h"
#include "ui/timing.h"

namespace Zorvane {

class Button;
class ParticleSystem;
class Text;
enum class UIState;

// The player's currencies, with the ways into the shop and the settings.
class UIMoneyButtons : public TopBar {
public:
    void Show() override;
    void onUIStateChanged(UIState state);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void onPlayerDataChanged();
    void celebrate(ParticleSystem& particles, Animation& animation) const;
    void updateEnergyTimer();

    Button* btnBankSoft = nullptr;
    Button* btnBankHard = nullptr;
    Button* btnEnergy = nullptr;
    Button* btnSettings = nullptr;
    Node* portalCrystalsContainer = nullptr;
    Text *softField{}, *hardField{}, *energyField{}, *portalCrystalsField{};
    ParticleSystem* softMoneyParticles = nullptr;
    ParticleSystem* portalCrystalsParticles = nullptr;
    Animation* softMoneyAnimation = nullptr;
    Animation* portalAnimation = nullptr;
    Node* timerContainer = nullptr;
    Text* timerField = nullptr;
    // -1 differs from any balance of zero or more, so the first update writes a label even when
    // the balance is zero.
    int64_t currentSoft = -1, currentHard = -1, currentEnergy = -1, currentPortal = -1;  // as last shown
    Interval energyRestoreUpdate, energyTimerUpdate;
    // False until the first update has filled the labels; celebrate does nothing before that.
    bool initialized = false;
};

}  // namespace Zorvane
