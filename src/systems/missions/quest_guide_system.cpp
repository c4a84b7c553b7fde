#include "systems/missions/quest_guide_system.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <ranges>

#include "ecs/collider_trigger_listener.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_module.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "model/components/bridge_component.h"
#include "model/components/drop_item_component.h"
#include "model/components/fuel_tank_component.h"
#include "model/components/gate_components.h"
#include "model/components/minion_increase_area_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/player_input_component.h"
#include "model/components/release_point.h"
#include "model/components/upgrade_area_component.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/definitions/natural_resource_data.h"
#include "model/economy/upgrade_type.h"
#include "model/game_constants.h"
#include "model/grid/proxy_cell.h"
#include "model/missions/mission_counter.h"
#include "model/missions/mission_definition.h"
#include "model/save/floor_save_data.h"
#include "systems/missions/mission_counters.h"
#include "views/world/tutorial_arrow.h"

namespace Velmora {
namespace {

/// A pad is there to be led to while its trigger is on: the tutorial opens each in its turn.
Ref<SceneObject> OpenPad(Ref<Collider> trigger) {
    return trigger && trigger->IsEnabled() && trigger->Self().IsActiveInHierarchy() ? trigger->GetSceneObject()
                                                                                    : nullptr;
}

/// The cell by which what is no stone is led to.
constexpr Vec2Int notAStone{std::numeric_limits<int>::min()};

/// The cells of the stones that were broken. A well-mined floor has many, and every stand-in is looked up among them.
class BrokenCells {
public:
    explicit BrokenCells(const FloorSaveData& floor) {
        for (const auto& record : floor.naturalResources)
            if (record->currentDurability <= 0) keys.push_back(KeyOf(record->posID));
        std::ranges::sort(keys);
    }
    bool Contains(Vec2Int cell) const { return std::ranges::binary_search(keys, KeyOf(cell)); }

private:
    static int64_t KeyOf(Vec2Int cell) { return (int64_t{cell.x} << 32) | static_cast<uint32_t>(cell.y); }

