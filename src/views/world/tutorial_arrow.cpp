#include "views/world/tutorial_arrow.h"

#include <algorithm>
#include <optional>

#include "base/fields.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_module.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time.h"
#include "model/game_constants.h"

namespace Velmora {
namespace {

/// Each chevron grows a step ahead of the player, since it is drawn over him, and shrinks into the end.
constexpr float clearOfFeet = 0.9f;
/// How far short of its target a way that cannot reach it may end for the trail still to run into the target.
constexpr float intoTarget = 2;
/// How far past the middle of the pad that it leads to the trail runs.
constexpr float acrossPad = 0.7f;
/// How much further from what it bends around the trail keeps than the way does.
constexpr float bendMargin = 0.45f;
/// A chevron faces along the trail over this much of it on each side, so that it swings smoothly round a bend.
constexpr float chevronLook = 0.3f;
constexpr int stepsInBend = 6;

/// Into `rounded`, the corners with each bend replaced by a curve that cuts it by up to `radius` on each side. This
/// runs in every frame that the player walks, so it fills the room of an earlier rounding rather than taking its own.
void RoundCorners(const std::vector<Vec3>& corners, float radius, std::vector<Vec3>& rounded) {
    if (corners.size() < 3) {
        rounded.assign(corners.begin(), corners.end());
        return;
    }
    rounded.assign(1, corners.front());
    for (size_t index = 1; index + 1 < corners.size(); ++index) {
        const Vec3 before = corners[index - 1], corner = corners[index], after = corners[index + 1];
        const float cut = std::min({radius, Distance(before, corner) / 2, Distance(corner, after) / 2});
        const Vec3 enter = corner + Normalized(before - corner) * cut;
        const Vec3 leave = corner + Normalized(after - corner) * cut;
        for (int step = 0; step <= stepsInBend; ++step) {
            const float t = static_cast<float>(step) / stepsInBend;
            rounded.push_back((1 - t) * (1 - t) * enter + 2 * (1 - t) * t * corner + t * t * leave);
        }
    }
    rounded.push_back(corners.back());
    // A bend as long as its neighbours leaves points on top of each other, which give the ribbon no direction.
    size_t apart = 1;
    for (size_t index = 1; index < rounded.size(); ++index)
        if (Distance(rounded[apart - 1], rounded[index]) >= 0.01f) rounded[apart++] = rounded[index];
    rounded.resize(apart);
}

/// The way keeps only a hair's breadth from what it bends around, and the player is broader than that: each bend is
/// moved out, away from the corner that it turns about, while it stays on the walkable ground.
std::vector<Vec3> WidenBends(std::vector<Vec3> corners, float margin) {
    for (size_t index = 1; index + 1 < corners.size(); ++index) {
        const Vec3 corner = corners[index];
        const Vec3 inward = Normalized(corners[index - 1] - corner) + Normalized(corners[index + 1] - corner);
        if (Length(WithY(inward, 0)) < 0.01f) continue;
        const Vec3 moved = corner - Normalized(WithY(inward, 0)) * margin;
        const std::optional<Vec3> ground = Navigation::SamplePosition(moved, 0.05f);
        if (ground && Distance(WithY(*ground, 0), WithY(moved, 0)) < 0.01f) corners[index] = WithY(moved, corner.y);
    }
    return corners;
}

/// Whether a wall stands between two points of the ground, at a walker's middle.
bool IsWallBetween(Vec3 from, Vec3 to) {
    const Vec3 lift{0, 1, 0};
    const std::optional<RaycastHit> hit = Physics::Linecast(from + lift, to + lift, allLayers, QueryTriggers::Ignore);
    return hit && hit->collider->Self().tag == Tags::wall;
}

}  // namespace

void TutorialArrow::OnCreated() {
    initialColorAlpha = mr->color.a;
    if (mr->mesh) {
        const Bounds bounds = mr->mesh->LocalBounds();
        ribbonWidth = bounds.Size().x * Self().LocalScale().x;
        ribbonHeight = bounds.Center().y * Self().LocalScale().y;
    }
    // The ribbon is laid out where it lies, so its object stays where the world's origin is.
    Self().SetPosition(Vec3{0});
    Self().SetRotation(noRotation);
    Self().SetLocalScale(Vec3{1});
    ribbon = std::make_shared<Mesh>();
    mr->mesh = ribbon.get();
    if (chevronTemplate)
        for (int index = 0; index < maxChevrons; ++index)
            chevrons.push_back(Instantiate(chevronTemplate, GetSceneObject()));
    StopAiming();
}

void TutorialArrow::SetLanding(Ref<Transform> newLanding) {
    landing = newLanding;
    route.clear();
}

void TutorialArrow::StartAiming(Ref<Transform> newOrigin, Ref<Transform> newTarget) {
    Self().SetActive(true);
    origin = newOrigin;
    target = newTarget;
    landing = nullptr;
    route.clear();
    BeVisible();
}

void TutorialArrow::StopAiming() {
    // The stop is asked every frame while a target is inactive, and a fade that restarted would never end.
    if (!target && corVisible.IsRunning()) return;
    target = nullptr;
    BeInvisible([this] { Self().SetActive(false); });
}

void TutorialArrow::BeVisible() {
    if (!Self().IsActiveInHierarchy() || isForceInvisble) return;
    corVisible.Stop();
    if (mr->color.a < initialColorAlpha) corVisible = StartRoutine(FadeIE(true, {}));
}

void TutorialArrow::BeInvisible(std::function<void()> onFinished) {
    if (!Self().IsActiveInHierarchy()) return;
    corVisible.Stop();
    if (mr->color.a >= 0.01f) corVisible = StartRoutine(FadeIE(false, std::move(onFinished)));
}

Routine TutorialArrow::FadeIE(bool isIn, std::function<void()> onFinished) {
    const float from = isIn ? 0 : initialColorAlpha;
    const float to = initialColorAlpha - from;
    for (float time = 0; time < TRANSITION_DURATION; time += Time::DeltaTime()) {
        mr->color.a = Lerp(from, to, time / TRANSITION_DURATION);
        co_await NextFrame();
    }
    mr->color.a = to;
    if (onFinished) onFinished();
}

float TutorialArrow::TrailLength() const { return trailDistances.empty() ? 0 : trailDistances.back(); }

Vec3 TutorialArrow::TrailPoint(float distance) const {
    if (trail.empty()) return Vec3{0};
    const auto after = std::ranges::upper_bound(trailDistances, distance);
    if (after == trailDistances.begin()) return trail.front();
    if (after == trailDistances.end()) return trail.back();
    const auto index = static_cast<size_t>(after - trailDistances.begin());
    const float span = trailDistances[index] - trailDistances[index - 1];
    return Lerp(trail[index - 1], trail[index], span > 0 ? (distance - trailDistances[index - 1]) / span : 0);
}

void TutorialArrow::LateUpdate() {
    if (origin && target) Aim();
    PlaceChevrons();
}

void TutorialArrow::Aim() {
    sinceRoute += Time::DeltaTime();
    const Vec3 from = origin->Position(), to = (landing ? landing : target)->Position();
    // A search costs much on a large floor, and one that the memo answers little: a way that the quest guide has just
    // found from where he stands is taken at once, and while he walks along the way there is no need for another.
    const bool isKnown = from != routeFrom && ways.Knows(from, to);
    if (route.empty() || sinceRoute >= ROUTE_SECONDS || Distance(to, routeTo) > 0.05f || isKnown ||
        (Distance(from, keptFrom) > ROUTE_MOVE && !KeepsToRoute(from)))
        FindRoute();
    // Between two searches the trail's tail keeps to the player's feet.
    corners.assign(route.begin(), route.end());
    corners.front() = WithY(from, corners.front().y);
    // The trail is rounded, and the ribbon meshed, anew only when they have moved, which they do not while the player
    // stands still.
    if (corners == cornersLaid && cornerRadius == radiusLaid) return;
    std::swap(corners, cornersLaid);
    radiusLaid = cornerRadius;
    RoundCorners(cornersLaid, cornerRadius, rounded);
    if (rounded == trail) return;
    std::swap(trail, rounded);
    trailDistances.assign(1, 0);
    for (size_t index = 1; index < trail.size(); ++index)
        trailDistances.push_back(trailDistances.back() + Distance(trail[index - 1], trail[index]));
    LayRibbon();
}

void TutorialArrow::FindRoute() {
    routeFrom = keptFrom = origin->Position();
    routeTo = (landing ? landing : target)->Position();
    routeGround = Engine::Get<NavigationModule>().Mesh().Version();
    sinceRoute = 0;
    const NavPath& path = ways.Path(routeFrom, routeTo);
    // Off the walkable ground, as in a scene without a floor, the way is straight.
    if (path.status == NavPathStatus::Invalid || path.corners.size() < 2) {
        route = {routeFrom, routeTo};
        return;
    }
    route = WidenBends(path.corners, bendMargin);
    // A stone stands in the way of its own way, which ends beside it: the last step goes into what it points at.
    if (path.status == NavPathStatus::Partial && Distance(WithY(route.back(), 0), WithY(routeTo, 0)) <= intoTarget &&
        !IsWallBetween(route.back(), routeTo))
        route.push_back(WithY(routeTo, route.back().y));
    // A pad is stepped onto, not up to: the trail runs on across its middle, so that where it ends he stands on it.
    if (path.status == NavPathStatus::Complete && route.size() >= 2) {
        const Vec3 across = Normalized(WithY(route.back() - route[route.size() - 2], 0));
        const Vec3 beyond = route.back() + across * acrossPad;
        if (const std::optional<Vec3> ground = Navigation::SamplePosition(beyond, 0.05f))
            route.push_back(WithY(*ground, route.back().y));
    }
}

bool TutorialArrow::KeepsToRoute(Vec3 from) {
    const NavMesh& mesh = Engine::Get<NavigationModule>().Mesh();
    if (route.size() < 2 || mesh.Version() != routeGround) return false;
    const std::optional<NavPoint> feet = mesh.Nearest(from, NavMesh::pathReach);
    if (!feet || !mesh.IsInSight(*feet, route[1])) return false;
    if (route.size() > 2 && mesh.IsInSight(*feet, route[2])) return false;
    keptFrom = from;
    return true;
}

void TutorialArrow::LayRibbon() { ribbon->SetGeometry(ribbonMesher.Lay(trail, ribbonWidth, ribbonHeight)); }

void TutorialArrow::PlaceChevrons() {
    const float length = TrailLength();
    const float end = std::min(length, chevronSpacing * static_cast<float>(maxChevrons));
    marched = std::fmod(marched + chevronSpeed * Time::DeltaTime(), chevronSpacing);
    // Counted back from the end, so that they keep their places on the ground while the player walks along them.
    float along = std::fmod(length - (chevronSpacing - marched), chevronSpacing);
    if (along < 0) along += chevronSpacing;
    for (const Ref<MeshRenderer>& chevron : chevrons) {
        const float size = Clamp01(std::min(along - clearOfFeet, end - along));
        chevron->SetEnabled(size > 0);
        chevron->color.a = mr->color.a / initialColorAlpha;
        if (size > 0) {
            const Vec3 way = TrailPoint(along + chevronLook) - TrailPoint(along - chevronLook);
            chevron->Self().SetLocalPosition(TrailPoint(along));
            chevron->Self().SetLocalRotation(LookRotation(WithY(way, 0)));
            chevron->Self().SetLocalScale(Vec3{size});
        }
        along += chevronSpacing;
    }
}

void TutorialArrow::Describe(Fields& fields) {
    fields("mr", mr)("chevronTemplate", chevronTemplate)("maxChevrons", maxChevrons);
    fields("chevronSpacing", chevronSpacing)("chevronSpeed", chevronSpeed)("cornerRadius", cornerRadius);
}

}  // namespace Velmora
