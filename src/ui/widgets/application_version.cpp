/*
 * Fills the text component on its own node once, when created, with the word "Version" and the
 * build's version.
 */
#include "ui/widgets/application_version.h"

#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/build_info.h"

namespace Zorvane {

static const ComponentType<ApplicationVersion> componentType;

void ApplicationVersion::OnCreate() { node->Get<Text>()->SetText(Format("Version {0}", BuildInfo::Version())); }

}  // namespace Zorvane
