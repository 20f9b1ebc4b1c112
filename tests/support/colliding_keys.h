#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Zorvane {

// `count` distinct keys of ASCII characters, control characters among them, that the standard library's string hash
// maps to one value, so that a table keyed by it files them all in one bucket, however many buckets it has. Each key
// is a chain of eight-byte blocks, each one of a pair that differ in the hash's state by its top bit alone: any even
// number of swaps within a chain leaves the hash as it was.
std::vector<std::string> CollidingKeys(size_t count);

}  // namespace Zorvane
