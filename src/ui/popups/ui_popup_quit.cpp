#include "ui/popups/ui_popup_quit.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIPopupQuit> componentType;

}  // namespace Zorvane
