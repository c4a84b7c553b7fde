// A straight segment, set up for many tests against boxes and triangles: what every test needs is worked out once.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/mesh.h"

namespace Velmora {

struct Segment {
    /// What the tests give when the segment misses: above 1, the far end.
    static constexpr float missed = 2;

    Vec3 from{0}, way{0}, inverse{0};

    Segment() = default;
    Segment(Vec3 start, Vec3 end) : from(start), way(end - start) {
        for (int axis = 0; axis < 3; axis++) inverse[axis] = std::abs(way[axis]) < 1e-9f ? 0 : 1 / way[axis];
    }

    /// Where it enters the box, from 0 to `limit`, or `missed`.
    float EntryInto(const Bounds& box, float limit = 1) const {
        float enter = 0, leave = limit;
        for (int axis = 0; axis < 3; axis++) {
            if (inverse[axis] == 0) {
                if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return missed;
                continue;
            }
            float near = (box.min[axis] - from[axis]) * inverse[axis],
                  far = (box.max[axis] - from[axis]) * inverse[axis];
            if (near > far) std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
            if (enter > leave) return missed;
        }
        return enter;
    }

    /// Where it meets the triangle, from 0 to 1, or `missed`. Both faces count: what is seen from behind hides as well.
    float Crossing(Vec3 a, Vec3 b, Vec3 c) const {
        const Vec3 ab = b - a, ac = c - a, across = glm::cross(way, ac);
        const float determinant = glm::dot(ab, across);
        if (std::abs(determinant) < 1e-12f) return missed;
        const Vec3 start = from - a;
        const float u = glm::dot(start, across) / determinant;
        if (u < 0 || u > 1) return missed;
        const Vec3 up = glm::cross(start, ab);
        const float v = glm::dot(way, up) / determinant;
        if (v < 0 || u + v > 1) return missed;
        const float at = glm::dot(ac, up) / determinant;
        return at >= 0 && at <= 1 ? at : missed;
    }
};

}  // namespace Velmora
