#pragma once

#include <array>

namespace Zorvane {

enum class Quality { q1, q2, q3, q4, q5 };

inline constexpr int kQualityCount = 5;

template <class Value>
struct PerQuality {
    std::array<Value, kQualityCount> values;

    Value& operator[](Quality quality) { return values.at(static_cast<size_t>(quality)); }
    const Value& operator[](Quality quality) const { return values.at(static_cast<size_t>(quality)); }
    // The fallback stands in for a number that is no quality.
    Value Or(Quality quality, Value fallback) const {
        return static_cast<size_t>(quality) < values.size() ? (*this)[quality] : fallback;
    }
};

}  // namespace Zorvane
