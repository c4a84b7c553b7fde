// One mesh or template in an engine of its own, with a camera, a ground and a caption.
#pragma once

#include <optional>

#include "engine/assets/content.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "options.h"

namespace Velmora::Preview {

struct Subject {
    std::string name;
    /// One of the two.
    Ref<SceneObject> objectTemplate;
    Ref<Mesh> mesh;

    /// An interface, or a scene with its own camera: either is shown as it is, over the whole screen.
    bool FillsScreen() const;
};

class Stage {
public:
    /// The entries that a stage needs in the content.
    static ContentFile OwnContent(const Options& options);

    Stage(Content& content, const Subject& subject, const Options& options, Vec2Int size);

    /// Runs frames up to that many seconds from the start.
    void RunTo(float seconds);
    /// Widens `bounds` to what shows now.
    void Measure(std::optional<Bounds>& bounds) const;
    /// Turns the subject, aims the camera at its unturned bounds and lays the ground.
    void Frame(const Bounds& bounds, float yaw);
    void SetCaption(const std::string& caption);

private:
    Ref<SceneObject> Spawn(const Subject& subject);
    void Switch(const std::string& name, bool active) const;
    void Animate() const;

    const Options& options;
    ManualClock clock;
    SeededRandom random{1};
    Engine engine;
    Ref<SceneObject> props, turntable, shown;
    bool fillsScreen;
    int frames = 0;
};

}  // namespace Velmora::Preview
