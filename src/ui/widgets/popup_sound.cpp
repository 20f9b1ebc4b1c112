/*
 * Listens to the show and hide events of the screen on its own node, and plays a sound for each.
 */
#include "ui/widgets/popup_sound.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "engine/scene/fields.h"
#include "engine/system/log.h"
#include "ui/ui_base.h"

namespace Zorvane {
namespace {

const ComponentType<PopupSound> componentType;

void Play(AudioManager::UISoundType sound) {
    // Screens may change before the audio service exists; they then stay silent.
    if (Core::Audio) Core::Audio->PlayUI(sound);
}

}  // namespace

void PopupSound::OnCreate() {
    auto* screen = node->Get<UIBase>();
    if (!screen) return Log::Error("no ui component");
    screen->onShow.Subscribe(this, [] { Play(AudioManager::UISoundType::PopupShow); });
    screen->onHide.Subscribe(this, [] { Play(AudioManager::UISoundType::PopupHide); });
}

}  // namespace Zorvane
