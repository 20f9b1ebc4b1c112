#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/canvas/control.h"

namespace Zorvane {

class RectTransform;
class Text;

// One line that the player types. A tap begins the edit; Enter, a touch elsewhere or being hidden ends it.
class InputField : public Control {
public:
    InputField() { pressedScale = 1; }

    // The one being edited, or null.
    static InputField* Focused() { return focused; }

    const std::string& GetText() const { return text; }
    // Cut to the limit, and without control characters.
    void SetText(std::string_view value);
    void BeginEdit();
    void EndEdit();
    // Takes this frame's keys.
    void Type();

    void Describe(Fields& fields) override;
    void OnCreate() override { ShowText(); }
    void OnDisable() override;

    int characterLimit = 0;  // in 16-bit code units; 0 for none
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    void OnTap() override { BeginEdit(); }
    void ShowText();

    static inline InputField* focused = nullptr;

    std::string text;
    Text* label = nullptr;
    Node* placeholder = nullptr;
    RectTransform* caret = nullptr;  // a child of the label, anchored to its left edge
};

}  // namespace Zorvane
