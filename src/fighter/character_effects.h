#pragma once

#include <vector>

namespace Zorvane {

class Fields;
class MagicWall;
class Node;
class ParticleSystem;

// What a fighter's template shows its state with.
struct CharacterEffects {
    void Describe(Fields& fields);

    ParticleSystem *fireParticles{}, *poisonParticles{}, *cloudParticles{}, *collectParticles{}, *healParticle{},
        *perkParticle{};
    ParticleSystem *respawnParticle{}, *lifestealParticle{}, *invisiableParticles{}, *flameAuraParticles{};
    ParticleSystem *dashParticles{}, *attackDashParticles{}, *shadowDashParticles{};
    std::vector<ParticleSystem*> stepsParticles;  // left, right

    Node *frostMarker{}, *dirtMarker{}, *stunMarker{};
    Node *powerUpHasteEffect{}, *powerUpRegenerateEffect{};
    Node *meleeActionEffect{}, *circleActionEffect{}, *frostbiteEffect{};
    MagicWall* shieldGraphics{};

    // A template without one of these cannot take that form.
    Node *astralFormGraphics{}, *rageEffect{};
};

}  // namespace Zorvane
