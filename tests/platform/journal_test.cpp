/*
 * Checks what the journal leaves on disk when a file grows full and when the system refuses a
 * write. Both tests write events through Platform::Journal, then read the files back line by line
 * as JSON, since a torn line would fail to parse.
 */
#include "platform/embedded/journal.h"

#include <csignal>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/base/strings.h"
#include "engine/system/device.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using JournalTest = EngineTest;

TEST_F(JournalTest, AFullJournalMakesWayForANewOneAndKeepsOnlyTheOneBefore) {
    Platform::Journal journal("events");
    const std::string padding(200, 'x');
    // Each line is longer than its 200 characters of padding, so 12,000 of them exceed 2.4 million
    // bytes. That is more than two files of 1 << 20 bytes, so the journal has to start over at
    // least twice and drop its oldest lines.
    for (int i = 0; i < 12'000; ++i) journal.Write("tick", {{"i", i}, {"padding", padding}});
    journal.Flush();

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Device.dataDir)) {
        if (entry.path().string().ends_with(".jsonl")) files.push_back(entry.path().filename().string());
    }
    std::ranges::sort(files);
    EXPECT_EQ(files, (std::vector<std::string>{"events.1.jsonl", "events.jsonl"}));

    // Every line is whole, and the lines follow on from one file to the next.
    std::optional<int> last;
    // The older file comes first, so that the numbers run on.
    for (const char* name : {"events.1.jsonl", "events.jsonl"}) {
        const std::string lines = *ReadFile(Device.dataDir / name);
        EXPECT_LT(lines.size(), (1u << 20) + padding.size() + 100) << name;  // at most one line past the limit
        for (std::string_view line : Split(lines, '\n')) {
            if (line.empty()) continue;
            const nlohmann::json entry = nlohmann::json::parse(line);
            EXPECT_EQ(entry["event"], "tick");
            const int i = entry["parameters"]["i"];
            // The first line found may carry any number, since `last` is empty and the expected
            // value works out as i itself. Each later one must be the one before plus 1.
            EXPECT_EQ(i, last.value_or(i - 1) + 1);
            last = i;
        }
    }
    EXPECT_EQ(last, 11'999);
    EXPECT_GT(ReadFile(Device.dataDir / "events.1.jsonl")->size(), 1u << 19);
}

// A file size limit makes the same short write as a full disk: the line that crosses it is only partly taken.
TEST_F(JournalTest, ALineThatTheDiskCannotHoldIsLeftOutWhole) {
    // By default this signal ends the process; ignored, it lets the write fail with an error.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const std::filesystem::path path = Device.dataDir / "events.jsonl";
    {
        Platform::Journal journal("events");
        journal.Write("first", {});
        ASSERT_TRUE(journal.Flush());
        // The soft limit leaves 100 bytes, room for "fits" but not for a line with 100 characters
        // of padding. The hard limit is unchanged, so the soft one can be raised again.
        const rlimit full{std::filesystem::file_size(path) + 100, unlimited.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        journal.Write("fits", {});
        journal.Write("crosses", {{"padding", std::string(100, 'x')}});
        EXPECT_FALSE(journal.Flush());
        journal.Write("refused", {});
        EXPECT_FALSE(journal.Flush());
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
        // No flush follows: the journal writes this line out when it is destroyed at the end of
        // the block.
        journal.Write("after", {});
    }
    std::signal(SIGXFSZ, previousSignal);

    const std::string lines = *ReadFile(path);
    std::vector<std::string> events;
    for (std::string_view line : Split(lines, '\n')) {
        if (!line.empty()) events.push_back(nlohmann::json::parse(line).at("event"));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"first", "fits", "after"}));
}

}  // namespace
}  // namespace Zorvane
