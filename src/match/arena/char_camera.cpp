/*
 * Moves the rig to its target on each update and eases the camera's size towards the one last
 * asked for. The static calls go through instance, so OnCreate must run before them.
 */
#include "match/arena/char_camera.h"

#include "core/global_events.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"

namespace Zorvane {

static const ComponentType<CharCamera> componentType;

void CharCamera::Describe(Fields& fields) { fields.Required("defailtCamSize", defailtCamSize); }

void CharCamera::OnCreate() {
    instance = this;
    cam = node->GetInChildren<Camera>();
    cam->orthographicSize = targetCamSize = defailtCamSize;
}

void CharCamera::OnStart() { GlobalEvents::onUpdateDelta.Subscribe(this, &CharCamera::follow); }

void CharCamera::SetCharacter(Character* character) {
    instance->target = character;
    // A zero step jumps to the character at once but leaves the size alone.
    instance->follow(0);
}

void CharCamera::SetScale(float scale) {
    // Only 30% of the growth counts: scale 2 gives 1.3 times the default size.
    instance->targetCamSize = instance->defailtCamSize * (1 + (scale - 1) * 0.3f);
}

void CharCamera::follow(float dt) {
    if (!target) return;
    node->SetPosition(target->Position());
    cam->orthographicSize = MoveTowards(cam->orthographicSize, targetCamSize, dt * 0.05f);
}

}  // namespace Zorvane
