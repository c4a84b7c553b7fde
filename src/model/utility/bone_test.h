// A development aid: this object's pose in the space of a bone, as it was at first and as it is now.
#pragma once

#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class BoneTest : public Behaviour {
public:
    Ref<Transform> bone;
    Mat4 bindPose{1};
    Mat4 pose{1};

    void Describe(Fields& fields) override { fields("bone", bone); }

private:
    void OnCreated() override { bindPose = PoseInBone(); }
    void Update() override { pose = PoseInBone(); }
    Mat4 PoseInBone() const { return glm::inverse(bone->WorldMatrix()) * Self().WorldMatrix(); }
};

}  // namespace Velmora
