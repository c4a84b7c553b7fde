// The guide arrow on the ground: a ribbon laid along the walkable way from the player to a quest's target, with
// chevrons that march along it. It bends around whatever stands in the way rather than crossing it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "views/world/ribbon_mesher.h"
#include "views/world/way_memo.h"

namespace Velmora {

class MeshRenderer;

class TutorialArrow final : public Behaviour {
public:
    static constexpr float TRANSITION_DURATION = 0.5f;
    /// How often the way is looked for again; sooner when the player has moved this far and the way found no longer
    /// holds from where he stands, or when the way from there is already known.
    static constexpr float ROUTE_SECONDS = 0.25f;
    static constexpr float ROUTE_MOVE = 0.5f;

    /// The look of a straight piece of the ribbon, one unit long along +z from its tail: the ribbon takes its width,
    /// height and colour. Its alpha is the arrow's visibility.
    Ref<MeshRenderer> mr;
    /// Copied up to `maxChevrons` times, to stand along the nearest part of the way.
    Ref<MeshRenderer> chevronTemplate;
    int maxChevrons = 20;
    float chevronSpacing = 1.3f;
    /// Units a second.
    float chevronSpeed = 2.2f;
    /// How widely the ribbon rounds a corner of the way.
    float cornerRadius = 0.8f;

    Ref<Transform> Target() const { return target; }
    Ref<Transform> Origin() const { return origin; }
    /// The trail ends here rather than at the target: the pad that one steps on to reach it. Null ends it at the
    /// target. A new aim forgets it.
    void SetLanding(Ref<Transform> landing);
    void StartAiming(Ref<Transform> origin, Ref<Transform> target);
    void StopAiming();
    void SetForceBeInvisible(bool isForced) { isForceInvisble = isForced; }
    void BeVisible();
    /// The callback runs only when there was something to fade.
    void BeInvisible(std::function<void()> onFinished);

    /// The points of the ribbon on the ground, from the player to where it ends, its corners rounded. Empty until it
    /// is first aimed.
    const std::vector<Vec3>& Trail() const { return trail; }
    float TrailLength() const;
    /// The point of the trail this far along it from the player, clamped to its ends.
    Vec3 TrailPoint(float distance) const;
    Vec3 TrailEnd() const { return trail.empty() ? Vec3{0} : trail.back(); }
    /// The ways from the player that are known. The quest guide weighs the walks to the stones by them, the one that
    /// it leads to among them, and so it often finds the arrow's way as he stands at the time.
    WayMemo& Ways() { return ways; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void LateUpdate() override;
    void Aim();
    void FindRoute();
    /// Whether the way found still holds from here: the ground is as it was, and he can walk straight to its next
    /// corner but not yet to the one after it, where a new search would go.
    bool KeepsToRoute(Vec3 from);
    void LayRibbon();
    void PlaceChevrons();
    Routine FadeIE(bool isIn, std::function<void()> onFinished);

    Ref<Transform> origin;
    Ref<Transform> target;
    Ref<Transform> landing;
    /// The corners of the way as last found, where its ends stood then and the version of the ground it was found on.
    std::vector<Vec3> route;
    Vec3 routeFrom{0}, routeTo{0};
    int routeGround = -1;
    /// Where he stood when the way was last found to hold.
    Vec3 keptFrom{0};
    float sinceRoute = 0;
    /// The way is looked for again and again while the player stands still, and it changes only with the ground.
    WayMemo ways;
    /// The route with its tail at the player's feet: as now, and as the trail was last rounded from.
    std::vector<Vec3> corners, cornersLaid;
    float radiusLaid = 0;
    /// The trail, and the room in which it is rounded anew.
    std::vector<Vec3> trail, rounded;
    std::vector<float> trailDistances;
    std::shared_ptr<Mesh> ribbon;
    RibbonMesher ribbonMesher;
    float ribbonWidth = 0.34f, ribbonHeight = 0.1f;
    std::vector<Ref<MeshRenderer>> chevrons;
    float initialColorAlpha = 1;
    float marched = 0;
    bool isForceInvisble = false;
    Routine corVisible;
};

}  // namespace Velmora
