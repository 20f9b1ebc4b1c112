/*
 * Keeps a shared list of the enabled renderers, in which each knows its own place, so that leaving
 * needs no search.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace Zorvane {
namespace {

std::vector<Renderer*> runningRenderers;

}  // namespace

std::span<Renderer* const> Renderer::All() { return runningRenderers; }

bool Renderer::IsInView() const {
    const Sphere bounds = Bounds();
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return camera->cullingMask.Contains(node->layer) && camera->Sees(bounds.center, bounds.radius);
    });
}

void Renderer::OnEnable() {
    place = runningRenderers.size();
    runningRenderers.push_back(this);
}

void Renderer::OnDisable() {
    // The last one fills the gap and must learn its new place before the list shrinks.
    runningRenderers[place] = runningRenderers.back();
    runningRenderers[place]->place = place;
    runningRenderers.pop_back();
}

}  // namespace Zorvane
