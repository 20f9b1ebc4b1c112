/*
 * One interface for vibration, which does its work on Android and nothing elsewhere.
 */
#pragma once

#include <cstdint>

namespace Zorvane {

class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void Vibrate(int64_t milliseconds) = 0;
};

class AndroidVibrator : public IVibrator {
public:
    void Vibrate(int64_t milliseconds) override;
    // Not part of IVibrator, so it takes an AndroidVibrator to call it.
    void Cancel();
};

class IOSVibrator : public IVibrator {
public:
    void Vibrate(int64_t) override {}
};

class OtherPlatformsVibrator : public IVibrator {
public:
    void Vibrate(int64_t) override {}
};

}  // namespace Zorvane
