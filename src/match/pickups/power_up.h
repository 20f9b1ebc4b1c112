#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "match/pickups/power_up_type.h"

namespace Zorvane {

class Text;

struct PowerUpConfig {
    void Describe(Fields& fields);
    int GetWeight() const { return weight; }

    PowerUpType type = PowerUpType::None;
    int weight = 1;
    Node* graphics = nullptr;
    float duration = 20;
};

// A stand that offers one power-up at a time, and counts down to the next when that is taken.
class PowerUp : public Component {
public:
    void PowerUpTaken();
    Zorvane::PowerUpType PowerUpType() const {
        return currentConfig ? currentConfig->type : Zorvane::PowerUpType::None;
    }

    void Describe(Fields& fields) override;

    const PowerUpConfig* currentConfig = nullptr;
    bool isReady = false;

private:
    void OnStart() override { restock(); }
    void OnFrame(float dt) override;

    void restock();
    void setReady(bool ready);

    std::vector<PowerUpConfig> configs;
    Text* restoreTimerField = nullptr;
    float restoreTime = 20;
    float restoreTimer = 0;
    int lastRestoreTime = -1;
};

}  // namespace Zorvane
