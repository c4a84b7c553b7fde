// Keeps the pairs of colliders that touch, and tells their listeners when a pair begins or ends.
#pragma once

#include <vector>

#include "engine/physics/meeting_rules.h"

namespace Velmora {

class ContactTracker {
public:
    ContactTracker(ColliderSpace& space, const MeetingRules& rules) : space(space), rules(rules) {}

    /// Looks again at the colliders that changed; then sends all exits, and then all enters.
    void Update();

private:
    struct Side {
        int entry;
        int generation;
    };
    struct Notice {
        Side first;
        Side second;
        bool isTrigger;
    };

    void UpdateTouches(int index);
    void Send(const Notice& notice, void (ContactListener::*call)(Ref<Collider>));

    ColliderSpace& space;
    const MeetingRules& rules;
    std::vector<int> moved;
    std::vector<ColliderSpace::Touch> touching;
    std::vector<Notice> exits;
    std::vector<Notice> enters;
};

}  // namespace Velmora
