// Runs the store's flow that asks the player for a review: `ReviewManager::Instance()->RequestReview()`.
#pragma once

#include "core/singleton_behaviour.h"

namespace Velmora {

class ReviewManager final : public SingletonBehaviour<ReviewManager> {
public:
    /// A flow is running.
    bool reviewDisplaying = false;

    void RequestReview();

private:
    Routine RequestReviewAndroid();
};

}  // namespace Velmora
