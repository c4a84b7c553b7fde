/*
 * Runs each fixed step in a set order: review the listed bodies, complete their shown motion, move
 * them, then update contacts. The review also fills the list of simulated bodies, which the frame
 * update reuses to show them between steps.
 */
#include "engine/physics/physics_module.h"

#include <utility>

#include "base/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"

namespace Velmora {

void PhysicsModule::FixedStep() {
    if (!std::exchange(hasReadSettings, true))
        for (Ref<PhysicsSettings> settings : Assets::AllOf<PhysicsSettings>()) rules.Apply(*settings);

    ReviewBodies();
    // A separate pass, so that no body moves while others still stand at a partly shown place.
    for (Ref<Rigidbody> body : simulated) body->BeginStep();
    for (Ref<Rigidbody> body : simulated) mover.Step(*body);
    contacts.Update();
}

void PhysicsModule::ReviewBodies() {
    std::erase_if(bodies, [](const ListedBody& listed) {
        // Clearing the flag lets OnEnabled list the body again; one switched off and on between
        // steps keeps it and is not listed twice.
        if (listed.body) listed.body->isListed = listed.body->IsActiveAndEnabled();
        return !listed.body || !listed.body->isListed;
    });
    simulated.clear();
    for (auto& [body, layer, isKinematic] : bodies) {
        // These fields are written without notice, so a difference marks the body's colliders for
        // another look.
        if (layer != body->Self().layer || isKinematic != body->isKinematic)
            for (int entry : space.EntriesOf(body)) space.MarkChanged(*space[entry].collider);
        layer = body->Self().layer;
        isKinematic = body->isKinematic;
        if (body->IsSimulated())
            simulated.push_back(body);
        else
            body->ForgetMotion();
    }
}

void PhysicsModule::BeforeUpdate() {
    const Engine::Clocks& clocks = Engine::Current().clocks;
    const float stepProgress = Clamp01(static_cast<float>(clocks.elapsed - clocks.fixedElapsed) / Time::fixedDeltaTime);
    for (Ref<Rigidbody> body : simulated)
        if (body && body->IsSimulated()) body->Show(stepProgress);
}

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Collider, BoxCollider, SphereCollider, CapsuleCollider, Rigidbody, PhysicsSettings>();
}

}  // namespace Velmora
