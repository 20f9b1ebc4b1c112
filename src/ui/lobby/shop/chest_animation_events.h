/*
 * Keeps a table of opened and closed pictures by chest type, and the type in use, on which both
 * the setters and the animation events draw.
 */
#pragma once

#include "data/price.h"
#include "engine/animation/animated.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Image;

struct ChestSpritesConfig {
    void Describe(Fields& fields);

    MoneyType chestType = MoneyType::Key1;
    Sprite opened, closed;
};

// Swaps a chest's picture when its clip raises "SetOpen" or "SetClosed".
class ChestAnimationEvents : public Component, public AnimationListener {
public:
    // Changes the type for later lookups but not the picture, so SetOpen() or SetClosed() has to
    // follow before the new chest is seen.
    void SetType(MoneyType type) { chestType = type; }
    void SetOpen() { show(&ChestSpritesConfig::opened); }
    void SetClosed() { show(&ChestSpritesConfig::closed); }

    void Describe(Fields& fields) override;

private:
    void OnAnimationEvent(std::string_view name) override;
    void show(Sprite ChestSpritesConfig::*look);

    Image* image = nullptr;
    std::vector<ChestSpritesConfig> sprites;
    MoneyType chestType = MoneyType::Key1;
};

}  // namespace Zorvane
