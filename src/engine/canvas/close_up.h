#pragma once

#include <string>

#include "engine/canvas/graphic.h"

namespace Zorvane {

// What a close-up camera sees, live and with a clear background, as a square in the middle of its rectangle. It is
// empty while no camera with that tag is running.
class CloseUp : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(const Painter& painter) override;

private:
    std::string cameraTag;
};

}  // namespace Zorvane
