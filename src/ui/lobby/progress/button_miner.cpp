/*
 * Shows on the miner's button how full the chest is, and opens the miner's pop-up on a tap. The
 * state is read from the miner manager at intervals, not every frame.
 */
#include "ui/lobby/progress/button_miner.h"

#include "core/core.h"
#include "core/utils.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/miner_manager.h"
#include "ui/lobby/progress/ui_miner.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<ButtonMiner> componentType;

void ButtonMiner::Describe(Fields& fields) {
    fields.Required("full", full);
    fields.Required("counter", counter);
}

void ButtonMiner::Init() {
    node->Get<Button>()->onClick.Subscribe(this, [] { Core::UI->miner->Show(); });
}

void ButtonMiner::OnFrame(float dt) {
    if (!updateTimer.Tick(dt)) return;
    MinerManager& miner = *Core::MinerManager;
    // Runs before the crystals are read, so that the count below is up to date.
    miner.UpdateRestoreByType();
    const int64_t inside = miner.CrystalsInside();
    const int room = Core::GameSettings->Miner.maxMinerChest;
    // The text is built again only when one of its two numbers has changed.
    if (inside != crystalsInsideCache || room != totalCrystalsCache)
        counter->SetText(fmt::format("{}/{}", Utils::NumberWithSpacec(inside), Utils::NumberWithSpacec(room)));
    crystalsInsideCache = inside;
    totalCrystalsCache = room;
    // What a run dug waits in the chest after its time is up, and the button says so until it is claimed.
    const bool chest = miner.IsActive() || inside > 0;
    // With room for 100, 40 inside shows the counter and 100 shows the full mark instead. With no
    // run and an empty chest both are hidden.
    counter->node->SetActive(chest && inside < room);
    full->SetActive(chest && inside == room);
}

}  // namespace Zorvane
