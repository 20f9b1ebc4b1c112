/*
 * Holds a pointer to the lobby's offers container, null until something assigns it.
 */
#pragma once

namespace Zorvane {

class OffersContainer;

class UILobby {
public:
    OffersContainer* offersContainer = nullptr;
};

}  // namespace Zorvane
