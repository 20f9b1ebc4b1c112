#include "ui/lobby/offers/ui_developer_message.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIDeveloperMessage> componentType;

}  // namespace Zorvane
