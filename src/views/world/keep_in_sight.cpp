#include "views/world/keep_in_sight.h"

#include <algorithm>
#include <iterator>

#include "base/fields.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "views/world/body_sight.h"

namespace Velmora {
namespace {

/// The scene has one character to keep in sight, the player.
Ref<KeepInSight> enabledKeeper;

}  // namespace

Ref<Transform> KeepInSight::KeptBody() { return enabledKeeper ? enabledKeeper->body : nullptr; }

void KeepInSight::OnEnabled() { enabledKeeper = this; }

void KeepInSight::Describe(Fields& fields) {
    fields("body", body)("carried", carried)("alpha", alpha)("fadeTime", fadeTime)("returnTime", returnTime)("lead",
                                                                                                             lead);
}

const std::vector<MeshRenderer*>& KeepInSight::OrderedCarriedMeshes() {
    if (carried.Get() != orderedFor || carried->TreeSerial() != orderedAtSerial) {
        orderedCarried.clear();
        for (const Ref<MeshRenderer>& renderer : carriedMeshes.Of(*carried))
            if (renderer) orderedCarried.push_back(renderer.Get());
        std::ranges::sort(orderedCarried);
        orderedCarried.erase(std::ranges::unique(orderedCarried).begin(), orderedCarried.end());
        orderedFor = carried.Get();
        orderedAtSerial = carried->TreeSerial();
    }
    return orderedCarried;
}

void KeepInSight::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !body) return;
    // The body's own points and those around them, so that nothing thin slips between those around it.
    blockers.clear();
    for (const auto& [renderer, points] : BodySight::LinesTo(*body, *camera, lead).blockers)
        if (renderer) blockers.push_back(renderer.Get());
    std::ranges::sort(blockers);
    blockers.erase(std::ranges::unique(blockers).begin(), blockers.end());
    inTheWay.clear();
    const bool isStackInTheWay =
        carried && glm::dot(carried->Position() - body->Position(), camera->Self().Forward()) < 0;
    if (isStackInTheWay) {
        // A carried stack puts dozens of meshes in the way at once: every list here is kept in order, and merged.
        std::ranges::set_union(blockers, OrderedCarriedMeshes(), std::back_inserter(inTheWay));
    } else {
        std::swap(inTheWay, blockers);
    }

    // Time that stands still must not leave a building faded.
    const float span = (1 - alpha) * Time::UnscaledDeltaTime();
    const float out = span / std::max(fadeTime, 1e-3f), back = span / std::max(returnTime, 1e-3f);
    // What was faded and what is in the way, each in order, walked side by side into the next list.
    std::erase_if(faded, [](const Ref<MeshRenderer>& renderer) { return !renderer; });
    nextFaded.clear();
    auto wasFaded = faded.begin();
    auto isInTheWay = inTheWay.begin();
    while (wasFaded != faded.end() || isInTheWay != inTheWay.end()) {
        const bool takesFaded =
            wasFaded != faded.end() && (isInTheWay == inTheWay.end() || wasFaded->Get() <= *isInTheWay);
        MeshRenderer* renderer = takesFaded ? wasFaded->Get() : *isInTheWay;
        const bool isNowInTheWay = isInTheWay != inTheWay.end() && *isInTheWay == renderer;
        if (takesFaded) ++wasFaded;
        if (isNowInTheWay) ++isInTheWay;
        renderer->fade = isNowInTheWay ? std::max(alpha, renderer->fade - out) : std::min(1.0f, renderer->fade + back);
        if (renderer->fade < 1) nextFaded.emplace_back(renderer);
    }
    std::swap(faded, nextFaded);
}

void KeepInSight::OnDisabled() {
    if (enabledKeeper == this) enabledKeeper = nullptr;
    for (const Ref<MeshRenderer>& renderer : faded)
        if (renderer) renderer->fade = 1;
    faded.clear();
}

}  // namespace Velmora
