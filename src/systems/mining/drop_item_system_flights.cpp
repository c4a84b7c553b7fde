// How drops fly. Each frame an arc moves its item part of the way to a goal that itself slides from the apex to the
// end, so the item swells on the way and lands softly, also on a target that moves.
#include "model/components/natural_resource_collector_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"
#include "systems/mining/drop_item_system.h"
#include "views/world/bender.h"
#include "views/world/drop_item_animator.h"

namespace Velmora {
namespace {

constexpr float stackingSeconds = 0.33f;

struct ArcShape {
    float seconds;
    /// How far toward the end the apex lies.
    float apexShare;
    float swollenScale;

    // The apex lies apexShare of the way from start to end, with its height replaced by
    // aboveHeight plus 4. For releaseArc from (0, 1, 0) to (10, 0, 0) with aboveHeight 1 it is (1,
    // 5, 0).
    Vec3 Apex(Vec3 start, Vec3 end, float aboveHeight) const {
        return WithY(Lerp(start, end, apexShare), aboveHeight + DropItemSystem::EFFECT_HEIGHT_OFFSET);
    }
};

constexpr ArcShape tokenArc{1, 0.3f, 3.5f};
constexpr ArcShape releaseArc{1, 0.1f, 7};
constexpr ArcShape storageArc{0.8f, 0.3f, 5};

/// One frame of an arc.
struct ArcStep {
    // The goal runs ahead of the item: at progress 0.5 slide is already read at 1 on its curve,
    // while pull and turn are read at 0.5.
    ArcStep(const EaseDefinition& eases, float progress)
        : slide(eases.easeOut.Evaluate(2 * progress)),
          pull(eases.easeInOut.Evaluate(progress)),
          turn(eases.easeOut.Evaluate(progress)) {}

    // This starts from the current value, not from the start of the flight, so the steps build on
    // each other. With current 0, first 10, last 20, slide 0.5 and pull 0.2, the goal is 15 and
    // the result 3.
    Vec3 Follow(Vec3 current, Vec3 first, Vec3 last) const { return Lerp(current, Lerp(first, last, slide), pull); }

    float slide, pull, turn;
};

// A quaternion and its negative are the same rotation, so the sign that matches is chosen and the
// item turns the short way. glm::lerp needs a share from 0 to 1 and does not keep unit length,
// hence the clamp and the normalizing.
Quat Straighten(Quat rotation, float share) {
    const Quat upright = rotation.w < 0 ? -noRotation : noRotation;
    return glm::normalize(glm::lerp(rotation, upright, Clamp01(share)));
}

// The position is in world space, but rotation and scale are local and so still depend on a
// parent, if there is one.
void StepWorldArc(Transform& item, const ArcShape& shape, const ArcStep& step, Vec3 apex, Vec3 end, Vec3 endScale) {
    item.SetPosition(step.Follow(item.Position(), apex, end));
    item.SetLocalRotation(Straighten(item.LocalRotation(), step.turn));
    item.SetLocalScale(step.Follow(item.LocalScale(), Vec3{shape.swollenScale}, endScale));
}

// The check comes before the first wait, so an item that has already landed loses no frame.
Routine WaitForLanding(Ref<DropItemComponent> item) {
    while (!item->dropItemAnimator->IsFinishedBouncing()) co_await NextFrame();
}

}  // namespace

void DropItemSystem::StartFlight(Item item, Routine flight) {
    // The old flight has to end first, or two routines would move the same item. The handle is
    // stored before the routine is moved away, so that the new flight can be stopped later.
    item->flight.Stop();
    item->flight = flight;
    StartSequence(std::move(flight));
}

Routine DropItemSystem::CollectDropItemIE(Item item, Collector collector) {
    co_await WaitForLanding(item);
    const Ref<Transform> transform = item->owner->transform;
    collector->bender->TryInsertToSlot(transform, false);
    // Read after the insertion into the slot, because the flight ends at the local zero of
    // whatever parent the item has then.
    const Vec3 from = transform->LocalPosition();
    const Quat turnedFrom = transform->LocalRotation();
    Routine tween = TweenSystem::Tween(stackingSeconds, [=](float progress) {
        const float eased = Tuning().easeDefinition->easeInOut.Evaluate(progress);
        transform->SetLocalPosition(Lerp(from, Vec3{0}, eased));
        transform->SetLocalRotation(Straighten(turnedFrom, eased));
    });
    // The tween is stepped by hand so that isRelease can end it between two frames. The item then
    // stays where it is, and the final placement below is skipped.
    while (tween.Step()) {
        co_await NextFrame();
        if (collector->isRelease) co_return;
    }
    transform->SetLocalPosition(Vec3{0});
    transform->SetLocalRotation(noRotation);
    transform->SetLocalScale(Vec3{1});
}

Routine DropItemSystem::CollectTokenIE(Item token, Ref<Transform> target) {
    co_await WaitForLanding(token);
    const Ref<Transform> transform = token->owner->transform;
    const Vec3 offset = Axis::up * EFFECT_HEIGHT_OFFSET;
    const Vec3 apex =
        tokenArc.Apex(transform->LocalPosition(), target->LocalPosition() + offset, target->LocalPosition().y);
    co_await TweenSystem::Tween(tokenArc.seconds, [=](float progress) {
        const ArcStep step{*Tuning().easeDefinition, progress};
        transform->SetLocalPosition(step.Follow(transform->LocalPosition(), apex, target->LocalPosition() + offset));
        transform->SetLocalEulerAngles(Lerp(transform->LocalEulerAngles(), Vec3{0}, progress));
        transform->SetLocalScale(step.Follow(transform->LocalScale(), Vec3{tokenArc.swollenScale}, Vec3{0}));
    });
    transform->SetLocalScale(Vec3{0});
    // The currency was already paid in CollectToken, so this merely gives back the token, by now
    // shrunk to nothing.
    gameEvent->onRemovedEntity(token->owner);
}

Routine DropItemSystem::ReleaseItemIE(Item item, Ref<SceneObject> end, bool isRemain) {
    const Ref<Transform> transform = item->owner->transform;
    // The apex is fixed once, while the end position is read again in each frame, which lets the
    // item follow a moving target.
    const Vec3 apex = releaseArc.Apex(transform->Position(), end->Position(), transform->Position().y);
    co_await TweenSystem::Tween(releaseArc.seconds, [=](float progress) {
        StepWorldArc(*transform, releaseArc, {*Tuning().easeDefinition, progress}, apex, end->Position(),
                     Vec3{isRemain ? 1.0f : 0.0f});
    });
    // An item that remains has grown or shrunk to scale 1 and is kept. Any other has shrunk to 0
    // and goes on to be removed.
    if (isRemain) co_return;
    // A long delivery outlasts its first arcs, and its items must not be reused before it has booked them.
    while (item->isCaptured && !item->isCollected) co_await NextFrame();
    gameEvent->onRemovedEntity(item->owner);
}

// The end is a fixed point here. The item arrives at its base scale and is not removed.
Routine DropItemSystem::PutItemIE(Item item, Vec3 end) {
    const Ref<Transform> transform = item->owner->transform;
    const Vec3 apex = storageArc.Apex(transform->Position(), end, transform->Position().y);
    co_await TweenSystem::Tween(storageArc.seconds, [=](float progress) {
        StepWorldArc(*transform, storageArc, {*Tuning().easeDefinition, progress}, apex, end,
                     item->attribute->baseScale);
    });
}

}  // namespace Velmora
