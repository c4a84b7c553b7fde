/*
 * Checks that the panels, canvases and templates of the interface are set up as their views need
 * them, working from authored data without playing any animation. CheckPanels takes any object
 * tree: it compares hide clips with the delay after which a panel is switched off, and reads the
 * first pose of animators that have the show flag. CheckInterface runs it on the scene and adds
 * tests for touches, layouts and the guide arrow. Optional objects that are unset are passed over,
 * while a missing guide arrow is reported.
 */
#include <algorithm>

#include "app/rules/rule_checks.h"
#include "app/rules/templates.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "model/resources_data.h"
#include "views/hud/pop_up_canvas.h"
#include "views/hud/quest_canvas.h"
#include "views/menus/mission_panel.h"
#include "views/menus/upgrade_canvas.h"
#include "views/panel_switch.h"
#include "views/world/tutorial_arrow.h"

namespace Velmora {
namespace {

/// The flag by which every panel is shown and hidden.
constexpr const char* showFlag = "boo_show";
// One slack for three kinds of value: a group's alpha, clip times in seconds and mesh bounds.
constexpr float tolerance = 0.01f;
/// What a modal panel lies on.
constexpr const char* modalBlocker = "Blocker";

/// The clip that a layer starts with.
const AnimationClip* StartClip(const AnimatorLayer& layer) {
    // A layer without states has no clip. For a start state with several motions, the first one
    // stands for the pose.
    if (layer.states.empty()) return nullptr;
    const AnimatorState& start = layer.states.at(layer.startIndex).second;
    return start.motions.empty() ? start.ownClip.get() : start.motions.front().clip.Get();
}

/// Whether the animator's first pose hides its object: fades the `CanvasGroup` beside it out, or switches off every
/// child.
bool StartsHidden(const Animator& animator) {
    const SceneObject& panel = animator.Self();
    const AnimationClip* clip = StartClip(animator.controller->Layers().front());
    const std::vector<AnimationTrack> none;
    const std::vector<AnimationTrack>& tracks = clip ? clip->Tracks() : none;
    const Ref<CanvasGroup> group = panel.Get<CanvasGroup>();
    if (group) {
        // Begins with the authored alpha, which stands if the clip has no fade track. A group
        // authored at 1 counts as hidden if its track gives 0 at time 0. One that stays visible
        // can still pass by the children's test below.
        float alpha = group->alpha;
        const PropertyPath fade{.kind = PropertyPath::Kind::Field, .behaviour = "CanvasGroup", .field = "alpha"};
        for (const AnimationTrack& track : tracks)
            if (track.property == fade) alpha = track.Apply(0, Vec4{alpha}, Vec4{group->alpha}, false).x;
        if (alpha <= tolerance) return true;
    }
    // A child needs an Active track under its own name whose value at time 0 is below 0.5. Being
    // authored inactive does not count here.
    const auto isSwitchedOff = [&](const SceneObject* child) {
        return std::ranges::any_of(tracks, [&](const AnimationTrack& track) {
            return track.property.kind == PropertyPath::Kind::Active && track.property.object == child->name &&
                   track.Apply(0, Vec4{1}, Vec4{1}, true).x < 0.5f;
        });
    };
    // The count is tested because all_of is true for an empty list, which would make a panel
    // without children look hidden.
    return panel.ChildCount() > 0 && std::ranges::all_of(panel.Children(), isSwitchedOff);
}

/// Whether a touch would stop anywhere at or below the object.
bool CatchesTouches(const SceneObject& object) {
    // A group that lets touches through settles it for the whole branch, so neither its widgets
    // nor its children are looked at.
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && !group->blocksRaycasts) return false;
    for (const Ref<Widget>& widget : object.GetAll<Widget>())
        if (widget->IsEnabled() && widget->CatchesTouches()) return true;
    return std::ranges::any_of(object.Children(), [](const SceneObject* child) { return CatchesTouches(*child); });
}

// An unset object passes without a finding.
void RequireNoTouches(Ref<SceneObject> object, const char* what, const Findings& findings) {
    if (object) findings.Require(!CatchesTouches(*object), "{} \"{}\" must catch no touches", what, object->name);
}

/// Showing an upgrade row puts it and the cover last among their siblings, which would move them in a layout.
void RequireOutsideLayout(Ref<SceneObject> object, const Findings& findings) {
    if (!object) return;
    const Ref<RectTransform> rect = object->Get<RectTransform>();
    findings.Require(!rect || !rect->IsArranged(), "\"{}\" must stand outside any layout", object->name);
}

/// The state that the layer goes to from `from` once the show flag is raised or lowered; -1 for none.
int NextState(const AnimatorController& controller, const AnimatorLayer& layer, int from, bool isShown) {
    // A transition is named by its conditions' parameter index, so the flag is turned from a name
    // into its position first.
    const auto& parameters = controller.parameters;
    const auto flag = std::ranges::find(parameters, showFlag, &std::pair<std::string, float>::first);
    for (const AnimatorTransition& way : layer.states.at(from).second.transitions) {
        const auto follows = [&](const AnimatorTransition::Condition& condition) {
            return condition.parameter == flag - parameters.begin() && condition.Holds(isShown ? 1 : 0);
        };
        // Each condition must be on the show flag and hold for the wanted value. A transition
        // without conditions is passed over, as the flag does not trigger it, and so is one that
        // also waits for another parameter. The first match in order wins.
        if (!way.conditions.empty() && std::ranges::all_of(way.conditions, follows)) return way.target;
    }
    return -1;
}

/// The panel is switched off once its view's delay is over, which must leave its hide clip the time to play.
void CheckHideClip(const Behaviour& view, const Findings& findings) {
    const PanelSwitch* panelSwitch = PanelSwitch::Of(view);
    if (!panelSwitch || panelSwitch->HideDelay() == PanelSwitch::staysActive) return;
    const Ref<SceneObject> panel = panelSwitch->Panel();
    const Ref<Animator> animator = panelSwitch->animator ? panelSwitch->animator : panel->Get<Animator>();
    if (!animator || !animator->controller || animator->controller->Layers().empty()) return;
    const AnimatorLayer& layer = animator->controller->Layers().front();
    if (layer.states.empty()) return;
    // Follows the flag as the game would set it: raised from the start state to find the shown
    // one, then lowered from there to find the hiding one. If either step leads nowhere, there is
    // no clip to measure.
    const int shown = NextState(*animator->controller, layer, layer.startIndex, true);
    const int hiding = shown < 0 ? -1 : NextState(*animator->controller, layer, shown, false);
    if (hiding < 0) return;
    const AnimatorState& hide = layer.states.at(hiding).second;
    float length = 0;
    // The longest motion counts, at the state's speed: a clip of 0.5 s at speed 2 takes 0.25 s, so
    // a delay of 0.25 s is enough.
    for (const AnimatorState::Motion& motion : hide.motions)
        if (motion.clip) length = std::max(length, motion.clip->length / hide.speed);
    findings.Require(length <= panelSwitch->HideDelay() + tolerance,
                     "the hide clip of \"{}\" lasts {:.2f} s, but the panel is switched off after {:.2f} s",
                     panel->name, length, panelSwitch->HideDelay());
}

/// Whether the object covers its canvas: it and every object up to the canvas fill their parents.
bool FillsCanvas(const SceneObject& object) {
    // The climb ends at the nearest canvas, which is not tested itself. An object without a
    // RectTransform does not spoil the result.
    for (const SceneObject* at = &object; at && !at->Get<Canvas>(); at = at->Parent().Get())
        if (const Ref<RectTransform> rect = at->Get<RectTransform>(); rect && !rect->FillsParent()) return false;
    return true;
}

/// A modal panel keeps every touch from what lies behind it.
void CheckBlocker(const SceneObject& panel, const Findings& findings) {
    // A panel without this object is taken as not modal and passes.
    const Ref<SceneObject> blocker = panel.Find(modalBlocker);
    if (blocker)
        findings.Require(FillsCanvas(*blocker) && CatchesTouches(*blocker),
                         "the {} of \"{}\" must cover the whole screen and catch touches", modalBlocker, panel.name);
}

/// The arrow is stretched along its length to the target, from where it stands.
void CheckGuideArrow(Ref<SceneObject> arrow, const Findings& findings) {
    const auto guide = arrow ? arrow->Get<TutorialArrow>() : nullptr;
    if (!findings.Require(guide && guide->mr && guide->mr->mesh, "the guide arrow needs a TutorialArrow with a mesh"))
        return;
    // The length is scaled from the pivot, so a mesh from z = 0 to 1 ends at the target. One
    // centred on its pivot, from -0.5 to 0.5, would overshoot backwards and fall short ahead, and
    // it fails here.
    const Bounds bounds = guide->mr->mesh->LocalBounds();
    findings.Require(
        std::abs(bounds.min.z) <= tolerance && std::abs(bounds.max.z - 1) <= tolerance && bounds.Size().x < 1,
        "the guide arrow must be one unit long along +z, from its pivot");
}

}  // namespace

