#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Animation;
class RectTransform;
class Text;

// The numbers that pop up over whoever is hit. There are twenty; a hit beyond those shows nothing.
class HitDamageUI : public Component {
public:
    void ShowDamage(int64_t damage, bool isCritical, Vec3 worldPosition);

    void Describe(Fields& fields) override;

private:
    struct TextObject {
        explicit TextObject(Text* text);
        void Disable();
        void Place() const;

        Text* textField;
        Animation* animator;
        RectTransform* parentRt;
        bool enabled = false;
        Vec3 worldPosition{0};
        float timer = 0;
    };

    void OnCreate() override;
    void OnFrame(float dt) override;
    void OnDisable() override;

    Text* textTemplate = nullptr;
    Color damageColor;
    Color criticalDamageColor;
    std::vector<TextObject> textObjects;
};

}  // namespace Zorvane
