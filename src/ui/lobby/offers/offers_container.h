#pragma once

namespace Zorvane {

class OffersContainer {
public:
    void ResetHeroOfferShown() {}
};

}  // namespace Zorvane
