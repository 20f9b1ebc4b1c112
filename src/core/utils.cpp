#include "core/utils.h"

#include <limits>
#include <optional>

#include "engine/base/shutdown.h"

namespace Zorvane::Utils {
namespace {

std::optional<RandomStream> shuffleStream;
const AtShutdown forgetStream([] { shuffleStream.reset(); });

}  // namespace

RandomStream& rng() {
    if (!shuffleStream) shuffleStream.emplace(Random.Range(0, std::numeric_limits<int>::max()));
    return *shuffleStream;
}

double RoundMoney(double money) {
    // In whole millionths a decimal tie such as 2.675 is exact, which as a binary fraction it is not.
    constexpr double kUnit = 1e6;
    const double step = money < 8 ? kUnit / 100 : money < 80 ? kUnit : kUnit * 10;
    return std::nearbyint(std::round(money * kUnit) / step) * step / kUnit;
}

std::string NumberWithSpacec(int64_t number) {
    constexpr int64_t kLargestGrouped = 999'999'999'999'999;
    std::string text = std::to_string(number);
    if (number < 0 || number > kLargestGrouped) return text;
    for (auto place = std::ssize(text) - 3; place > 0; place -= 3) text.insert(place, 1, ' ');
    return text;
}

}  // namespace Zorvane::Utils
