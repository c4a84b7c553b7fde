// What the game needs of the store's service that asks a player for a review.
#pragma once

#include <string>

#include "base/task.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

struct ReviewResult {
    /// Empty on success.
    std::string errorName;
    /// From a request, for the launch.
    std::string reviewInfo;
};

class AStoreReview : public Behaviour {
public:
    virtual Task<ReviewResult> RequestFlow() = 0;
    virtual Task<ReviewResult> LaunchFlow(std::string reviewInfo) = 0;
};

}  // namespace Velmora
