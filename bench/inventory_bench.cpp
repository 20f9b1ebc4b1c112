#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/core.h"
#include "drive/driver.h"
#include "engine/system/device_settings.h"
#include "profile/player_data.h"
#include "profile/profile_json.h"
#include "support/sandbox.h"
#include "ui/lobby/equipment/inventory_ui.h"
#include "ui/lobby/equipment/ui_slot_equip.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

// The weapon slot's screen over an inventory of that many weapons: five hundred, or as many as a profile can hold.
class FullInventory {
public:
    explicit FullInventory(int64_t items) {
        DeviceSettings::SetInt("cons", 1);
        DeviceSettings::SetInt("fs", 1);
        driver.Execute("until uiState Lobby 30");
        driver.Execute("dismiss 5");
        PlayerEquipment& equipment = Core::Player->Equipment();
        for (int i = 0; i < items; ++i)
            equipment.itemsData.push_back({PlayerEquipmentItemType::w, i % 15 + 1, ++equipment.n});
        Core::UI->slotEquip->SetType(PlayerEquipSlotType::weapon);
        Core::UI->SetState(UIState::Equip);
        driver.Execute("run 1");
    }

    LogCapture log;
    TemporaryFolder data, content;
    Driver driver{TestConfig(data, content)};
};

// Wearing another weapon refreshes the whole grid through the profile's change, and then the frame is run.
void InventoryRefresh(benchmark::State& state) {
    FullInventory game(state.range(0));
    const auto& items = Core::Player->Equipment().itemsData;
    int next = 0;
    for (auto _ : state) {
        Core::Player->Equipment().EquipItem(items.at(items.size() - 1 - next++ % 2), PlayerEquipSlotType::weapon);
        game.driver.RunFrame();
    }
    const auto& cells = Core::UI->slotEquip->node->GetInChildren<InventoryUI>()->items;
    state.counters["listed"] =
        static_cast<double>(std::ranges::count_if(cells, [](const InventoryItemUI* cell) { return !cell->isFree(); }));
}
BENCHMARK(InventoryRefresh)->Arg(500)->Arg(ProfileJson::kLongestList)->Iterations(200)->Unit(benchmark::kMillisecond);

// An iteration is a swipe of the grid, up and down again; the counters are of single frames.
void InventoryScroll(benchmark::State& state) {
    FullInventory game(state.range(0));
    game.driver.Execute("timing");
    for (auto _ : state) {
        for (const int y : {640, 220}) {
            game.driver.Execute(fmt::format("touch 0 down 1000 {}", y));
            for (int step = 1; step <= 8; ++step) {
                game.driver.Execute(fmt::format("touch 0 move 1000 {}", y + (y == 640 ? -1 : 1) * 52 * step));
                game.driver.RunFrame();
            }
            game.driver.Execute(fmt::format("touch 0 up 1000 {}", y == 640 ? 224 : 636));
            game.driver.Execute("run 0.3");
        }
    }
    const nlohmann::json timing = game.driver.Execute("timing");
    for (const char* figure : {"meanMs", "p99Ms", "maxMs"}) state.counters[figure] = timing[figure].get<double>();
}
BENCHMARK(InventoryScroll)->Arg(500)->Arg(ProfileJson::kLongestList)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zorvane
