/*
 * Keeps pooled weapons in orbit around a fighter, their number set by the level of one perk.
 * `OnCreate` lays out inactive points under a hub; `setPointsNumber` switches the first of them on
 * and arms them from the pool, and switches the others off and gives their weapons back. `OnFrame`
 * advances one shared angle, from which `placePoints` spreads the active points evenly.
 */
#include "match/hazards/character_rotating_weapon.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"

namespace Zorvane {

static const ComponentType<CharacterRotatingWeapon> componentType;

bool CharacterRotatingWeapon::IsDamageApplyed(const Character* touched) const {
    return character && touched && character->IsEnemyOf(*touched);
}

void CharacterRotatingWeapon::Describe(Fields& fields) {
    fields.Required("character", character);
    fields.Optional("maxPoints", maxPoints);
    fields.Optional("rotatingSpeed", rotatingSpeed);
}

void CharacterRotatingWeapon::OnCreate() {
    Node* hub = Node::Create("CharacterRotatingWeapon", node);
    for (int number = 1; number <= maxPoints; ++number) {
        points.push_back(Node::Create(fmt::format("Point{}", number), hub));
        points.back()->SetActive(false);
    }
    SetChar(character);
}

// The old subscription goes first, so passing the present fighter again, as `OnCreate` does, still
// leaves just one. Both the present and the new fighter are dereferenced and must not be null.
void CharacterRotatingWeapon::SetChar(Character* fighter) {
    character->onPerksUpgraded.Unsubscribe(this);
    character = fighter;
    character->onPerksUpgraded.Subscribe(this, [this](PerkType perk, int) {
        if (perk == PerkType::RotatingWeapon1 && !character->isDead()) CheckLevel();
    });
}

void CharacterRotatingWeapon::CheckLevel() {
    setPointsNumber(character->perksProgress->GetPerkLevel(PerkType::RotatingWeapon1));
}

void CharacterRotatingWeapon::setPointsNumber(int number) {
    activePointsNumber = number;
    // A point with a child counts as armed, so only the difference moves: from three to one, two
    // weapons go back and the first stays; from one to three, two are drawn.
    for (int i = 0; Node * point : points) {
        point->SetActive(i++ < number);
        const bool armed = !point->Children().empty();
        if (armed && !point->IsActive()) Core::ReturnToPool(point->Children().front());
        if (armed || !point->IsActive()) continue;

        Node* weapon = Core::GetFromPool(Core::GameSettings->Prefabs.rotatingWeapon.Name());
        weapon->SetParent(point);
        weapon->SetLocalPosition({0, 0.5f, 0});
        weapon->SetLocalRotation(LookRotation(-kUp));
    }
    placePoints();
}

// The fighter's own turning is taken out, so the orbit keeps its pace. The heading is followed while there is no
// orbit too, or the first weapon to come would start with a jump.
void CharacterRotatingWeapon::OnFrame(float dt) {
    const float heading = character->node->Yaw();
    // Should the heading wrap from 359 to 1, the difference is -358 degrees, which is the same
    // angle as +2, so the orbit does not jump.
    const float turned = heading - std::exchange(lastFrameRotation, heading);
    if (activePointsNumber == 0) return;
    rotatingValue += glm::radians(turned) + dt * rotatingSpeed * 2 * kPi;
    placePoints();
}

void CharacterRotatingWeapon::placePoints() {
    for (int i = 0; i < activePointsNumber && i < std::ssize(points); ++i) {
        // Three weapons stand 2 * pi / 3 apart, or 120 degrees, on a circle of radius 1.
        const float angle = 2 * kPi / static_cast<float>(activePointsNumber) * static_cast<float>(i) + rotatingValue;
        points[i]->SetLocalPosition({std::cos(angle), 0, std::sin(angle)});
        points[i]->SetLocalRotation(LookRotation(points[i]->LocalPosition()));
    }
}

}  // namespace Zorvane
