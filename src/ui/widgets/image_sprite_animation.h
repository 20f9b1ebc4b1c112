#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Image;

// Shows a list of sprites in turn, over and over.
class ImageSpriteAnimation : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { delay = 1 / fps; }
    void OnFrame(float dt) override;

    std::vector<Sprite> maskSprites;
    Image* image = nullptr;
    float fps = 12;
    size_t imageCounter = 0;
    float delay = 0;
    float delayCounter = 0;
};

}  // namespace Zorvane
