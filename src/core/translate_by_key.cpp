/*
 * Waits for the localization to exist, writes the label's text, then writes it again at each
 * change of language.
 */
#include "core/translate_by_key.h"

#include "core/core.h"
#include "core/localization.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/log.h"

namespace Zorvane {

static const ComponentType<TranslateByKey> componentType;

void TranslateByKey::Describe(Fields& fields) { fields.Required("key", key); }

Routine TranslateByKey::followLanguage() {
    while (!Core::Localization) co_await NextFrame();
    // Called once directly, so that the label has its text before the language ever changes.
    translate();
    Core::Localization->OnLanguageChanged.Subscribe(this, &TranslateByKey::translate);
}

void TranslateByKey::translate() {
    if (Text* label = node->Get<Text>()) {
        label->SetText(Core::Localization->Get(key));
    } else {
        Log::Error("No text component on object {}", node->name);
    }
}

}  // namespace Zorvane
