#pragma once

#include <cstdint>

namespace Zorvane {

class UIHeroOffer {
public:
    int64_t GetTimeLeft(bool /*createStartTimeIfNotExist*/) const { return 0; }
    void ResetStartTime() {}
};

}  // namespace Zorvane
