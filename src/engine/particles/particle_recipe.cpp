/*
 * Blends evenly spaced colours, and ties each value of a recipe to the name it is authored under.
 */
#include "engine/particles/particle_recipe.h"

#include "engine/scene/fields.h"

namespace Zorvane {

Color ColorAlong(const std::vector<Color>& colors, float t) {
    if (colors.empty()) return {};
    // The whole part picks a colour and the fraction blends towards the next: with three colours,
    // 0.75 gives 1.5, halfway between the second and the third.
    const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<size_t>(place);
    // At the end of the range there is no next colour, so the last one is blended with itself; the
    // same goes for a single colour.
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - std::floor(place));
}

// Authored data refers to these strings, so changing one cuts off the values written under it.
void ParticleRecipe::Describe(Fields& fields) {
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("loop", loop);
    fields.Optional("duration", duration);
    fields.Optional("delay", delay);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("perUnit", perUnit);
    fields.Optional("limit", limit);

    fields.Optional("source", source);
    fields.Optional("direction", direction);
    fields.Optional("spread", spread);
    fields.Optional("radius", radius);
    fields.Optional("box", box);
    fields.Optional("space", space);

    fields.Optional("life", life);
    fields.Optional("speed", speed);
    fields.Optional("spin", spin);
    fields.Optional("tumbled", tumbled);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("pull", pull);

    fields.Optional("sprite", sprite);
    fields.Optional("form", form);
    fields.Optional("facing", facing);
    fields.Optional("stretch", stretch);
    fields.Optional("additive", additive);
    fields.Optional("order", order);
    fields.Optional("nearer", nearer);
    fields.Optional("sizeJitter", sizeJitter);
    fields.Optional("grow", grow);
    fields.Optional("fade", fade);
    fields.Optional("colors", colors);
    fields.Optional("tints", tints);
}

}  // namespace Zorvane
