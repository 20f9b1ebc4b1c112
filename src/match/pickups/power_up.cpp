/*
 * Alternates a stand between offering a randomly weighted power-up and counting down to the next.
 * setReady keeps the flag, the graphics and the timer text in step, so the state should change
 * only through it.
 */
#include "match/pickups/power_up.h"

#include "core/weighted_randomization.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<PowerUp> componentType;

void PowerUpConfig::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Optional("weight", weight);
    fields.Required("graphics", graphics);
    fields.Optional("duration", duration);
}

void PowerUp::Describe(Fields& fields) {
    fields.Required("configs", configs);
    fields.Required("restoreTimerField", restoreTimerField);
    fields.Optional("restoreTime", restoreTime);
}

void PowerUp::restock() {
    currentConfig = WeightedRandomization::Choose(configs);
    setReady(true);
}

void PowerUp::PowerUpTaken() {
    restoreTimer = restoreTime;
    setReady(false);
}

void PowerUp::setReady(bool ready) {
    isReady = ready;
    // Compares addresses, so currentConfig must point into `configs` itself, not at a copy.
    for (const PowerUpConfig& config : configs) config.graphics->SetActive(ready && &config == currentConfig);
    restoreTimerField->node->SetActive(!ready);
}

void PowerUp::OnFrame(float dt) {
    if (isReady) return;
    restoreTimer -= dt;
    const int seconds = RoundToInt(restoreTimer);
    // The text is rebuilt only when the rounded second changes: 4.6 and 5.4 both show 5.
    if (std::exchange(lastRestoreTime, seconds) != seconds) restoreTimerField->SetText(Format("{0} sec", seconds));
    if (restoreTimer <= 0) restock();
}

}  // namespace Zorvane
