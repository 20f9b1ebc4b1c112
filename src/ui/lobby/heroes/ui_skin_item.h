/*
 * Declares the tile that the hero shop copies for each hero on sale. The shop calls Init once per
 * copy and Refresh whenever the choice or the profile changes. It also subscribes to btn itself
 * and matches tiles by itemId, which is why those two are public.
 */
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Button;
class Image;
class Text;
struct SkinData;

// One hero in the hero shop's list.
class UISkinItem : public Component {
public:
    void Init(const SkinData& hero);
    void Refresh(bool isChosen);
    void Retranslate();

    void Describe(Fields& fields) override;

    int itemId = 0;
    Button* btn = nullptr;

private:
    void showCards();

    Image* bgImage = nullptr;
    Node* bgChosenImage = nullptr;
    Text* qualityField = nullptr;
    Image* iconImage = nullptr;
    Node* lockImage = nullptr;
    Text* levelLockField = nullptr;
    Text* priceField = nullptr;
    Image* currencyImage = nullptr;
    Text* hardPriceField = nullptr;
    Text* skinLevel = nullptr;  // on the level badge
    Text* cardsNumberField = nullptr;
    Image* progressCardsImage = nullptr;  // on the bar
    // The bar's colours when it is full and while cards are still being collected.
    Color completeCards, progressCards;
    Node* cardIcon = nullptr;
};

}  // namespace Zorvane
