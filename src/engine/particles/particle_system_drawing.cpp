/*
 * Turns the living particles into draw-list entries: a mesh where the recipe has a form, otherwise
 * a quad where it has a sprite, and nothing when it has neither. Positions and velocities stay in
 * the particles' own space until ToWorld carries them out. The canvas version runs the world
 * version into a temporary list and repaints its quads, so a change to quad building shows in
 * both.
 */
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace Zorvane {
namespace {

// Leaves room for particles that grow or are stretched.
constexpr float kBoundsPerSize = 2;
// Of unit length, as 0.2304 + 0.36 + 0.4096 = 1.
constexpr Vec3 kTumbleAxis{0.48f, 0.6f, 0.64f};

}  // namespace

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const Color color = ColorAlong(recipe.colors, particle.age) * particle.tint;
    return color.WithAlpha(color.a * recipe.fade.Evaluate(particle.age));
}

Sphere ParticleSystem::Bounds() const {
    if (particles.empty()) return {node->Position(), 0};
    // Whichever particle is the center, the radius grows to reach the others. The sphere is built
    // in the particles' space and taken to the world once, at the end.
    Sphere bounds{particles[particles.size() / 2].position, 0};
    for (const Particle& particle : particles) {
        const float reach = glm::distance(bounds.center, particle.position) + particle.size * kBoundsPerSize;
        bounds.radius = std::max(bounds.radius, reach);
    }
    return bounds.Transformed(ToWorld());
}

void ParticleSystem::Draw(DrawList& list) const {
    const Mat4 toWorld = ToWorld();
    const float scale = ScaleOf(toWorld).x;
    const glm::mat3& eye = list.view.axes;
    for (const Particle& particle : particles) {
        const Vec3 center = Vec3(toWorld * Vec4(particle.position, 1)) - eye[2] * recipe.nearer;
        Vec2 size(particle.size * scale * recipe.grow.Evaluate(particle.age));
        const Color color = ColorOf(particle);
        if (recipe.form) {
            const Mat4 placed = glm::rotate(glm::translate(Mat4(1), center), glm::radians(particle.angle), kTumbleAxis);
            const Paint paint{.color = color, .glow = recipe.additive ? 1.0f : 0.0f, .additive = recipe.additive};
            list.Add(recipe.form, glm::scale(placed, Vec3(size.x)), paint);
        } else if (recipe.sprite) {
            float angle = particle.angle;
            if (recipe.facing == ParticleRecipe::Facing::Stretched) {
                // A vector times a matrix uses the transpose, which gives the velocity along the
                // view axes; Vec2 then drops the depth. The w of 0 keeps translation out.
                const Vec2 onScreen = Vec3(toWorld * Vec4(particle.velocity, 0)) * eye;
                angle = SignedAngle(onScreen, {0, 1});
                // The heading replaces the particle's own angle. At a stretch of 0.1, a screen
                // speed of 5 adds 0.5 to the length.
                size.y += glm::length(onScreen) * recipe.stretch;
            }
            const bool flat = recipe.facing == ParticleRecipe::Facing::Flat;
            const auto corners =
                DrawList::Rectangle(center, flat ? kRight : eye[0], flat ? kForward : eye[1], size, angle, color);
            list.quads.push_back({recipe.sprite, corners, recipe.additive, recipe.order});
        }
    }
}

// The canvas is the x-y plane of a world that is seen straight on.
void ParticleSystem::Draw(const Painter& painter) {
    DrawList list(View{});
    Draw(list);
    Painter onScreen = painter;
    onScreen.placement = Placement::OfScreen();
    if (recipe.additive) onScreen.blend = Overlay::Blend::Additive;
    for (const DrawList::Quad& quad : list.quads) {
        const SpriteRegion region = quad.sprite.Region();
        std::array<Overlay::Corner, 4> corners;
        std::ranges::transform(quad.corners, corners.begin(), [&](const DrawList::Corner& corner) {
            // The corner's uv is a share of the sprite's region, so 0.5 lands midway across it on
            // the texture.
            return Overlay::Corner{corner.position, glm::mix(region.uvTopLeft, region.uvBottomRight, corner.uv),
                                   corner.color};
        });
        onScreen.Quad(*region.texture, corners);
    }
}

}  // namespace Zorvane
