#pragma once

#include <optional>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/sandbox.h"

namespace Zorvane {

// A running engine with no game in it. The test fails if an error is logged that it did not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameTime = 1.0f / 60;

    EngineTest() { Launch(); }
    ~EngineTest() override;

    // Ends the engine and starts another on the same data folder, which also picks up new kits and scenes.
    void Launch(SoundOutput sound = SoundOutput::None);
    void RunFrames(int count);
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrameTime)); }
    // Instantiates one node, written as it would be inside a <Template>.
    Node* Spawn(std::string_view markup, Node* parent = nullptr);

    LogCapture log;
    TemporaryFolder data;
    TemporaryFolder content;  // searched before tests/content/ and the game's own
    std::optional<Engine> engine;

private:
    int spawned = 0;
};

}  // namespace Zorvane
