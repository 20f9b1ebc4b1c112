#pragma once

#include <functional>
#include <vector>

namespace Zorvane::Platform {

// How a service behaves: as it should, with errors, or not at all.
enum class Health { ok, fail, silent };

// Holds the services' answers until they are due. Its time is real, and goes on while the game is paused under an ad.
class Mailbox {
public:
    void Post(std::function<void()> answer, float delaySeconds = 0) {
        letters.push_back({delaySeconds, std::move(answer)});
    }
    void Deliver(float dt);

private:
    struct Letter {
        float delay;
        std::function<void()> answer;
    };

    std::vector<Letter> letters;
};

}  // namespace Zorvane::Platform
