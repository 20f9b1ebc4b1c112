#include "ui/popups/ui_ads_loading.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UIAdsLoading> componentType;

}  // namespace Zorvane
