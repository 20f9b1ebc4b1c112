#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// The island where the winner of an arena lands, among the figures that offer bonuses.
class PlayerTeleportPoint : public Component {
public:
    enum class IslandType { Start, End };

    void SetType(IslandType type);
    // Of the loaded island, if there is one.
    static void UpdateDeveloper();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    static inline Ref<PlayerTeleportPoint> instance;

    Node *healChar{}, *trainerChar{}, *damageChar{}, *maxHealthChar{};
    Node *healthLabel{}, *trainerLabel{}, *damageLabel{}, *maxHealthLabel{};
    Node *developerAgressiveChar{}, *developerGeneralChar{};
};

}  // namespace Zorvane
