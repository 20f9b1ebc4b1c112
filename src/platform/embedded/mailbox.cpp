/*
 * Runs the answers that are due and puts the others back.
 */
#include "platform/embedded/mailbox.h"

#include <utility>

namespace Zorvane::Platform {

void Mailbox::Deliver(float dt) {
    // The list is emptied first, so an answer may post another letter while this loop runs.
    for (Letter& letter : std::exchange(letters, {})) {
        if ((letter.delay -= dt) > 0) {
            letters.push_back(std::move(letter));
        } else {
            letter.answer();
        }
    }
}

}  // namespace Zorvane::Platform
