#include "ui/popups/ui_reward_popup.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIRewardPopup> componentType;

}  // namespace Zorvane