    std::vector<int64_t> keys;
};

Ref<NaturalResourceData> StoneDataOf(const ProxyCell& cell) {
    const auto records = cell.objectTemplate ? cell.objectTemplate->Get<EntityComponent>() : nullptr;
    const auto stone = records ? records->GetComponentRaw<NaturalResourceComponent>() : nullptr;
    return stone ? stone->naturalResourceData : nullptr;
}

}  // namespace

void QuestGuideSystem::SetupEvents() {
    gameEvent->onShowQuestUI.Add(this, &QuestGuideSystem::Follow);
    gameEvent->onClearQuestUI.Add(this, [this](const auto&...) { Forget(); });
    gameEvent->onHideQuestUI.Add(this, &QuestGuideSystem::Forget);
}

void QuestGuideSystem::Follow(Ref<AMissionDefinition> shown, std::shared_ptr<AMissionSaveData> shownProgress) {
    quest = shown;
    progress = std::move(shownProgress);
    needSeconds = 0;
    // The aim of the quest that went is not to come back.
    borrowed.reset();
}

void QuestGuideSystem::Forget() {
    quest = nullptr;
    progress = nullptr;
    Release();
}

void QuestGuideSystem::OnUpdate(float deltaTime) {
    sinceGlance += deltaTime;
    sinceFarSearch += deltaTime;
    if (sinceGlance < GLANCE_SECONDS) return;
    const float elapsed = std::exchange(sinceGlance, 0.0f);
    if (!Player()) return Release();

    const Holding holding = Held();
    const AMissionCountTypeAttribute* counter = quest ? quest->missionCountTypeAttribute.Get() : nullptr;
    const std::optional<Place> place =
        PlaceToGo(progress && !progress->isCompleted ? counter : nullptr, Remaining(), holding);
    // A full pack, and a purchase that cannot be paid for, come before what a quest's own response shows.
    const bool mayBorrow = holding.isPackFull || !holding.canAfford;
    if (const Ref<SceneObject> pad = place ? PadOf(*place) : nullptr) {
        needSeconds = 0;
        if (place == Place::Tent)
            if (const Ref<SceneObject> out = WayOutOfTent()) return PointAt(out, mayBorrow);
        return PointAt(pad, mayBorrow);
    }

    const std::optional<StoneNeed> need = Need(holding);
    const std::optional<Candidate> stone =
        need ? Nearest(*need, Player()->entity->transform->Position()) : std::nullopt;
    if (!stone) {
        needSeconds = 0;
        Release();
        return;
    }
    needSeconds += elapsed;
    if (needSeconds >= NEED_SECONDS) PointAtStone(*stone, mayBorrow);
}

Holding QuestGuideSystem::Held() const {
    Holding holding;
    const NaturalResourceCollectorComponent& pack = *Player()->data6;
    for (const Ref<DropItemComponent>& piece : pack.dropItems) {
        if (piece->attribute->dropItemType == DropItemType::Coal) holding.fuel += piece->attribute->price;
        if (piece->attribute->dropItemType == DropItemType::RareOre) ++holding.orePieces;
    }
    holding.isPackFull = std::ssize(pack.dropItems) >= pack.currentItemCapacity;
    holding.canAfford = CanAfford();
    if (!floor->isClear && PadOf(Place::Drill))
        holding.fuelLacking = std::max(floorDefinition->coalNorma - floor->insertedCoal, 0);
    holding.isGateOpen = floor->isClear && PadOf(Place::Gate);
    return holding;
}

bool QuestGuideSystem::CanAfford() const {
    const AMissionCountTypeAttribute* counter = quest ? quest->missionCountTypeAttribute.Get() : nullptr;
    if (const auto* upgrade = dynamic_cast<const MissionCount_Upgrade*>(counter); upgrade && upgrade->upgradeType) {
        const std::shared_ptr<UpgradeStatus> status = gameStat->FindUpgrade(upgrade->upgradeType->id);
        return !status || status->CheckGreaterRequire(*gameEvent);
    }
    const Ref<Entity> tent = dynamic_cast<const MissionCount_AddMinion*>(counter)
                                 ? entityManager->GetFirst<MinionIncreaseAreaGroup>()
                                 : nullptr;
    const auto area = tent ? tent->GetComponent<MinionIncreaseAreaComponent>() : nullptr;
    const auto status =
        area && area->minionCountUpgradeType ? gameStat->FindUpgrade(area->minionCountUpgradeType->id) : nullptr;
    const Ref<FloorGroup> group = gameEvent->getCurrentFloorGroup();
    if (!status || !group) return true;
    // What was paid in at the tent stays paid.
    return gameEvent->onHasCurrencyCount(group->coinCurrency,
                                         std::max(0, status->nextUpgradeCoinPrice - floor->minerAreaInsertedCoin));
}

int QuestGuideSystem::Remaining() const { return quest && progress ? quest->goalCount - progress->progressCount : 0; }

Ref<SceneObject> QuestGuideSystem::PadOf(Place place) const {
    Ref<SceneObject> pad;
    const auto offer = [&](Ref<Collider> trigger) {
        if (!pad) pad = OpenPad(trigger);
    };
    switch (place) {
        case Place::Drill:
            entityManager->Foreach<CoalReleasePointGroup>(
                [&](CoalReleasePointGroup& group) { offer(group.data1->collider); });
            break;
        case Place::Lift:
            // Ore that meets a lift that is away waits for a step off and on again, so the lead comes back with it.
            if (gameStat->isExchanging) break;
            entityManager->Foreach<ResourceStorageSpaceGroup>(
                [&](ResourceStorageSpaceGroup& group) { offer(group.data1->collider); });
            break;
        case Place::Workshop: {
            // The pad that sells the upgrade the quest counts, else the first that serves the player.
            const auto* upgrade =
                quest ? dynamic_cast<const MissionCount_Upgrade*>(quest->missionCountTypeAttribute.Get()) : nullptr;
            entityManager->Foreach<UpgradeAreaGroup>([&](UpgradeAreaGroup& group) {
                const UpgradeAreaComponent& area = *group.data1;
                if (upgrade && std::ranges::count(area.upgradeableTypesInThisArea, upgrade->upgradeType) > 0)
                    offer(area.collider);
            });
            entityManager->Foreach<UpgradeAreaGroup>([&](UpgradeAreaGroup& group) {
                if (group.data1->upgradeType == UpgradeAreaComponent::UpgradeTargetType::Player)
                    offer(group.data1->collider);
            });
            break;
        }
        case Place::Tent:
            entityManager->Foreach<MinionIncreaseAreaGroup>(
                [&](MinionIncreaseAreaGroup& group) { offer(group.data1->collider); });
            break;
        case Place::Gate:
            // The gate belongs to the drill, and is there to be taken while its sign shows a way on.
            entityManager->Foreach<FuelTankGroup>([&](FuelTankGroup& group) {
                const auto gate = group.entity->GetComponent<NextFloorCanvasComponent>();
                if (gate && !gate->isChangingNextScene && gate->nextMode != NextMode::ComingSoon &&
                    gate->canvasParent->IsActiveInHierarchy())
                    offer(gate->triggerListener->Self().Get<Collider>());
            });
            break;
    }
    return pad;
}

Ref<SceneObject> QuestGuideSystem::WayOutOfTent() {
    const MinionIncreaseAreaComponent* spent = nullptr;
    entityManager->Foreach<MinionIncreaseAreaGroup>([&](MinionIncreaseAreaGroup& group) {
        if (group.data1->innerPlayer && group.data1->hasPaidFull && group.data1->collider) spent = group.data1.Get();
    });
    if (!spent) return nullptr;
    const ColliderBounds bounds = spent->collider->Bounds();
    const Vec3 middle = WithY(bounds.center, spent->innerPlayer->Position().y);
    // Towards the viewer, where the open ground in front of a building is and where the trail shows best; else the
    // nearest turn from that which has ground to stand on.
    const Ref<Camera> camera = Camera::Main();
    const Vec3 toViewer = camera ? Normalized(WithY(camera->Self().Position() - middle, 0)) : -Axis::forward;
    std::optional<Vec3> out;
    for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
        const float angle = glm::radians(turn);
        const Vec3 way{std::cos(angle) * toViewer.x - std::sin(angle) * toViewer.z, 0,
                       std::sin(angle) * toViewer.x + std::cos(angle) * toViewer.z};
        const float edge = std::abs(way.x) * bounds.extents.x + std::abs(way.z) * bounds.extents.z;
        if ((out = Navigation::SamplePosition(middle + way * (edge + STEP_OUT), OUT_GROUND))) break;
    }
    if (!out) return nullptr;
    if (!wayOut) wayOut = SceneObject::Create("QuestGuideWayOut");
    wayOut->SetPosition(*out);
    return wayOut;
}

