#pragma once

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Zorvane {

// A sprite over its rectangle, sliced when the sprite has borders; a plain colour without one. Disabling hides it.
class Image : public Component {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    void Describe(Fields& fields) override;

    Sprite sprite;
    Color color;
    Fill fill = Fill::None;
    float fillAmount = 1;
};

}  // namespace Zorvane
