/*
 * Holds what the brains share: tying a brain to its controller, and steering by writing the
 * controller's Move.
 */
#include "bots/bot_logic_base.h"

#include "bots/bot_controller.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "fighter/character.h"

namespace Zorvane {

void BotLogicBase::Init(BotController* controller) {
    c = controller;
    character = controller->character;
    // The controller outlives its brains, so input left by the last one is cleared.
    c->Move = Vec2(0);
    c->Fire = false;
}

Vec3 BotLogicBase::Position() const { return character->Position(); }

void BotLogicBase::moveTowards(Vec3 point) const { c->Move = character->ToMoveInput(point - Position()); }

void BotLogicBase::backAway(const Collision& collision, float shortest, float longest) {
    const Layer layer = collision.other.node->layer;
    // The empty check must come first, as the first contact's normal gives the way out.
    if (collision.contacts.empty() || (layer != obstaclesLayer && layer != playerObstaclesLayer)) return;
    c->Move = character->ToMoveInput(collision.contacts.front().normal);
    inputOverrideByCollisionTimer = Random.Range(shortest, longest);
}

}  // namespace Zorvane
