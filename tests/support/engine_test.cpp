/*
 * Runs an engine for a test: each launch replaces the last engine, and spawned nodes come from
 * templates written to the content folder.
 */
#include "support/engine_test.h"

#include <fmt/format.h>

#include "engine/scene/template.h"

namespace Zorvane {

EngineTest::~EngineTest() {
    // Ended first, so that errors logged during its shutdown fail the test too.
    engine.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void EngineTest::Launch(SoundOutput sound) {
    engine.reset();
    EngineConfig config = TestConfig(data, content);
    config.sound = sound;
    engine.emplace(std::move(config));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(kFrameTime);
}

Node* EngineTest::Spawn(std::string_view markup, Node* parent) {
    const std::string path = fmt::format("spawned{}", ++spawned);
    content.Write(path + ".xml", fmt::format("<Template>{}</Template>", markup));
    return Template::Load(path).Instantiate(parent);
}

}  // namespace Zorvane
