/*
 * Finds where the camera's gaze meets the plane at the site's height, and eases the prompt from
 * its authored offset, stored by `OnCreated`, toward a place beside that point.
 */
#include "views/world/prompt_placer.h"

#include <algorithm>

#include "base/fields.h"
#include "engine/render/camera.h"
#include "engine/time.h"

namespace Velmora {

void PromptPlacer::Describe(Fields& fields) {
    fields("reach", reach)("ahead", ahead)("aside", aside)("below", below)("northOf", northOf);
}

void PromptPlacer::OnCreated() { home = Self().LocalPosition(); }

void PromptPlacer::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || camera->Self().Forward().y >= 0) return;
    const Vec3 site = Self().Parent()->Position();
    const Vec3 eye = camera->Self().Position();
    const Vec3 gaze = camera->Self().Forward();
    // From 10 above the site with `gaze.y` at -0.5, the gaze runs 20 units. The guard above keeps
    // the divisor below zero.
    const Vec3 middle = eye + gaze * ((site.y - eye.y) / gaze.y);

    Vec3 wanted{0};
    if (Distance(site, middle) < reach) {
        constexpr float hysteresis = 0.3f;
        const float north = site.z - middle.z;
        // With `northOf` at 0.8, the prompt goes below once `north` passes 1.1, and returns above
        // at 0.5 or less.
        isBelow = below > 0 && north > northOf + (isBelow ? -hysteresis : hysteresis);
        wanted.x = std::clamp(site.x, middle.x - aside, middle.x + aside) - site.x;
        wanted.z = isBelow ? middle.z - below - site.z : std::max(0.0f, middle.z + ahead - site.z);
    } else {
        isBelow = false;
    }
    constexpr float briskness = 14;
    shift = Lerp(shift, wanted, briskness * Time::DeltaTime());
    Self().SetPosition(site + home + shift);
}

}  // namespace Velmora