void CheckPanels(Ref<SceneObject> root, const Findings& findings) {
    for (const Ref<Behaviour>& view : root->GetAllInChildren<Behaviour>(true)) CheckHideClip(*view, findings);
    for (const Ref<Animator>& animator : root->GetAllInChildren<Animator>(true)) {
        // Animators without the show flag do not drive panels, so the tests below skip them.
        if (!animator->controller || !animator->controller->parameters.Find(showFlag)) continue;
        const SceneObject& panel = animator->Self();
        CheckBlocker(panel, findings);
        findings.Require(!IsActiveInTemplate(panel) || StartsHidden(*animator),
                         "\"{}\" must start unseen: inactive, or hidden by the first state of its animator",
                         panel.name);
    }
}

void CheckInterface(Ref<SceneObject> scene, const ResourcesData& data, const Findings& findings) {
    CheckPanels(scene, findings);
    // Looks at the widgets on the canvas object itself, not at those of its children. Unlike
    // CatchesTouches, it also reports a widget that is disabled.
    for (const Ref<Canvas>& canvas : scene->GetAllInChildren<Canvas>(true))
        for (const Ref<Widget>& widget : canvas->Self().GetAll<Widget>())
            findings.Require(!widget->CatchesTouches(), "the canvas \"{}\" must catch no touches itself",
                             canvas->Self().name);
    for (const Ref<PopUpCanvas>& popUp : scene->GetAllInChildren<PopUpCanvas>(true))
        RequireNoTouches(&popUp->Self(), "the pop-up", findings);
    for (const Ref<QuestCanvas>& quest : scene->GetAllInChildren<QuestCanvas>(true))
        RequireNoTouches(quest->coinIconTemplate, "the flying icon", findings);
    for (const Ref<MissionPanel>& missions : scene->GetAllInChildren<MissionPanel>(true))
        RequireNoTouches(missions->rewardIconTemplate, "the flying icon", findings);
    for (const Ref<UpgradeCanvas>& upgrades : scene->GetAllInChildren<UpgradeCanvas>(true)) {
        // Takes the addresses of the rows to go over them without copying. A row whose button is
        // unset is skipped.
        for (const auto* row : {&upgrades->upgradeButtonPlayerPickaxe, &upgrades->upgradeButtonPlayerCapacity,
                                &upgrades->upgradeButtonMinerPickaxe})
            if (row->button) RequireOutsideLayout(&row->button->Self(), findings);
        RequireOutsideLayout(upgrades->upgradeButtonCover, findings);
    }
    // The arrow comes from the resource data and not from the scene, so the searches above do not
    // meet it.
    CheckGuideArrow(data.TutorialArrowTemplate, findings);
}

}  // namespace Velmora
