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
    Core::MinerManager->UpdateRestoreByType();
    const int64_t inside = Core::MinerManager->CrystalsInside();
    const int room = Core::GameSettings->Miner.maxMinerChest;
    const bool digging = Core::MinerManager->IsActive();
    if (inside != crystalsInsideCache || room != totalCrystalsCache)
        counter->SetText(fmt::format("{}/{}", Utils::NumberWithSpacec(inside), Utils::NumberWithSpacec(room)));
    crystalsInsideCache = inside;
    totalCrystalsCache = room;
    counter->node->SetActive(digging && inside < room);
    full->SetActive(digging && inside == room);
}

}  // namespace Zorvane
