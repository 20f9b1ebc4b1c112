#include "support/engine_test.h"

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "engine/system/build_info.h"
#include "engine/system/clock.h"

namespace Zorvane {

EngineTest::~EngineTest() {
    engine.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void EngineTest::Launch() {
    constexpr int64_t kNoonInJune2030 = Clock::kUnixEpochTicks + 1'907'755'200 * Clock::kTicksPerSecond;
    engine.reset();
    engine.emplace(EngineConfig{.device = {.dataDir = data.path},
                                .extraContent = {content.path, BuildInfo::SourceDir() / "tests/content"},
                                .seed = 1,
                                .utcTicks = kNoonInJune2030});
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
