#include "engine/physics/physics_module.h"

#include <utility>

#include "base/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"

namespace Velmora {

void PhysicsModule::FixedStep() {
    if (!std::exchange(hasReadSettings, true))
        for (Ref<PhysicsSettings> settings : Assets::AllOf<PhysicsSettings>()) rules.Apply(*settings);

    simulated.clear();
    std::erase_if(bodies, [this](Ref<Rigidbody> body) {
        if (!body) return true;
        body->isListed = body->IsActiveAndEnabled();
        if (body->isListed && body->IsSimulated())
            simulated.push_back(body);
        else
            body->ForgetMotion();
        return !body->isListed;
    });
    for (Ref<Rigidbody> body : simulated) body->BeginStep();
    for (Ref<Rigidbody> body : simulated) mover.Step(*body);
    contacts.Update();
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
