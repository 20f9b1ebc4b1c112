#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

// An outlined label that wraps and shrinks to fit its rectangle. Disabling hides it. It is shaped only when it is
// drawn or measured.
class Text : public Component {
public:
    // Understands <color=#rrggbb>...</color>.
    void SetText(std::string_view text);
    const std::string& GetText() const;
    // Makes text from outside, such as a player's name, show letter for letter.
    static std::string Escape(std::string_view text);

    void Describe(Fields& fields) override;

    Color color;
    float fontSize = 28;
};

}  // namespace Zorvane
