// A smooth open curve through knots in its object's own space. Places on it run from 0 to 1, evenly by distance.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class SplineContainer : public Behaviour {
public:
    const std::vector<Vec3>& Knots() const { return knots; }
    void Clear();
    void AddKnot(Vec3 localPosition);

    /// In the world, clamped to the ends. Without knots, the object's position.
    Vec3 EvaluatePosition(float progress) const;
    /// The unit direction of travel in the world; zero with fewer than two knots.
    Vec3 EvaluateTangent(float progress) const;

    void Describe(Fields& fields) override;

private:
    Vec3 LocalPoint(float knotIndex) const;
    float KnotIndexAt(float progress) const;

    std::vector<Vec3> knots;
    /// The distance from the start at even steps between knots; measured when first needed.
    mutable std::vector<float> distances;
};

}  // namespace Velmora
