// Keyed changes to an object and those below it, and the events that go with them. content/animation/README.md
// describes how a clip is written.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "engine/animation/animation_track.h"
#include "engine/assets/asset.h"
#include "engine/assets/content_value.h"

namespace Velmora {

struct AnimationEvent {
    /// Seconds into the clip.
    float time = 0;
    std::string name;
    std::string text;

    void Describe(Fields& fields) { fields("time", time)("name", name)("text", text); }
};

/// For behaviours on an animator's own object that want its clips' events.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name, const std::string& text) = 0;
};

class AnimationClip : public Asset {
public:
    /// Seconds. When it is not authored, the time of the last key or event.
    float length = 0;
    bool loop = false;
    /// Makes every position, rotation and scale track relative to the rest pose.
    bool relative = false;
    std::vector<AnimationEvent> events;

    const std::vector<AnimationTrack>& Tracks() const { return tracks; }
    /// Poses `root` as the clip has it at `seconds`, without an animator and without events. There is no rest pose
    /// here, so relative tracks are left out.
    void Sample(Ref<SceneObject> root, float seconds) const;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    Named<ContentValue> authoredTracks;
    std::vector<AnimationTrack> tracks;
};

}  // namespace Velmora
