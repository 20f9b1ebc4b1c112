/*
 * Subscribes to the button on its own node and plays the click sound on each press.
 */
#include "ui/widgets/click_sound.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/system/log.h"

namespace Zorvane {

static const ComponentType<ClickSound> componentType;

void ClickSound::OnCreate() {
    auto* button = node->Get<Button>();
    if (!button) return Log::Error("No button component");
    button->onClick.Subscribe(this, [] {
        // Checked at each click, so the button may be created before the audio service.
        if (Core::Audio) Core::Audio->PlayUI(AudioManager::UISoundType::Click);
    });
}

}  // namespace Zorvane
