/*
 * Exercises weighted choice, shuffling, price rounding and number formatting. The random helpers
 * are judged by drawing many times and looking at the spread of the results, while rounding and
 * formatting are compared with tables of exact answers. The rows of those tables sit where a rule
 * changes, such as a tie or a new group of digits.
 */
#include "core/utils.h"

#include <set>

#include <gmock/gmock.h>

#include "core/strings_cache.h"
#include "core/weighted_randomization.h"

namespace Zorvane {
namespace {

struct Weighted {
    int weight;

    int GetWeight() const { return weight; }
};

TEST(WeightedRandomization, ChoosesInProportionAndFallsBackToTheFirst) {
    using WeightedRandomization::Choose;
    const std::vector<Weighted> items{{1}, {0}, {3}};
    std::array<int, 3> counts{};
    // Choose returns a pointer into the vector, so subtracting data() gives the index. Weights 1,
    // 0 and 3 give the first item a quarter of the draws, 1000 of 4000, and 120 is over four
    // standard deviations.
    for (int i = 0; i < 4000; ++i) ++counts[Choose(items) - items.data()];
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_EQ(counts[1], 0);

    const std::vector<Weighted> weightless{{0}, {0}};
    EXPECT_EQ(Choose(weightless), weightless.data());
    EXPECT_EQ(Choose(std::vector<const Weighted*>()), nullptr);
}

TEST(Utils, ShuffleReachesEveryOrder) {
    std::set<std::array<int, 3>> orders;
    for (int i = 0; i < 200; ++i) {
        std::array list{1, 2, 3};
        Utils::Shuffle(list);
        orders.insert(list);
    }
    // Three items have 3! = 6 orders, and 200 shuffles make missing one of them practically
    // impossible.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(Utils, RoundsPricesWithTiesToEven) {
    // The step grows with the price: hundredths at 2.675, whole units at 8.5, tens at 85. The
    // double nearest to 2.675 lies slightly below it, so rounding the raw value would miss the
    // tie.
    const std::pair<double, double> cases[] = {{2.675, 2.68}, {2.665, 2.66}, {7.999, 8}, {8.5, 8},
                                               {79.5, 80},    {85, 80},      {95, 100}};
    for (const auto& [price, shown] : cases) EXPECT_DOUBLE_EQ(Utils::RoundMoney(price), shown) << price;
}

TEST(Utils, WritesNumbers) {
    // Digits are grouped only from zero up to below 10^15; negative and larger numbers are written
    // plainly.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                     {999, "999"},
                                                     {1000, "1 000"},
                                                     {1234567, "1 234 567"},
                                                     {-5000, "-5000"},
                                                     {999'999'999'999'999, "999 999 999 999 999"},
                                                     {1'000'000'000'000'000, "1000000000000000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::NumberWithSpacec(number), text);
    // The ready-made texts of labels that change every frame are amounts too, inside the cache and beyond it.
    const std::pair<int64_t, const char*> cached[] = {
        {-1, "-1"}, {0, "0"}, {999, "999"}, {1499, "1 499"}, {1513, "1 513"}};
    for (const auto& [number, text] : cached) EXPECT_EQ(StringsCache::GetNumber(number), text);
    EXPECT_EQ(StringsCache::GetNumberWithZero(7) + StringsCache::GetNumberWithZero(12), "0712");
}

}  // namespace
}  // namespace Zorvane
