// Blocks the ground under a box for as long as it is active and enabled. A turned box blocks the rectangle around it.
#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class NavObstacle : public Behaviour {
public:
    /// In the object's own space. Read when the obstacle is enabled or moved.
    Vec3 center{0};
    Vec3 size{1};

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override { MarkChanged(); }
    void OnDisabled() override;

private:
    friend class NavigationModule;

    void OnPoseChanged() override { MarkChanged(); }
    void MarkChanged();
    void Place();

    NavBlocker blocker = NavBlocker::None;
    bool isChanged = false;
};

}  // namespace Velmora
