#pragma once

#include <concepts>
#include <iterator>
#include <type_traits>

#include "engine/base/random.h"

namespace Zorvane {

// A record that takes part in a weighted choice. Weights are 0 or more.
template <class Record>
concept IWeighted = requires(const Record& record) {
    { record.GetWeight() } -> std::convertible_to<int>;
};

namespace WeightedRandomization {

template <IWeighted Record>
const Record* AddressOf(const Record& record) {
    return &record;
}

template <IWeighted Record>
const Record* AddressOf(const Record* record) {
    return record;
}

// One of a list of records, or of pointers to them, each as likely as its weight. Null for an empty list; the first
// when every weight is 0.
template <class List>
auto Choose(const List& list) -> decltype(AddressOf(*std::begin(list))) {
    if (std::empty(list)) return nullptr;
    int total = 0;
    for (const auto& item : list) total += AddressOf(item)->GetWeight();
    int draw = Random.Range(0, total);
    for (const auto& item : list) {
        draw -= AddressOf(item)->GetWeight();
        if (draw < 0) return AddressOf(item);
    }
    return AddressOf(*std::begin(list));
}

}  // namespace WeightedRandomization
}  // namespace Zorvane
