#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Text;

// The gate with which a league begins on the trophy road.
class TrophyRoadLeague : public Component {
public:
    void Init(int league);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Text* nameField = nullptr;
    std::vector<Node*> bgs;  // one for each league
    Node* progressComplete = nullptr;
    int leagueId = 0;
};

}  // namespace Zorvane
