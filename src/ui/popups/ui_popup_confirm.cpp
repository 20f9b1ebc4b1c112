#include "ui/popups/ui_popup_confirm.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIPopupConfirm> componentType;

}  // namespace Zorvane
