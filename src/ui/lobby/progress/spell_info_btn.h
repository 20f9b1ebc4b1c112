/*
 * Keeps a pointer to the spell given to Init, not a copy, so that spell must outlive the button,
 * and Init must precede OnShown and both queries.
 */
#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Image;
struct SpellData;

// One spell in the book.
class SpellInfoBtn : public Component {
public:
    void Init(const SpellData& spell);
    void OnShown();
    bool isUnlocked() const;
    bool HasNotTakenReward() const;

    void Describe(Fields& fields) override;

private:
    Node* bgActive = nullptr;
    Node* bgLocked = nullptr;
    Node* attention = nullptr;
    Image* icon = nullptr;
    std::vector<Image*> elements;
    const SpellData* data = nullptr;
};

}  // namespace Zorvane
