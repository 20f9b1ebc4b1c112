/*
 * Reads the button and its reward from the scene's fields, and tells whether that reward is
 * already owned.
 */
#include "ui/widgets/facebook_share_button.h"

#include "core/core.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"

namespace Zorvane {

static const ComponentType<FacebookShareButton> componentType;

void FacebookShareButton::Describe(Fields& fields) {
    fields.Optional("shareBtn", shareBtn);
    fields.Optional("rewardType", reward.type);
    fields.Optional("rewardNumber", reward.number);
    fields.Optional("rewardValue", reward.valueInt);
}

bool FacebookShareButton::AlreadyTaken() const {
    // Only a skin can be taken already; for other types valueInt is not looked at.
    return reward.type == RewardType::SkinUnlock && Core::Player->HasSkin(reward.valueInt);
}

}  // namespace Zorvane
