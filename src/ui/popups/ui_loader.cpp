/*
 * Defines the loader screen and switches its progress notice; the notice is optional, and without
 * it the call does nothing.
 */
#include "ui/popups/ui_loader.h"

#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UILoader> componentType;

void UILoader::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Optional("readingProgress", readingProgress);
}

void UILoader::ShowReadingProgress(bool shown) {
    if (readingProgress) readingProgress->SetActive(shown);
}

}  // namespace Zorvane
