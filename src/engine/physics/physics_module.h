// The fixed step of physics: bodies move, then contacts are reported. Before the frame's updates, bodies are put where
// they are between the last two steps.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/physics/body_mover.h"
#include "engine/physics/contact_tracker.h"

namespace Velmora {

class PhysicsModule : public EngineModule {
public:
    ColliderSpace space;

    void Add(Ref<Rigidbody> body) { bodies.push_back({body}); }

    void FixedStep() override;
    void BeforeUpdate() override;

private:
    /// A body, and how the plain fields that decide whom it meets stood at the last step.
    struct ListedBody {
        Ref<Rigidbody> body;
        int layer = 0;
        bool isKinematic = false;
    };

    void ReviewBodies();

    MeetingRules rules;
    bool hasReadSettings = false;
    BodyMover mover{space, rules};
    ContactTracker contacts{space, rules};
    std::vector<ListedBody> bodies;
    /// The bodies that the last step moved or might have.
    std::vector<Ref<Rigidbody>> simulated;
};

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace Velmora
