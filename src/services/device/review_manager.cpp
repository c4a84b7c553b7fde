/*
 * Runs the review in two steps, request then launch, in a routine that RequestReview starts and
 * doesn't wait for.
 */
#include "services/device/review_manager.h"

#include "base/log.h"
#include "services/device/store_review.h"
#include "services/providers.h"

namespace Velmora {

void ReviewManager::RequestReview() {
    StartRoutine(RequestReviewAndroid());
    Log::Info("RequestReview.");
}

Routine ReviewManager::RequestReviewAndroid() {
    reviewDisplaying = true;
    const Ref<AStoreReview> store = Provider<AStoreReview>();
    ReviewResult result = co_await store->RequestFlow();
    // A failed request skips the launch and keeps its error for the check at the end.
    if (result.errorName.empty()) result = co_await store->LaunchFlow(result.reviewInfo);
    reviewDisplaying = false;
    if (!result.errorName.empty()) Log::Error("{}", result.errorName);
}

}  // namespace Velmora
