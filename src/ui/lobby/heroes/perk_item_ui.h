#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"

namespace Zorvane {

class PerkItemUI : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("iconImg", iconImg);
        fields.Optional("bgImg", bgImg);
        fields.Optional("titleFld", titleFld);
        fields.Optional("btn", btn);
        fields.Optional("elementParticles", elementParticles);
    }

    Image* iconImg = nullptr;
    Image* bgImg = nullptr;
    Text* titleFld = nullptr;
    Button* btn = nullptr;
    ParticleSystem* elementParticles = nullptr;
};

}  // namespace Zorvane
