#include <cstdint>
#include <cstdlib>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>

#if defined(ZORVANE_THREAD_STORAGE_LIBRARY)
namespace Zorvane {
namespace {

// The leak check at exit walks the storage that libraries loaded at run time keep for each live thread. A runtime that
// guesses such a block's bounds from the bytes before it takes the allocator's own header for them when the block
// begins 16 bytes past a page, and the process dies in the check after its tests have passed. This puts a block there
// on purpose, so that the process fails at exit if the walk cannot cope.
TEST(LeakCheck, WalksThreadStorageThatBeginsJustPastAPage) {
    void* const library = dlopen(ZORVANE_THREAD_STORAGE_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto storage = reinterpret_cast<char* (*)()>(dlsym(library, "ThreadStorage"));
    ASSERT_NE(storage, nullptr) << dlerror();

    // Blocks of the storage's size come one after another; take them until the next would begin just past a page.
    constexpr size_t kBlockSize = 48;
    constexpr int kMostBlocks = 4096;
    std::vector<std::uintptr_t> taken;
    taken.reserve(kMostBlocks);
    std::uintptr_t next = 0;
    while (taken.size() < kMostBlocks) {
        taken.push_back(reinterpret_cast<std::uintptr_t>(std::malloc(kBlockSize)));
        const size_t count = taken.size();
        if (count < 3) continue;
        const std::uintptr_t stride = taken[count - 1] - taken[count - 2];
        if (stride != taken[count - 2] - taken[count - 3]) continue;
        next = taken[count - 1] + stride;
        if (next % 4096 == 16) break;
    }
    const auto block = reinterpret_cast<std::uintptr_t>(storage());
    for (const std::uintptr_t address : taken) std::free(reinterpret_cast<void*>(address));
    ASSERT_EQ(block % 4096, 16u) << "the storage was not put where the test meant it to be";
    EXPECT_EQ(block, next);
}

}  // namespace
}  // namespace Zorvane
#endif
