#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Text;

// Lights whichever of the two labels beside its toggle is the chosen side.
class LabelledSwitch : public Component {
public:
    // Shows `value`, and from then on reports the toggle's changes; the first report is made at once.
    void Bind(bool value, std::function<void(bool)> onChanged);

    void Describe(Fields& fields) override;

private:
    Text* offField = nullptr;
    Text* onField = nullptr;
    Color toggleOnColor, toggleOffColor;
};

}  // namespace Zorvane
