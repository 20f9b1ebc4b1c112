#include "ui/lobby/shop/instagram_button.h"

#include "core/build_settings.h"
#include "core/core.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/scene/blueprint.h"
#include "engine/system/device.h"
#include "profile/player_data.h"

namespace Zorvane {

static const ComponentType<InstagramButton> componentType;

void InstagramButton::OnCreate() { node->Get<Button>()->onClick.Subscribe(this, &InstagramButton::visit); }

void InstagramButton::Show() { node->SetActive(Core::Player->Balance().Instagram == 0); }

void InstagramButton::visit() {
    if (std::exchange(Core::Player->Balance().Instagram, 1) != 0) return;
    // Granted before the page opens: the system may end a game left in the background.
    Core::GameData->InstagramReward.Take(true, "instagram");
    Device.addressToOpen = BuildSettings::Get().addresses.at("community");
    node->SetActive(false);
}

}  // namespace Zorvane
