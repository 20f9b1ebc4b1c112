/*
 * Wraps a JSON value in a shared, constant pointer and compares by content.
 */
#include "profile/kept_json.h"

#include <nlohmann/json.hpp>

namespace Zorvane {

KeptJson::KeptJson(nlohmann::ordered_json kept)
    : value(std::make_shared<const nlohmann::ordered_json>(std::move(kept))) {}

bool KeptJson::operator==(const KeptJson& other) const {
    if (value == other.value) return true;
    // Two empty ones already matched above as null pointers; here, one empty side means unequal.
    return value && other.value && *value == *other.value;
}

}  // namespace Zorvane
