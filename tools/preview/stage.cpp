/*
 * Builds a small scene round one subject, runs it in steps of a sixtieth of a second and aims a
 * camera at it. The content must already hold the entries from OwnContent when a Stage is
 * constructed. The constructor places props and subject, applies the switches, runs a frame of no
 * length and only then sets the animators going. After that RunTo moves time on, Measure gathers
 * the room taken and Frame turns that room into a camera. Bounds have to be measured at yaw 0, as
 * the constructor leaves it, because Frame applies the turn itself.
 */
#include "stage.h"

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/input/screen.h"
#include "engine/platform/file_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process_profile.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

namespace Velmora::Preview {
namespace {

/// About as far as the game's camera stands, so that the perspective is the same.
constexpr float cameraDistance = 36;
// Height in pixels of the picture, whatever the canvas scale: at a scale of 0.5, SetCaption asks
// for a font size of 30.
constexpr float captionPixels = 15;

// Where there is a canvas, its space decides, so one that stands in the world is framed like any
// other object. A part of an interface without a canvas is known by its RectTransform.
bool IsScreenInterface(const SceneObject& object) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    return canvas ? canvas->space == CanvasSpace::Screen : static_cast<bool>(object.Get<RectTransform>());
}

/// The room that a behaviour takes in its object's space.
std::optional<Bounds> RoomOf(Ref<Behaviour> behaviour) {
    // What is switched off takes no room, or the picture would be framed round things that nobody
    // sees.
    if (!behaviour->IsActiveAndEnabled()) return {};
    if (const auto model = behaviour.As<MeshRenderer>(); model && model->mesh) return model->mesh->LocalBounds();
    if (const auto quad = behaviour.As<SpriteRenderer>())
        return Bounds{{-quad->size / 2.0f, 0}, {quad->size / 2.0f, 0}};
    // The particles themselves are not measured: a playing effect counts as a fixed box, 4 units
    // wide and deep and 2 high, standing on its origin.
    if (const auto effect = behaviour.As<ParticleSystem>(); effect && effect->IsPlaying())
        return Bounds{{-2, 0, -2}, {2, 2, 2}};
    if (const auto rect = behaviour.As<RectTransform>())
        return Bounds{{rect->LocalRect().min, 0}, {rect->LocalRect().max, 0}};
    return {};
}

}  // namespace

// A bare mesh has no template, so the first test also guards the dereference, and a mesh never
// fills the screen.
bool Subject::FillsScreen() const {
    return objectTemplate && (IsScreenInterface(*objectTemplate) || objectTemplate->GetInChildren<Camera>());
}

ContentFile Stage::OwnContent(const Options& options) {
    // "none" only makes the ground inactive. The object must still exist, since the constructor
    // and Frame look it up and use it, and its colour field needs a real colour.
    const bool hasGround = options.ground != "none";
    return {"preview.json", fmt::format(R"({{
        "PreviewCanvas": {{"RectTransform": {{}}, "Canvas": {{}}}},
        "PreviewProps": {{"children": {{
            "Camera": {{"Camera": {{}}}},
            "Ground": {{"active": {}, "MeshRenderer": {{"castShadows": false, "color": "{}", "mesh": {{"pieces": [
                {{"plane": 122, "sides": 61, "jitter": 0.035}}]}}}}}},
            "Caption": {{"RectTransform": {{}}, "Canvas": {{"sortingOrder": 30000}}, "children": {{
                "Text": {{"RectTransform": {{}}, "Text": {{"align": "Bottom", "outline": 0.12, "richText": false}}}}}}}}
        }}}}}})",
                                        hasGround, hasGround ? options.ground : "#FFFFFF")};
}

// The stage keeps a reference to `options`, which must outlive it. The engine is given the
// addresses of the clock and the random source, so these are declared before it in the class and
// are destroyed after it.
Stage::Stage(Content& content, const Subject& subject, const Options& options, Vec2Int size)
    : options(options),
      engine({&clock, &random, &NativeFileSystem(), std::filesystem::temp_directory_path() / "velmora-preview"},
             content),
      fillsScreen(subject.FillsScreen()) {
    Screen::SetSize(size);
    Scenes::SetActive(Scenes::Create("Preview"));
    props = Instantiate(Assets::FindTemplate("PreviewProps"));
    // A subject with its own camera is seen through that one, without the preview's ground in its
    // view. An interface without a camera keeps both behind it.
    if (subject.objectTemplate && subject.objectTemplate->GetInChildren<Camera>()) {
        props->Find("Camera")->SetActive(false);
        props->Find("Ground")->SetActive(false);
    }
    turntable = SceneObject::Create("Turntable");
    shown = Spawn(subject);
    shown->SetActive(true);
    if (!options.profile.empty()) {
        const auto profile = Assets::Find<PostProcessProfile>(options.profile);
        if (!profile) throw std::runtime_error("There is no profile " + options.profile);
        props->Add<PostProcessVolume>()->profile = profile;
    }
    // A first framing, 12 units each way round the origin, which stands for full-screen subjects
    // and for those where nothing could be measured.
    Frame({Vec3{-6}, Vec3{6}}, 0);
    for (const std::string& name : options.switchedOn) Switch(name, true);
    for (const std::string& name : options.switchedOff) Switch(name, false);
    engine.RunFrame(0);
    Animate();
}

// Gives back the object that switches and animators are looked up on. For a mesh this is the
// turntable itself; a template becomes its child, so that it turns with the yaw and Measure finds
// it.
Ref<SceneObject> Stage::Spawn(const Subject& subject) {
    if (subject.mesh) {
        turntable->Add<MeshRenderer>()->mesh = subject.mesh;
        return turntable;
    }
    // A part of a screen interface without a canvas gets one as its parent, in place of the
    // turntable.
    const bool needsCanvas = IsScreenInterface(*subject.objectTemplate) && !subject.objectTemplate->Get<Canvas>();
    return Instantiate(subject.objectTemplate,
                       needsCanvas ? Instantiate(Assets::FindTemplate("PreviewCanvas")) : turntable);
}

