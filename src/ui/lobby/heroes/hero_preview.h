#pragma once

#include <optional>

namespace Zorvane {

// Lends the lobby's hero model to a screen.
namespace HeroPreview {

// In close-up, holding the player's own weapon unless another is given.
void Show(int skinId, std::optional<int> weaponId = {});
// Puts the player's own hero and weapon back.
void End();

}  // namespace HeroPreview

}  // namespace Zorvane
