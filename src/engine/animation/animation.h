#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Zorvane {

// Plays one clip at a time on its node and those below it. Clips are <Clip> elements of a kit: curves over named
// properties (the transform, the active flag, and whatever components offer), with events at given times.
class Animation : public Component {
public:
    // From the start, in place of any other. The first pose is applied inside the call.
    void Play(std::string_view clip);
    // The authored default clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void Describe(Fields& fields) override;
};

}  // namespace Zorvane
