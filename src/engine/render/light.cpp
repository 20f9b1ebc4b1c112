/*
 * Keeps the enabled lights in order and gives out the lighting of the last one, or the defaults
 * when there is none. Disabling the last light hands over to the one enabled before it.
 */
#include "engine/render/light.h"

#include "engine/base/shutdown.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<Light> componentType;

std::vector<Light*> runningLights;

const AtShutdown restoreFog([] { Light::fog = true; });

}  // namespace

Lighting Light::Current() {
    Lighting current = runningLights.empty() ? Lighting() : runningLights.back()->lighting;
    // Only the copy loses its fog, so the light's own colour returns when the switch is turned on
    // again.
    if (!fog) current.fogColor.a = 0;
    return current;
}

void Light::Describe(Fields& fields) {
    fields.Optional("toSun", lighting.toSun);
    fields.Optional("sun", lighting.sun);
    fields.Optional("shade", lighting.shade);
    fields.Optional("rim", lighting.rim);
    fields.Optional("skyTop", lighting.skyTop);
    fields.Optional("skyBottom", lighting.skyBottom);
    fields.Optional("fogColor", lighting.fogColor);
    fields.Optional("fogDistance", lighting.fogDistance);
    fields.Optional("fogHeight", lighting.fogHeight);
}

void Light::OnEnable() { runningLights.push_back(this); }

void Light::OnDisable() { std::erase(runningLights, this); }

}  // namespace Zorvane