std::optional<StoneNeed> QuestGuideSystem::Need(const Holding& holding) const {
    if (!quest || !progress || progress->isCompleted || !quest->missionCountTypeAttribute) return {};
    // Whether the drill is open or not, the coal for it is to be found.
    Holding forStones = holding;
    if (!floor->isClear) forStones.fuelLacking = std::max(floorDefinition->coalNorma - floor->insertedCoal, 0);
    return StonesNeeded(*quest->missionCountTypeAttribute, Remaining(), forStones);
}

const QuestGuideSystem::StandIns& QuestGuideSystem::UnspawnedStones() {
    // A cell is made only as the camera nears it, so the stones further off are still stand-ins.
    if (!unspawnedStones) {
        unspawnedStones.emplace();
        for (const auto& cell : gameEvent->getFloorMainProxyGrid())
            if (const Ref<NaturalResourceData> data = StoneDataOf(*cell); data && !cell->isSpawned)
                unspawnedStones->emplace_back(cell, data);
    }
    return *unspawnedStones;
}

std::optional<QuestGuideSystem::Candidate> QuestGuideSystem::Nearest(const StoneNeed& need, Vec3 from) {
    std::vector<Candidate> candidates;
    const auto consider = [&](Vec2Int cell, Vec3 position) {
        candidates.push_back({cell, position, Distance(position, from)});
    };
    entityManager->Foreach<NaturalResourceGroup>([&](NaturalResourceGroup& group) {
        const NaturalResourceComponent& stone = *group.data1;
        if (stone.durability <= 0 || !group.entity->sceneObject->IsActiveInHierarchy()) return;
        if (need.Takes(*stone.naturalResourceData->dropItemAttribute))
            consider(stone.id, group.entity->transform->Position());
    });

    const BrokenCells broken(*floor);
    for (const auto& [cell, data] : UnspawnedStones()) {
        if (cell->isSpawned || !need.Takes(*data->dropItemAttribute)) continue;
        if (broken.Contains(cell->gridPos)) continue;
        // Coal that was left on a cleared floor comes up as plain rock.
        if (floor->isClear && data->dropItemAttribute->dropItemType == DropItemType::Coal) continue;
        consider(cell->gridPos, cell->worldPos);
    }
    return NearestReachable(std::move(candidates), from);
}

