#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/render/form.h"
#include "engine/render/sprite.h"

namespace Zorvane {

class Fields;

// Colours spread evenly from 0 to 1; white when there are none.
Color ColorAlong(const std::vector<Color>& colors, float t);

// What is authored about a particle system; docs/drawing.md describes each field. A Vec2 is a range to pick from.
struct ParticleRecipe {
    enum class Source { Cone, Sphere, Circle, Ring };
    enum class Facing { Camera, Flat, Stretched };
    enum class Space { World, Local };

    void Describe(Fields& fields);

    // When
    bool playOnEnable = true;
    bool loop = false;
    float duration = 1;
    float delay = 0;
    int burst = 0;
    float rate = 0;
    float perUnit = 0;
    int limit = 200;

    // Where
    Source source = Source::Cone;
    Vec3 direction = kUp;
    float spread = 0;
    float radius = 0;
    Vec3 box{0};
    Space space = Space::World;

    // How they move
    Vec2 life{1};
    Vec2 speed{0};
    Vec2 spin{0};
    bool tumbled = false;
    float gravity = 0;
    float drag = 0;
    float pull = 0;

    // How they look
    Sprite sprite;
    Form form;
    Facing facing = Facing::Camera;
    float stretch = 0.08f;
    bool additive = false;
    int order = 0;
    float nearer = 0;  // how far towards the camera they are drawn, so that what they play on does not hide them
    float sizeJitter = 0;
    Curve grow = 1;
    Curve fade{{{0, 1}, {0.6f, 1}, {1, 0}}};
    std::vector<Color> colors;
    std::vector<Color> tints;
};

}  // namespace Zorvane
