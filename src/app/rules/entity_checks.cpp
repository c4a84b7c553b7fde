/*
 * Checks the templates of the player, the miners and the stones for the parts that gameplay relies
 * on. Each public check starts with the tag and collider on the root. For the two characters it
 * then requires the component records and stops if that fails, because later steps dereference
 * them without asking again; after that come the animator, the clip events with their listeners,
 * the sounds and, for the player alone, the collider volumes. The templates are only read, and
 * broken rules go into the caller's Findings.
 */
#include <algorithm>
#include <numbers>

#include "app/rules/rule_checks.h"
#include "app/rules/templates.h"
#include "ecs/collider_trigger_listener.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "model/components/buggage_component.h"
#include "model/components/camera_follower_component.h"
#include "model/components/collection_components.h"
#include "model/components/collector_collider_component.h"
#include "model/components/explosive_components.h"
#include "model/components/human_component.h"
#include "model/components/move_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/player_input_component.h"
#include "model/components/porter_component.h"
#include "model/components/rider_component.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "views/world/animation_event_listener.h"

namespace Velmora {
namespace {

/// Drops land up to this far from the player.
constexpr float smallestPickUpRadius = 0.71f;
/// A charge catches only the stones whose colliders come this close to their neighbours'.
constexpr float narrowestStone = 1.5f;
/// The heights between which a cart looks for what blocks its rails.
constexpr float railTestBottom = 0.5f, railTestTop = 1.5f;

/// Whoever touches a tagged collider looks for the entity on that same object.
void CheckTag(Ref<SceneObject> root, const char* tag, const Findings& findings) {
    findings.Require(root->tag == tag && root->Get<Collider>(), "its root needs a collider and the tag \"{}\"", tag);
    // The root's own collider is exempted by comparing objects. A tagged collider on a child would
    // be taken for the entity's, and the lookup on that child would miss the entity.
    for (const Ref<Collider>& collider : root->GetAllInChildren<Collider>(true))
        findings.Require(&collider->Self() == root.Get() || !collider->CompareTag(tag),
                         "\"{}\" must not be tagged \"{}\", since the entity is on the root", collider->Self().name,
                         tag);
}

void CheckSwing(const HumanComponent& human, const Findings& findings) {
    if (!findings.Require(human.animator && human.animator->controller, "needs an animator with a controller")) return;
    const auto& parameters = human.animator->controller->parameters;
    // Name and value are compared as a pair, so a "MiningSpeed" that starts at 0.5 counts as none,
    // and two entries that both start at 1 fail as well.
    findings.Require(std::ranges::count(parameters, std::pair<std::string, float>{"MiningSpeed", 1}) == 1,
                     "its animator must start with a \"MiningSpeed\" of 1");
}

bool SendsEvent(const AnimatorController& controller, const char* event) {
    return std::ranges::any_of(controller.Clips(), [event](const Ref<AnimationClip>& clip) {
        return clip && std::ranges::count(clip->events, event, &AnimationEvent::name) > 0;
    });
}

/// The sounds of a swing and of footsteps are played at the events of the character's clips, which reach only the
/// listener beside the animator.
void CheckClipEvents(const HumanComponent& human, Ref<AnimationEventListener> listener, const char* event,
                     const char* sound, const Findings& findings) {
    // Returns silently because CheckSwing, which both callers run first, has already reported a
    // missing animator or controller.
    if (!human.animator || !human.animator->controller) return;
    findings.Require(SendsEvent(*human.animator->controller, event), "its animator plays no clip with the event \"{}\"",
                     event);
    // Being present is not enough: a listener on the root fails when the animator sits on a child.
    findings.Require(listener && &listener->Self() == &human.animator->Self(),
                     "needs an AnimationEventListener beside its animator for the {}", sound);
}

/// How far a trigger reaches sideways; 0 for a solid collider or none.
float RadiusOf(Ref<Collider> volume) { return volume && volume->IsTrigger() ? volume->Bounds().extents.x : 0; }

void CheckVolumes(Ref<SceneObject> player, const ResourcesData& data, const Findings& findings) {
    auto solids = player->GetAllInChildren<Collider>(true);
    std::erase_if(solids, [](Ref<Collider> collider) { return collider->IsTrigger(); });
    // The size is tested first, so front() is never called on an empty list.
    findings.Require(solids.size() == 1 && &solids.front()->Self() == player.Get(),
                     "needs exactly one solid collider, on its root");

    // The records are read here without a null test, which relies on CheckPlayer having returned
    // early when RequireRecords failed.
    const Ref<Collider> reach = RecordOn<CollectorColliderComponent>(player)->collider;
    // RadiusOf gives 0 for a missing collider, so the first test also guards the call on reach
    // after it. When the rule fails, the range test is skipped, as it would have no valid radius
    // to build on.
    if (findings.Require(RadiusOf(reach) > 0 && reach->CompareTag(""), "its reach must be an untagged trigger")) {
        // The range is measured to a stone's middle, which may lie half a cell's diagonal beyond the touch.
        const float farthest = RadiusOf(reach) + std::numbers::sqrt2_v<float>;
        // A radius of 1.5 gives 1.5 + 1.41 = 2.91, so an assignRange of 3 passes and 2.5 does not.
        // Enlarging the trigger can therefore mean raising assignRange too, or a stone could be
        // touched and still be out of range.
        findings.Require(data.assignRange >= farthest, "its reach needs an assignRange of at least {:.1f}", farthest);
    }
    const auto pickUp = RecordOn<NaturalResourceCollectorComponent>(player)->listener;
    // The comparison is strict, and a solid collider counts as radius 0, so it fails too.
    findings.Require(pickUp && RadiusOf(pickUp->Self().Get<Collider>()) > smallestPickUpRadius,
                     "needs a pick-up trigger with a radius over {}", smallestPickUpRadius);
}

}  // namespace

void CheckPlayer(Ref<SceneObject> player, const ResourcesData& data, const Findings& findings) {
    CheckTag(player, Tags::player, findings);
    if (!RequireRecords<PlayerInputCompoennt, CameraFollowerComponent, HumanComponent, MoveComponent, PorterComponent,
                        NaturalResourceCollectorComponent, CollectorColliderComponent, CollectionHolderComponent,
                        TreasureChestOpenerComponent, ExplosiveItemCollectorComponent, RiderComponent>(player,
                                                                                                       findings))
        return;
    findings.Require(RecordOn<NaturalResourceCollectorComponent>(player)->specialEfficiency == 1,
                     "specialEfficiency must be 1");
    findings.Require(RecordOn<MoveComponent>(player)->baseSpeed == 1, "baseSpeed must be 1: tune initialMoveSpeed");
    const HumanComponent& human = *RecordOn<HumanComponent>(player);
    CheckSwing(human, findings);
    CheckClipEvents(human, RecordOn<NaturalResourceCollectorComponent>(player)->animationListener,
                    AnimationEventListener::hitEvent, "swing", findings);
    CheckClipEvents(human, RecordOn<MoveComponent>(player)->animationEventListener, AnimationEventListener::stepEvent,
                    "footsteps", findings);
    findings.Require(data.playerMiningSoundClip && data.playerMiningGoldSoundClip && data.footstepsFirstSoundClip &&
                         data.footstepsSecondSoundClip,
                     "the player's swing and both footsteps need their sounds");
    CheckVolumes(player, data, findings);
}

void CheckMiner(Ref<SceneObject> miner, const ResourcesData& data, const Findings& findings) {
    CheckTag(miner, Tags::miner, findings);
    if (!RequireRecords<PicManComponent, HumanComponent, MoveComponent, NaturalResourceCollectorComponent,
                        BuggageHolderComponent>(miner, findings))
        return;
    const HumanComponent& human = *RecordOn<HumanComponent>(miner);
    CheckSwing(human, findings);
    CheckClipEvents(human, RecordOn<NaturalResourceCollectorComponent>(miner)->animationListener,
                    AnimationEventListener::hitEvent, "swing", findings);
    findings.Require(static_cast<bool>(data.minerMiningSoundClip), "the miners' swing needs its sound");
}

void CheckStone(Ref<SceneObject> stone, const Findings& findings) {
    CheckTag(stone, Tags::stone, findings);
    // CheckTag has already reported a stone without a collider on its root, so only the
    // measurements are left out.
    if (const Ref<Collider> collider = stone->Get<Collider>()) {
        const ColliderBounds bounds = collider->Bounds();
        // The narrower horizontal side decides: 2 by 1.4 is judged as 1.4 and fails, and so does
        // exactly 1.5.
        findings.Require(std::min(bounds.Size().x, bounds.Size().z) > narrowestStone,
                         "its collider must be wider than {}, or TNT misses it", narrowestStone);
        // Reaching the limits is enough here: a collider from 0.5 to 1.5 passes, while one from
        // 0.6 to 2 starts too high and fails.
        findings.Require(bounds.Min().y <= railTestBottom && bounds.Max().y >= railTestTop,
                         "its collider must span the heights {} to {}, or it blocks no rails", railTestBottom,
                         railTestTop);
    }
    // The caller must make sure that this record exists; CheckTemplates calls CheckStone only for
    // objects that carry it.
    const auto record = RecordOn<NaturalResourceComponent>(stone);
    findings.Require(record->itemPopPoint && record->assignPointRoot && record->assignPointRoot->ChildCount() > 0,
                     "needs an itemPopPoint and assign points");
}

}  // namespace Velmora