std::optional<QuestGuideSystem::Candidate> QuestGuideSystem::NearestReachable(std::vector<Candidate> candidates,
                                                                              Vec3 from) {
    std::ranges::sort(candidates, {}, &Candidate::distance);
    std::optional<Candidate> best, current;
    // A walk is never shorter than the flight from where it starts to within reach of the stone: a candidate whose
    // flight is longer than the longest walk that could still be chosen cannot be chosen, and its search, which on a
    // large floor costs more than anything else the guide does, is spared. That is the best walk yet, with the margin
    // that would keep it as the target; and once the walk to the target is known, another stone takes over only with
    // a walk shorter than that by the margin, so one that cannot be is spared too.
    const std::optional<Vec3> start = Navigation::PathStart(from);
    const auto weigh = [&](Candidate& candidate) {
        const bool isTarget = target == candidate.cell;
        float longest =
            best ? best->distance + (isTarget ? RETARGET_MARGIN : 0) : std::numeric_limits<float>::infinity();
        if (current && !isTarget) longest = std::min(longest, current->distance - RETARGET_MARGIN);
        if (start && Length(WithY(candidate.position - *start, 0)) - REACH > longest + 1e-3f) return;
        const std::optional<float> walk = WalkTo(from, candidate.position);
        if (!walk) return;
        candidate.distance = *walk;
        if (!best || candidate.distance < best->distance) best = candidate;
        if (isTarget) current = candidate;
    };
    // The target is weighed first, so that the others are weighed against it from the start. That leaves the choice as
    // it would be in their order: a stone that it spares has a walk longer than the target's less the margin, and so
    // would not take over from it, and one whose walk is as short as the target's would leave the target as it is.
    const auto nearest = candidates | std::views::take(REACH_CANDIDATES);
    const auto isTarget = [&](const Candidate& candidate) { return target == candidate.cell; };
    for (Candidate& candidate : nearest | std::views::filter(isTarget)) weigh(candidate);
    for (Candidate& candidate : nearest | std::views::filter(std::not_fn(isTarget))) weigh(candidate);
    if (current && best && current->distance <= best->distance + RETARGET_MARGIN) return current;
    if (best) return best;
    if (candidates.empty()) return {};

    // None of the nearest can be walked up to, as when walls or other stones close them off. Then one further off that
    // can be is led to, else the stone of any kind that closes the way to one: he mines his way on. What is found is
    // kept while it stands and he can get to it; the searches, which cost as many searches for a way, are made only
    // now and then while nothing is found.
    if (farChoice) {
        const bool stands = farChoice->isInTheWay
                                ? Obstacles().contains(DigWay::KeyOf(farChoice->candidate.position))
                                : std::ranges::count(candidates, farChoice->candidate.cell, &Candidate::cell) > 0;
        if (const std::optional<float> walk = stands ? WalkTo(from, farChoice->candidate.position) : std::nullopt) {
            farChoice->candidate.distance = *walk;
            return farChoice->candidate;
        }
        farChoice.reset();
        sinceFarSearch = FAR_SEARCH_SECONDS;
    }
    if (sinceFarSearch >= FAR_SEARCH_SECONDS) {
        sinceFarSearch = 0;
        for (Candidate candidate : candidates | std::views::drop(REACH_CANDIDATES))
            if (const std::optional<float> walk = WalkTo(from, candidate.position)) {
                candidate.distance = *walk;
                farChoice = FarChoice{candidate, false};
                return candidate;
            }
        if ((farChoice = StoneToMineTowards(from, candidates.front()))) return farChoice->candidate;
    }
    // When nothing is found, the nearest of all is still the best guess.
    return candidates.front();
}

std::unordered_map<int64_t, Vec2Int> QuestGuideSystem::Obstacles() {
    std::unordered_map<int64_t, Vec2Int> stones;
    entityManager->Foreach<NaturalResourceGroup>([&](NaturalResourceGroup& group) {
        if (group.data1->durability > 0 && group.entity->sceneObject->IsActiveInHierarchy())
            stones.emplace(DigWay::KeyOf(group.entity->transform->Position()), group.data1->id);
    });
    const BrokenCells broken(*floor);
    for (const auto& [cell, data] : UnspawnedStones())
        if (!cell->isSpawned && !broken.Contains(cell->gridPos))
            stones.emplace(DigWay::KeyOf(cell->worldPos), cell->gridPos);
    // A broken bridge is mended rather than mined, and its prompt shows once he stands at it. It is led to as a stone
    // is, by a cell that no stone has.
    entityManager->Foreach<BridgeGroup>([&](BridgeGroup& group) {
        if (!group.data1->isRepairComplete && group.entity->sceneObject->IsActiveInHierarchy())
            stones.emplace(DigWay::KeyOf(group.entity->transform->Position()), notAStone);
    });
    return stones;
}

