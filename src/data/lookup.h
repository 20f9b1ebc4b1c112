#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/base/random.h"

// The catalogue's and the profile's lists are short, so they are searched rather than indexed.

namespace Zorvane {

// The first record whose `key` equals `wanted`, or null.
template <class List, class Key, class Value>
auto* FindBy(List& list, Key key, const Value& wanted) {
    const auto found = std::ranges::find(list, wanted, key);
    return found == std::end(list) ? nullptr : &*found;
}

template <class List, class Value>
bool Contains(const List& list, const Value& wanted) {
    return std::ranges::find(list, wanted) != std::end(list);
}

// The records that pass the test, in order.
template <class Record, class Test>
std::vector<const Record*> Where(const std::vector<Record>& list, Test test) {
    std::vector<const Record*> matches;
    for (const Record& record : list) {
        if (std::invoke(test, record)) matches.push_back(&record);
    }
    return matches;
}

// A uniformly random entry; null or empty when the list has none.
template <class Item>
Item AnyOf(const std::vector<Item>& list) {
    return list.empty() ? Item{} : Random.Pick(list);
}

// The nearest entry for an index outside the list, which must not be empty.
template <class List>
const auto& ClampedAt(const List& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(std::size(list)) - 1)];
}

}  // namespace Zorvane
