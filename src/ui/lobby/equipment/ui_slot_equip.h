#pragma once

#include "data/item_type.h"
#include "ui/ui_base.h"

namespace Zorvane {

class UISlotEquip : public UIBase {
public:
    void SetType(PlayerEquipSlotType) {}
    void setActiveTutorial(bool) {}
};

}  // namespace Zorvane
