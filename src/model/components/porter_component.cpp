/*
 * Walks a porter's line from the front and picks out followers whose stock is empty. One template
 * does the work: its first type argument says whose stock must be empty, its second which
 * component of that follower is returned. The public methods differ in that pair, so a follower
 * with a stone but no luggage still counts as a free holder.
 */
#include "model/components/porter_component.h"

#include "model/components/buggage_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/pic_man_component.h"

namespace Velmora {

namespace {

bool IsFree(const BuggageHolderComponent& holder) { return holder.stockingBuggages.empty(); }
bool IsFree(const NaturalResourceCollectorComponent& collector) { return collector.stockingResources.empty(); }

/// The `Wanted` records of the first followers whose `Tested` record is free.
template <class Tested, class Wanted = Tested>
std::vector<Ref<Wanted>> FreeFollowers(const std::vector<Ref<PicManComponent>>& followers, int limit) {
    std::vector<Ref<Wanted>> found;
    for (const Ref<PicManComponent>& follower : followers) {
        if (!IsFree(*follower->owner->GetComponent<Tested>())) continue;
        found.push_back(follower->owner->GetComponent<Wanted>());
        // The limit is tested after the push, so a limit of 0 or less still yields one follower if
        // one is free.
        if (std::ssize(found) >= limit) break;
    }
    return found;
}

}  // namespace

int PorterComponent::FollowingFreePicmanCount() const {
    // Builds the whole list just to take its size, with a limit too high to cut it short.
    return static_cast<int>(GetFollowingFreeHolders(INT32_MAX).size());
}

std::vector<Ref<PicManComponent>> PorterComponent::GetFollowingFreePicmans(int getAmount) const {
    return FreeFollowers<NaturalResourceCollectorComponent, PicManComponent>(followingList, getAmount);
}

std::vector<Ref<NaturalResourceCollectorComponent>> PorterComponent::GetFollowingFreeCollectors(int getAmount) const {
    return FreeFollowers<NaturalResourceCollectorComponent>(followingList, getAmount);
}

std::vector<Ref<BuggageHolderComponent>> PorterComponent::GetFollowingFreeHolders(int getAmount) const {
    return FreeFollowers<BuggageHolderComponent>(followingList, getAmount);
}

}  // namespace Velmora
