/*
 * Either function fills a table of its own on its first call and copies ready texts out of it from
 * then on.
 */
#include "core/strings_cache.h"

#include <array>

#include <fmt/format.h>

#include "core/utils.h"

namespace Zorvane::StringsCache {
namespace {

std::string Grouped(int64_t number) { return Utils::NumberWithSpacec(number); }
std::string Padded(int64_t number) { return fmt::format("{:02}", number); }

template <int Count, std::string (*Write)(int64_t)>
class Table {
public:
    Table() {
        for (int i = 0; i < Count; ++i) texts[i] = Write(i);
    }
    std::string operator[](int64_t number) const {
        // Negative numbers must miss the table too, or they would index before the array.
        // GetNumber(1499) is the last from its table; 1500 is written anew.
        return number >= 0 && number < Count ? texts[number] : Write(number);
    }

private:
    std::array<std::string, Count> texts;
};

}  // namespace

std::string GetNumber(int64_t number) {
    static const Table<1500, Grouped> numbers;
    return numbers[number];
}

std::string GetNumberWithZero(int number) {
    static const Table<10, Padded> numbersWithZeroes;
    return numbersWithZeroes[number];
}

}  // namespace Zorvane::StringsCache
