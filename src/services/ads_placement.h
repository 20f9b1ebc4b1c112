/*
 * Gives ad code and analytics shared values for placement and outcome.
 */
#pragma once

namespace Zorvane {

enum class AdsPlacement { periodic, rewarded };
enum class AdsResult { watched, canceled };

}  // namespace Zorvane