std::optional<QuestGuideSystem::FarChoice> QuestGuideSystem::StoneToMineTowards(Vec3 from, const Candidate& beyond) {
    const std::unordered_map<int64_t, Vec2Int> stones = Obstacles();
    const std::optional<Vec3> first =
        digWay.FirstStone(from, beyond.position, [&](Vec3 middle) { return stones.contains(DigWay::KeyOf(middle)); });
    if (!first) return {};
    const std::optional<float> walk = WalkTo(from, *first);
    if (!walk) return {};
    return FarChoice{{stones.at(DigWay::KeyOf(*first)), *first, *walk}, true};
}

std::set<std::array<float, 3>>& QuestGuideSystem::OutOfReach(Vec3 from) {
    const NavMesh& mesh = Engine::Get<NavigationModule>().Mesh();
    const bool isSameGround = std::exchange(outOfReachGround, mesh.Version()) == mesh.Version();
    if (isSameGround && from == outOfReachFrom) return outOfReach;
    outOfReachFrom = from;
    // Where a way starts, as the search puts it on the ground.
    const std::optional<NavPoint> start = mesh.Nearest(from, NavMesh::pathReach);
    const bool isSameStretch =
        start && outOfReachStart && (start->position == *outOfReachStart || mesh.IsInSight(*start, *outOfReachStart));
    if (!isSameGround || !isSameStretch) outOfReach.clear();
    outOfReachStart = start ? std::optional(start->position) : std::nullopt;
    return outOfReach;
}

std::optional<float> QuestGuideSystem::WalkTo(Vec3 from, Vec3 stone) {
    std::set<std::array<float, 3>>& unreached = OutOfReach(from);
    if (unreached.contains({stone.x, stone.y, stone.z})) return {};
    const NavPath& path = Ways().Path(from, stone);
    // No way at all may come of where he stands, off the ground, which says nothing of the stone.
    if (path.status == NavPathStatus::Invalid || path.corners.empty()) return {};
    const Vec3 end = path.corners.back();
    const Vec3 lift{0, 1, 0};
    // The nearest ground may lie on the far side of a wall.
    const auto isWalled = [&] {
        const std::optional<RaycastHit> hit =
            Physics::Linecast(end + lift, stone + lift, allLayers, QueryTriggers::Ignore);
        return hit && hit->collider->Self().tag == Tags::wall;
    };
    if (Distance(WithY(end, 0), WithY(stone, 0)) > REACH || isWalled()) {
        unreached.insert({stone.x, stone.y, stone.z});
        return {};
    }
    return path.Length();
}

WayMemo& QuestGuideSystem::Ways() { return gameStat->tutorialArrow ? gameStat->tutorialArrow->Ways() : ways; }

bool QuestGuideSystem::HoldsArrow() const {
    return pointed && gameStat->tutorialArrow && gameStat->tutorialArrow->Target() == pointed;
}

void QuestGuideSystem::PointAtStone(const Candidate& stone, bool mayBorrow) {
    if (!mark) mark = SceneObject::Create("QuestGuideMark");
    const bool isAimedAtMark = HoldsArrow() && pointed == mark;
    mark->SetPosition(stone.position);
    target = stone.cell;
    if (!isAimedAtMark) PointAt(mark, mayBorrow);
}

void QuestGuideSystem::PointAt(Ref<SceneObject> place, bool mayBorrow) {
    if (HoldsArrow() && pointed == place) return;
    // What the pack asked for is done, and what was borrowed for it goes back before anything else is led to.
    if (borrowed && !mayBorrow) return Release();
    if (place != mark) target.reset();
    const Ref<TutorialArrow> arrow = gameStat->tutorialArrow;
    // A quest's own response points at what it shows, and keeps the arrow until its quest ends, but for a full pack.
    if (arrow && arrow->Target() && !HoldsArrow()) {
        if (!mayBorrow) return;
        borrowed = Borrowed{arrow->Origin(), arrow->Target()};
    } else if (!HoldsArrow()) {
        // A free arrow owes nothing to anyone, even when a quest that was lent it has ended since.
        borrowed.reset();
    }
    pointed = place;
    gameEvent->onGenerateTutorialArrow(Player()->entity->transform, place);
}

void QuestGuideSystem::Release() {
    target.reset();
    const std::optional<Borrowed> lent = std::exchange(borrowed, std::nullopt);
    if (!HoldsArrow()) return;
    pointed = nullptr;
    if (lent && lent->origin && lent->target && lent->target->IsActiveInHierarchy())
        gameEvent->onGenerateTutorialArrow(lent->origin, lent->target);
    else
        gameEvent->onRemoveTutorialArrow();
}

}  // namespace Velmora
