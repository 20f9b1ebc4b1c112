/*
 * Holds one line of text and sees to it that a single field at a time is edited, the one in the
 * static `focused`. Text changes only in SetText, which cleans it and raises the event if the
 * result differs. Type applies Backspace, then typed characters, then Enter, so that Enter ends
 * the edit with the frame's characters included.
 */
#include "engine/canvas/input_field.h"

#include <limits>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"

namespace Zorvane {
namespace {

const ComponentType<InputField> componentType;

constexpr float kBlinkPeriod = 1;

std::string_view WithoutLastCharacter(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. For a final "é", c3 a9, the loop
    // drops a9 and the last line c3.
    const auto isContinuation = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && isContinuation(text.back())) text.remove_suffix(1);
    return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

}  // namespace

void InputField::SetText(std::string_view value) {
    std::string clean(value);
    std::erase_if(clean, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    clean = CutToUtf16Length(clean, characterLimit > 0 ? characterLimit : std::numeric_limits<int>::max());
    if (text == clean) return;
    text = clean;
    ShowText();
    onValueChanged.Raise(clean);
}

void InputField::BeginEdit() {
    if (focused == this || !IsRunning()) return;
    // Must come before the flag is set, since EndEdit clears it.
    if (focused) focused->EndEdit();
    focused = this;
    Input::wantsText = true;
    ShowText();
}

void InputField::EndEdit() {
    if (focused != this) return;
    focused = nullptr;
    Input::wantsText = false;
    ShowText();
    onEndEdit.Raise(std::string(text));
}

void InputField::Type() {
    if (Input::WasPressed(Key::Backspace)) SetText(WithoutLastCharacter(text));
    if (!Input::TypedText().empty()) SetText(text + Input::TypedText());
    // Runs even without a key, to keep the caret blinking.
    ShowText();
    if (Input::WasPressed(Key::Enter)) EndEdit();
}

void InputField::ShowText() {
    const bool editing = focused == this;
    // Escaped, so that a typed tag shows as text.
    label->SetText(Text::Escape(text));
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
    if (!caret) return;
    caret->node->SetActive(editing && std::fmod(Clock::Time(), kBlinkPeriod) < kBlinkPeriod * 0.6f);
    if (editing) {
        const float room = Placement::Of(label->node).size.x;
        // The right end of the text: 60 wide and centred in 100, it ends at 80.
        caret->anchoredPosition.x = glm::mix(label->ShownSize().x, room, label->align.Point().x);
    }
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("characterLimit", characterLimit);
    fields.Required("label", label);
    fields.Optional("placeholder", placeholder);
    fields.Optional("caret", caret);
}

}  // namespace Zorvane
