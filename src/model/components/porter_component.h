// A character that leads a line of miners.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

class Collider;
class ColliderTriggerListener;
class EntityComponent;
struct BuggageHolderComponent;
struct NaturalResourceCollectorComponent;
struct PicManComponent;

struct PorterComponent : IComponent {
    Ref<Collider> collider;
    Ref<ColliderTriggerListener> listener;

    // Run-time state.
    std::vector<Ref<PicManComponent>> followingList;  ///< in line order
    std::vector<Ref<EntityComponent>> followingListEC;

    /// The followers that carry no luggage.
    int FollowingFreePicmanCount() const;
    /// Up to `getAmount` followers, at least one, that hold no stone, in line order.
    std::vector<Ref<PicManComponent>> GetFollowingFreePicmans(int getAmount) const;
    /// The collectors of the same followers.
    std::vector<Ref<NaturalResourceCollectorComponent>> GetFollowingFreeCollectors(int getAmount) const;
    /// Likewise, of followers that carry no luggage.
    std::vector<Ref<BuggageHolderComponent>> GetFollowingFreeHolders(int getAmount) const;
    void Describe(Fields& fields) override { fields("collider", collider)("listener", listener); }
};

struct PorterGroup : ComponentGroupOf<PorterComponent> {};

}  // namespace Velmora
