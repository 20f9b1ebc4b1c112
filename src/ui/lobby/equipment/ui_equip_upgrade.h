#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class InventoryItemUI;
struct PlayerEquipmentItem;

class UIEquipUpgrade : public UIBase {
public:
    bool HasItem(const PlayerEquipmentItem&) const { return false; }
    void forgeItem(const InventoryItemUI&) {}
    void unforgeItem(const InventoryItemUI&) {}
};

}  // namespace Zorvane
