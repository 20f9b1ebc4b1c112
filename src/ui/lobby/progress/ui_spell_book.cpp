#include "ui/lobby/progress/ui_spell_book.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<UISpellBook> componentType;

}  // namespace Zorvane
