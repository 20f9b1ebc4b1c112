#pragma once

#include <cstdint>
#include <string>

// Ready-made number texts, for labels that change every frame. They are short enough to be copied without allocating.
namespace Zorvane::StringsCache {

// An amount, grouped as everywhere else: "1 250".
std::string GetNumber(int64_t number);
// At least two digits: "07".
std::string GetNumberWithZero(int number);

}  // namespace Zorvane::StringsCache
