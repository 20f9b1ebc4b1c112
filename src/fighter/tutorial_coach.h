#pragma once

namespace Zorvane {

class Character;

// Moves the first-launch tutorial on when the player has done what a step asks. Outside it, these do nothing.
namespace TutorialCoach {

void OnPlayerSpawned();
void OnPlayerMoved();
void OnPlayerThrew();
// Once a second.
void CheckKills(Character& player);

}  // namespace TutorialCoach

}  // namespace Zorvane
