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
    for (const Ref<Collider>& collider : root->GetAllInChildren<Collider>(true))
        findings.Require(&collider->Self() == root.Get() || !collider->CompareTag(tag),
                         "\"{}\" must not be tagged \"{}\", since the entity is on the root", collider->Self().name,
                         tag);
}

void CheckSwing(const HumanComponent& human, const Findings& findings) {
    if (!findings.Require(human.animator && human.animator->controller, "needs an animator with a controller")) return;
    const auto& parameters = human.animator->controller->parameters;
    findings.Require(std::ranges::count(parameters, std::pair<std::string, float>{"MiningSpeed", 1}) == 1,
                     "its animator must start with a \"MiningSpeed\" of 1");
}

/// How far a trigger reaches sideways; 0 for a solid collider or none.
float RadiusOf(Ref<Collider> volume) { return volume && volume->IsTrigger() ? volume->Bounds().extents.x : 0; }

void CheckVolumes(Ref<SceneObject> player, const ResourcesData& data, const Findings& findings) {
    auto solids = player->GetAllInChildren<Collider>(true);
    std::erase_if(solids, [](Ref<Collider> collider) { return collider->IsTrigger(); });
    findings.Require(solids.size() == 1 && &solids.front()->Self() == player.Get(),
                     "needs exactly one solid collider, on its root");

    const Ref<Collider> reach = RecordOn<CollectorColliderComponent>(player)->collider;
    if (findings.Require(RadiusOf(reach) > 0 && reach->CompareTag(""), "its reach must be an untagged trigger")) {
        // The range is measured to a stone's middle, which may lie half a cell's diagonal beyond the touch.
        const float farthest = RadiusOf(reach) + std::numbers::sqrt2_v<float>;
        findings.Require(data.assignRange >= farthest, "its reach needs an assignRange of at least {:.1f}", farthest);
    }
    const auto pickUp = RecordOn<NaturalResourceCollectorComponent>(player)->listener;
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
    CheckSwing(*RecordOn<HumanComponent>(player), findings);
    CheckVolumes(player, data, findings);
}

void CheckMiner(Ref<SceneObject> miner, const Findings& findings) {
    CheckTag(miner, Tags::miner, findings);
    if (RequireRecords<PicManComponent, HumanComponent, MoveComponent, NaturalResourceCollectorComponent,
                       BuggageHolderComponent>(miner, findings))
        CheckSwing(*RecordOn<HumanComponent>(miner), findings);
}

void CheckStone(Ref<SceneObject> stone, const Findings& findings) {
    CheckTag(stone, Tags::stone, findings);
    if (const Ref<Collider> collider = stone->Get<Collider>()) {
        const ColliderBounds bounds = collider->Bounds();
        findings.Require(std::min(bounds.Size().x, bounds.Size().z) > narrowestStone,
                         "its collider must be wider than {}, or TNT misses it", narrowestStone);
        findings.Require(bounds.Min().y <= railTestBottom && bounds.Max().y >= railTestTop,
                         "its collider must span the heights {} to {}, or it blocks no rails", railTestBottom,
                         railTestTop);
    }
    const auto record = RecordOn<NaturalResourceComponent>(stone);
    findings.Require(record->itemPopPoint && record->assignPointRoot && record->assignPointRoot->ChildCount() > 0,
                     "needs an itemPopPoint and assign points");
}

}  // namespace Velmora