// In "Body/Arm" the part before the slash is looked for among the descendants and the rest from
// there, which tells apart children of the same name. A name that is not found only logs a
// warning, and the picture is still drawn.
void Stage::Switch(const std::string& name, bool active) const {
    const size_t slash = name.find('/');
    Ref<SceneObject> object = shown->FindDescendant(name.substr(0, slash));
    if (object && slash != std::string::npos) object = object->Find(name.substr(slash + 1));
    if (object)
        object->SetActive(active);
    else
        Log::Warning("{} has no child {}", shown->name, name);
}

void Stage::Animate() const {
    const std::vector<Ref<Animator>> animators = shown->GetAllInChildren<Animator>();
    for (const std::string& parameter : options.parameters) {
        // "Speed=1.5" sets a number and "Jump" fires a trigger, on every animator under the
        // subject. Text after the sign that is no number makes std::stof throw, which ends the
        // run.
        const size_t equals = parameter.find('=');
        for (Ref<Animator> animator : animators) {
            if (equals == std::string::npos)
                animator->SetTrigger(parameter);
            else
                animator->SetFloat(parameter.substr(0, equals), std::stof(parameter.substr(equals + 1)));
        }
    }
    for (const std::string& state : options.states) {
        // Warns only when not one of the animators has the state, as a subject may hold several
        // with different states.
        if (std::ranges::none_of(animators, [&](Ref<Animator> animator) { return animator->HasState(state); }))
            Log::Warning("{} has no state {}", shown->name, state);
        for (Ref<Animator> animator : animators) animator->Play(state, Animator::anyLayer, 0.0f);
    }
    // Starts an effect on the subject's own root only; those on its children are left as they are.
    if (const auto effect = shown->Get<ParticleSystem>(); effect && !effect->IsPlaying()) effect->Play();
}

// `seconds` counts from the start, not from the last call: RunTo(0.5) runs 30 frames and RunTo(2)
// then 90 more, while an earlier time runs none. The frame of no length comes first so that a new
// framing takes effect even when no time is to pass.
void Stage::RunTo(float seconds) {
    engine.RunFrame(0);
    for (; frames < RoundToInt(seconds * 60); frames++) engine.RunFrame(1.0f / 60);
}

// Only ever widens, so calls at several moments add up to one box that holds them all. It leaves
// `bounds` empty when nothing has shown yet.
void Stage::Measure(std::optional<Bounds>& bounds) const {
    if (fillsScreen) return;
    for (Ref<Behaviour> behaviour : turntable->GetAllInChildren<Behaviour>()) {
        const std::optional<Bounds> room = RoomOf(behaviour);
        if (!room) continue;
        const Bounds placed = room->Transformed(behaviour->Self().WorldMatrix());
        bounds = bounds ? Bounds{glm::min(bounds->min, placed.min), glm::max(bounds->max, placed.max)} : placed;
    }
}

void Stage::Frame(const Bounds& bounds, float yaw) {
    const Quat turn = AngleAxis(yaw, Axis::up), look = Euler({options.pitch, 0, 0});
    turntable->SetRotation(turn);
    const Vec2 screen{Screen::Size()};
    // The box is turned with the subject and then seen along the camera's axes, so x and y are its
    // width and height in the picture.
    const Vec3 seen = bounds.Transformed(glm::mat4_cast(glm::conjugate(look) * turn)).Size();
    // The width is converted to the height that it needs: 3 wide and 2 high takes 3 in a square
    // picture, but 5.3 in one of 540x960. A fifth is added as a margin, and the 0.2 keeps an empty
    // box from giving a view of no height.
    const float fitted = std::max({seen.y, seen.x * screen.y / screen.x, 0.2f}) * 1.2f;
    const float height = options.across > 0 ? options.across * screen.y / screen.x : fitted;
    // Up to a height of 24 the distance stays at 36 and only the angle changes; a height of 40
    // moves the camera back to 60, which keeps the perspective from growing too strong.
    const float distance = std::max(cameraDistance, height * 1.5f);

    const Ref<Camera> camera = props->Find("Camera")->Get<Camera>();
    // The angle that shows `height` at that distance: 3.6 units at 36 away give about 5.7 degrees.
    camera->fieldOfView = 2 * std::atan(height / 2 / distance) * radiansToDegrees;
    camera->farClip = distance * 5;
    camera->Self().SetRotation(look);
    // The turntable turns about the origin, so the centre of the box moves with it and has to be
    // turned too.
    camera->Self().SetPosition(turn * bounds.Center() - look * Axis::forward * distance);
    // What is meant to be sunk a little stays sunk; a tile or a pit shows whole.
    const bool isBelowGround = !fillsScreen && bounds.min.y < -bounds.max.y * 0.5f;
    // Bounds from -0.2 to 2 leave the ground at 0, while -1 to 0.5 lowers it to -1. The extra
    // 0.005 keeps it from flickering through faces that lie at the same height.
    props->Find("Ground")->SetPosition({0, (isBelowGround ? bounds.min.y : 0) - 0.005f, 0});
}

void Stage::SetCaption(const std::string& caption) {
    const Ref<Text> text = props->GetInChildren<Text>();
    text->fontSize = captionPixels / Canvas::ScaleFactor();
    text->SetText(caption);
    // Lets the new text take effect before the next draw, with no time passing, so the pose stays
    // that of the moment asked for.
    engine.RunFrame(0);
}

}  // namespace Velmora::Preview
