/*
 * Steps through a list of sprites at a fixed rate, by at most one sprite a frame.
 */
#include "ui/widgets/image_sprite_animation.h"

#include "engine/canvas/image.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<ImageSpriteAnimation> componentType;

void ImageSpriteAnimation::Describe(Fields& fields) {
    fields.Required("maskSprites", maskSprites);
    fields.Required("image", image);
    fields.Optional("fps", fps);
}

void ImageSpriteAnimation::OnFrame(float dt) {
    delayCounter += dt;
    if (delayCounter < delay || maskSprites.empty()) return;
    delayCounter = 0;
    // The counter only grows and the remainder wraps it: with three sprites, counts 0 to 3 show 0,
    // 1, 2, 0.
    image->sprite = maskSprites[imageCounter++ % maskSprites.size()];
}

}  // namespace Zorvane
