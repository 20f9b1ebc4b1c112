#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace Zorvane::Utils {

// Shuffling has a stream of its own. It is seeded from the rules' stream, so that a run can be repeated.
RandomStream& rng();

template <class List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) std::swap(list[rng().Range(0, n)], list[n - 1]);
}

// A price as it is shown: to the cent below 8, whole below 80, else to tens. Ties go to the even neighbour.
double RoundMoney(double money);
// 1234567 becomes "1 234 567". Negative numbers, and those of more than 15 digits, stay plain.
std::string NumberWithSpacec(int64_t number);

// Arenas lie on the x-z plane, so these ignore height. A check is true when strictly closer than `distance`.
inline float GetPlanarDistance(float x1, float y1, float x2, float y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}
inline float GetPlanarDistance(Vec3 a, Vec3 b) { return GetPlanarDistance(a.x, a.z, b.x, b.z); }

inline bool CheckPlanarDistance(float x1, float y1, float x2, float y2, float distance) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) < distance * distance;
}
inline bool CheckPlanarDistance(Vec3 a, Vec3 b, float distance) {
    return CheckPlanarDistance(a.x, a.z, b.x, b.z, distance);
}

// One key for a grid cell.
constexpr int Pairing(int a, int b) { return a * 1000 + b; }

}  // namespace Zorvane::Utils
