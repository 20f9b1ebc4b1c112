#pragma once

#include "ui/lobby/home/top_bar.h"
#include "ui/lobby/timing.h"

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
    struct Counter {
        // True when that changed the label.
        bool Show(int64_t amount);

        Text* field = nullptr;
        int64_t current = -1;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void onPlayerDataChanged();
    void celebrate(ParticleSystem& particles, Animation& animation) const;
    void updateEnergy();
    void updateEnergyTimer();

    Button* btnBankSoft = nullptr;
    Button* btnBankHard = nullptr;
    Button* btnEnergy = nullptr;
    Button* btnSettings = nullptr;
    Node* portalCrystalsContainer = nullptr;
    Counter soft, hard, energy, portal;
    ParticleSystem* softMoneyParticles = nullptr;
    ParticleSystem* portalCrystalsParticles = nullptr;
    Animation* softMoneyAnimation = nullptr;
    Animation* portalAnimation = nullptr;
    Node* timerContainer = nullptr;
    Text* timerField = nullptr;
    Interval energyTimerUpdate;
    bool initialized = false;
};

}  // namespace Zorvane
