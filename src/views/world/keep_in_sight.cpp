#include "views/world/keep_in_sight.h"

#include <algorithm>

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

void KeepInSight::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !body) return;
    inTheWay.clear();
    // The body's own points and those around them, so that nothing thin slips between those around it.
    for (const auto& [renderer, points] : BodySight::LinesTo(*body, *camera, lead).blockers)
        if (renderer) inTheWay.push_back(renderer.Get());
    if (carried) {
        const Vec3 ahead = camera->Self().Forward();
        if (glm::dot(carried->Position() - body->Position(), ahead) < 0)
            for (const Ref<MeshRenderer>& renderer : carriedMeshes.Of(*carried))
                if (renderer) inTheWay.push_back(renderer.Get());
    }
    // A carried stack puts dozens of meshes on both lists, so each is looked up in order rather than searched.
    std::ranges::sort(inTheWay);
    inTheWay.erase(std::ranges::unique(inTheWay).begin(), inTheWay.end());
    fadedBefore.clear();
    for (const Ref<MeshRenderer>& renderer : faded) fadedBefore.push_back(renderer.Get());
    std::ranges::sort(fadedBefore);
    for (MeshRenderer* renderer : inTheWay)
        if (!std::ranges::binary_search(fadedBefore, renderer)) faded.emplace_back(renderer);

    // Time that stands still must not leave a building faded.
    const float span = (1 - alpha) * Time::UnscaledDeltaTime();
    const float out = span / std::max(fadeTime, 1e-3f), back = span / std::max(returnTime, 1e-3f);
    std::erase_if(faded, [&](const Ref<MeshRenderer>& renderer) {
        if (!renderer) return true;
        const bool isInTheWay = std::ranges::binary_search(inTheWay, renderer.Get());
        renderer->fade = isInTheWay ? std::max(alpha, renderer->fade - out) : std::min(1.0f, renderer->fade + back);
        return renderer->fade >= 1;
    });
}

void KeepInSight::OnDisabled() {
    if (enabledKeeper == this) enabledKeeper = nullptr;
    for (const Ref<MeshRenderer>& renderer : faded)
        if (renderer) renderer->fade = 1;
    faded.clear();
}

}  // namespace Velmora
