#pragma once

#include "core/localization.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Button;

// Chooses one language, and is greyed out while that is the current one.
class LanguageButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(wire()); }

    Routine wire();
    void refresh();

    Localization::PseudoLanguage lang = Localization::English;
    Button* btn = nullptr;
};

}  // namespace Zorvane
