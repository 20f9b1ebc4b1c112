/*
 * Ties a button to one language: a click selects it, and each change of language updates whether
 * the button can be pressed.
 */
#include "ui/widgets/language_button.h"

#include "core/core.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<LanguageButton> componentType;

void LanguageButton::Describe(Fields& fields) {
    fields.Required("lang", lang);
    fields.Optional("btn", btn);
}

// A routine, because the button may start before the localization service exists.
Routine LanguageButton::wire() {
    while (!Core::Localization) co_await NextFrame();
    if (!btn) btn = node->Get<Button>();
    Core::Localization->OnLanguageChanged.Subscribe(this, &LanguageButton::refresh);
    btn->onClick.Subscribe(this, [this] { Core::Localization->SetLanguage(lang); });
    // Sets the first look, before any change of language.
    refresh();
}

void LanguageButton::refresh() { btn->interactable = lang != Core::Localization->CurrentLang(); }

}  // namespace Zorvane
