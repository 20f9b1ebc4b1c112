/*
 * Keeps one PoolController per template name in the hub's map. Taking and returning copies both
 * look the pool up by name, and a failed lookup gives null instead of stopping the game.
 */
#include "core/core.h"
#include "core/pool_controller.h"
#include "engine/system/log.h"

namespace Zorvane {

void Core::CreatePool(Template prefab, int number) {
    if (Instance->pools.contains(prefab.Name())) return;
    auto* pool = Node::Create("pool___" + prefab.Name())->AddComponent<PoolController>();
    pool->Init(prefab, number);
    Instance->pools.emplace(prefab.Name(), pool);
}

PoolController* Core::findPool(std::string_view name) {
    if (!Instance) return nullptr;  // the pools went with the hub
    const auto found = Instance->pools.find(name);
    if (found != Instance->pools.end()) return found->second;
    Log::Error("there is no pool with the name {}", name);
    return nullptr;
}

Node* Core::GetFromPool(std::string_view name) {
    PoolController* pool = findPool(name);
    return pool ? pool->Get(nullptr) : nullptr;
}

void Core::ReturnToPool(Node* copy) {
    // The copy finds its way home by its node's name, so a copy taken from a pool must not be
    // renamed. A null copy is ignored.
    if (PoolController* pool = copy ? findPool(copy->name) : nullptr) pool->Return(copy);
}

// With pool A holding 10 copies, 7 of them free, and pool B holding 5, all free, the line is "3 /
// 15 A=3, ".
std::string Core::getPoolsNumbers() {
    int total = 0;
    int totalInUse = 0;
    std::string list;
    for (const auto& [name, pool] : Instance->pools) {
        const int inUse = pool->GetTotal() - pool->GetFree();
        total += pool->GetTotal();
        totalInUse += inUse;
        if (inUse > 0) list += fmt::format("{}={}, ", name, inUse);
    }
    const std::string line = fmt::format("{} / {} {}", totalInUse, total, list);
    Log::Info("{}", line);
    return line;
}

}  // namespace Zorvane
