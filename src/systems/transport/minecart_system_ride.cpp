/*
 * Carries out a minecart's run along its spline and the rider's hops on and off. EnterPlayer seats
 * the player and starts the hop in, whose end asks for the run; MoveIterator advances the run each
 * frame, and Arrive ends it, picks the current station and starts the hop out. isMove marks a run,
 * while enterPlayerObject stays set from boarding until the hop out is over. The station system
 * reads both to tell whether the cart is free.
 */
#include "engine/animation/animator.h"
#include "engine/animation/spline_container.h"
#include "engine/animation/spline_follower.h"
#include "engine/physics/rigidbody.h"
#include "model/components/human_component.h"
#include "model/components/minecart_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/railway_component.h"
#include "model/definitions/ease_definition.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"
#include "systems/transport/minecart_system.h"
#include "views/world/minecart_action_area_canvas.h"

namespace Velmora {

namespace {

constexpr float hopSeconds = 1;
/// The size that a hopping rider swells toward; the easing lets only a little of it show.
constexpr float hopScale = 3.5f;
constexpr float maxStationDistance = 1000;

// The apex lies 30% of the way from the first point to the second and 0.5 above the seat. From x =
// 0 toward x = 10 with a seat height of 1, it is at x = 3 and y = 1.5.
Vec3 HopApex(Vec3 from, Vec3 toward, float seatHeight) { return WithY(Lerp(from, toward, 0.3f), seatHeight + 0.5f); }

/// The seat farthest from the player, which is the one in front.
Ref<SceneObject> GetPlayerPoint(const MinecartComponent& cart, Vec3 playerPosition) {
    // An empty seat list gives null, which EnterPlayer takes as a cart that cannot be boarded.
    const auto seat = std::ranges::max_element(
        cart.playerPoint, {}, [&](Ref<SceneObject> point) { return Distance(point->Position(), playerPosition); });
    return seat == cart.playerPoint.end() ? nullptr : *seat;
}

/// A rider is carried: no wall that the track passes may push them off the seat, and no old drag steer them.
void SetCarried(Ref<SceneObject> rider, bool isCarried) {
    if (const auto move = RecordOf<MoveComponent>(rider)) {
        // Motion is cleared on getting in and on getting out, so nothing from before or during the
        // ride carries on afterwards.
        move->direction = move->rigidbody->velocity = Vec3{0};
        move->rigidbody->isKinematic = isCarried;
    }
    if (const auto human = RecordOf<HumanComponent>(rider)) human->animator->SetBool("IsInCart", isCarried);
}

}  // namespace

Vec3 MinecartSystem::CheckActionAreaIsCurrentSide(const MinecartComponent& cart) {
    Ref<MinecartActionAreaComponent> nearest;
    float best = maxStationDistance;
    entityManager->Foreach<MinecartActionAreaGroup>([&](MinecartActionAreaGroup& group) {
        MinecartActionAreaComponent& area = *group.data1;
        if (!area.minecartComponent || area.minecartComponent->owner != cart.owner) return;
        // Each station of the cart is reset before one is chosen, so at most one is current
        // afterwards.
        area.isCurrentSide = false;
        area.canvas->SetAlpha(MinecartActionAreaCanvas::dimmedAlpha);
        const float distance = Distance(area.owner->transform->Position(), cart.owner->transform->Position());
        // Distances of 12 and 40 leave best at 12 in either order. A tie keeps the station visited
        // first, and one that is 1000 or more away is not chosen.
        if (distance >= best) return;
        best = distance;
        nearest = group.data1;
    });
    if (!nearest) return Vec3{0};
    nearest->isCurrentSide = true;
    nearest->canvas->SetAlpha(1);
    return nearest->owner->transform->Position();
}

Quat MinecartSystem::LookAlongRail(const MinecartComponent& cart) {
    const SplineFollower& follower = *cart.splineFollower;
    // The point looked at lies just inside the cart's own end. A cart parked at the end of the
    // spline looks at 0.99 and one at the start looks at 0.01, so both face down the track.
    const Vec3 ahead = follower.container->EvaluatePosition(follower.ElapsedTime() > 0.5f ? 0.99f : 0.01f);
    return LookRotation(ahead - cart.owner->transform->Position());
}

void MinecartSystem::StartMoveSplines(Ref<MinecartComponent> cart, bool isFarSide) {
    // The refusal is silent. A caller that depends on the run has to look at isMove afterwards, as
    // EnterPlayerIE does.
    if (!cart->isLiberation || cart->isMove) return;
    cart->isMove = true;
    cart->isInverse = isFarSide;
    PlaySE(Tuning().TrolleySoundClip, cart->owner->sceneObject);
}

void MinecartSystem::MoveIterator(Ref<MinecartComponent> cart, float deltaTime) {
    if (!cart->isMove) return;
    const float duration = cart->splineFollower->duration;
    // Arrival comes one frame after the timer has reached the duration, so the last position is
    // set before the run ends.
    if (cart->moveTimer >= duration) return Arrive(cart);

    cart->moveTimer += deltaTime;
    // With a duration of 3 and a moveTimer of 1, a forward run stands at 1 and an inverse run at
    // 2.
    cart->splineFollower->SetElapsedTime(cart->isInverse ? duration - cart->moveTimer : cart->moveTimer);
    // Only the height is held to that of the seat; the other two coordinates stay as they are.
    if (const Ref<SceneObject> rider = cart->enterPlayerObject; rider && rider->Parent() == cart->currentPlayerPoint)
        rider->SetLocalPosition(WithY(rider->LocalPosition(), cart->currentPlayerPoint->LocalPosition().y));
}

void MinecartSystem::Arrive(Ref<MinecartComponent> cart) {
    // The station is found from where the cart stands, not from the direction of the run. That
    // lets EnterPlayerIE use Arrive for a cart that never left, and the rider gets out where they
    // got in.
    const Vec3 station = CheckActionAreaIsCurrentSide(*cart);
    cart->splineFollower->Pause();
    cart->moveTimer = 0;
    cart->isMove = false;
    if (cart->enterPlayerObject) {
        // The rider is detached first, because the exit is a world position and HopIE sets local
        // ones.
        cart->enterPlayerObject->SetParent({});
        StartSequence(GettingOffPlayerIE(cart, station));
    }
    if (cart->HasLoad()) gameEvent->onPutMinecartDorpItems(cart);
}

void MinecartSystem::EnterPlayer(Ref<MinecartComponent> cart, Ref<SceneObject> player, bool isFarSide) {
    const Ref<SceneObject> seat = GetPlayerPoint(*cart, player->Position());
    // The station has taken control away already, so a cart without seats must hand it back.
    gameEvent->onChangePlayable(!seat);
    if (!seat) return;
    // The seat and the rider are stored before the routine starts, since it reads both from the
    // cart.
    cart->currentPlayerPoint = seat;
    cart->enterPlayerObject = player;
    SetCarried(player, true);
    player->SetParent(seat);
    StartSequence(EnterPlayerIE(cart, isFarSide));
}

Routine MinecartSystem::EnterPlayerIE(Ref<MinecartComponent> cart, bool isFarSide) {
    const Ref<SceneObject> rider = cart->enterPlayerObject;
    const Vec3 seat = cart->currentPlayerPoint->LocalPosition();
    co_await HopIE(rider, HopApex(seat, rider->LocalPosition(), seat.y), seat, LookAlongRail(*cart));
    gameEvent->onStartMoveMinecart(cart, isFarSide);
    // A stone that appeared on the rails during the hop must not leave the rider stuck in a parked cart.
    if (!cart->isMove) {
        Arrive(cart);
        co_return;
    }
    // CheckChangePlayable ignores the hop in, as the cart is not moving yet. Control that was
    // switched on during the hop is taken away here.
    gameEvent->onChangePlayable(false);
}

Routine MinecartSystem::GettingOffPlayerIE(Ref<MinecartComponent> cart, Vec3 exit) {
    const Ref<SceneObject> rider = cart->enterPlayerObject;
    const Vec3 seat = cart->currentPlayerPoint->Position();
    // The height difference is dropped, so the rider turns toward the exit without tilting.
    const Quat look = LookRotation(WithY(exit - cart->owner->transform->Position(), 0));
    rider->SetRotation(look);
    co_await HopIE(rider, HopApex(exit, seat, seat.y), exit, look);

    SetCarried(rider, false);
    if (const auto collector = RecordOf<NaturalResourceCollectorComponent>(rider)) collector->isCollecting = false;
    // Cleared after the hop and not on arrival, so the cart counts as occupied while the rider is
    // in the air and is not called away under them.
    cart->enterPlayerObject = cart->currentPlayerPoint = nullptr;
    gameEvent->onChangePlayable(true);
}

/// The two points are in the space of the rider's parent.
Routine MinecartSystem::HopIE(Ref<SceneObject> rider, Vec3 apex, Vec3 landing, Quat look) {
    const Ref<EaseDefinition> eases = Tuning().easeDefinition;
    co_await TweenSystem::Tween(hopSeconds, [=](float progress) {
        // Descent runs at twice the pace of the hop: halfway through, the curve is already read at
        // 1. With a descent of 0.5, the target lies midway between apex and landing, and the
        // target scale is 2.25.
        const float descent = eases->easeOut.Evaluate(2 * progress);
        const float pull = eases->easeInOut.Evaluate(progress);
        // Each step starts from where the rider is now and not from a stored start, so the path
        // also depends on the frame rate.
        rider->SetLocalPosition(Lerp(rider->LocalPosition(), Lerp(apex, landing, descent), pull));
        rider->SetRotation(Slerp(rider->Rotation(), look, pull));
        rider->SetLocalScale(Lerp(rider->LocalScale(), Vec3{Lerp(hopScale, 1.0f, descent)}, pull));
    });
    // The steps above only chase their targets, so the exact end values are set here.
    rider->SetLocalPosition(landing);
    rider->SetRotation(look);
    rider->SetLocalScale(Vec3{1});
}

/// Control stays off for the whole ride, even when the end of a camera visit or a closed panel switches it on.
void MinecartSystem::CheckChangePlayable(bool isPlayable) {
    // Switching control off raises this same event again with false, and this check ends the
    // recursion.
    if (!isPlayable) return;
    entityManager->Foreach<MinecartGroup>([this](MinecartGroup& group) {
        if (group.data1->enterPlayerObject && group.data1->isMove) StartSequence(ChangePlayableIE());
    });
}

Routine MinecartSystem::ChangePlayableIE() {
    gameEvent->onChangePlayable(false);
    co_return;
}

}  // namespace Velmora
