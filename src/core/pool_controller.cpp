#include "core/pool_controller.h"

#include <algorithm>

#include <fmt/format.h>

namespace Zorvane {

void PoolController::OnCreate() {
    if (!node->Parent()) node->MakePersistent();
}

// The copies that are out survive scene loads too, so nothing else would ever destroy them.
void PoolController::OnDestroy() {
    for (Node* copy : instanses) {
        if (copy) copy->Destroy();
    }
}

void PoolController::Init(Template newPrefab, int number) {
    prefab = newPrefab;
    objectsNumber = number;
    Fill();
}

Node* PoolController::MakeCopy() const { return prefab.InstantiateInactive(node); }

void PoolController::Fill() {
    while (prefab && GetTotal() < objectsNumber) {
        instanses.push_back(MakeCopy());
        isFree.push_back(true);
    }
}

Node* PoolController::Get(Node* parent) {
    // A copy that was left under a scene's node went with that scene; its place is free for a new one.
    int slot = GetTotal() - 1;
    while (slot >= 0 && !isFree[slot] && instanses[slot]) --slot;
    if (slot < 0) {
        slot = objectsNumber++;
        Fill();
    }
    if (!instanses[slot]) instanses[slot] = MakeCopy();

    isFree[slot] = false;
    Node* copy = instanses[slot];
    copy->SetParent(parent);
    copy->SetActive(true);
    return copy;
}

void PoolController::Return(Node* copy) {
    const auto found = std::ranges::find(instanses, copy, &Ref<Node>::Get);
    if (found == instanses.end()) return;
    isFree[found - instanses.begin()] = true;
    copy->SetActive(false);
    copy->SetParent(node);
}

int PoolController::GetFree() const { return static_cast<int>(std::ranges::count(isFree, true)); }

std::string PoolController::GetNumbers() const { return fmt::format("{0} / {1}", GetFree(), GetTotal()); }

}  // namespace Zorvane
