/*
 * Gathers the state of the game into one `Turn`: the player's pace, the survey and routes, the
 * loads, the coins and the pads in use. These are fixed when it is built, whereas `Room`,
 * `FreeMiners` and the shun check read the game as it is when called. What must outlast the turn,
 * such as shunned squares and the report, is written to the `Visit`.
 */
#include "drive/autoplay/turn.h"

#include <iostream>

#include "drive/autoplay/sight.h"
#include "engine/physics/collider.h"
#include "model/components/drop_item_component.h"
#include "model/components/minecart_component.h"
#include "model/components/minion_increase_area_component.h"
#include "model/components/player_input_component.h"
#include "model/components/release_point.h"
#include "model/components/upgrade_area_component.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "save/save_data_utility.h"

namespace Velmora::Auto {
namespace {

// Measured in the game's running time, like `SecondsRun`.
constexpr double shunSeconds = 30;
// At a collect speed of 1.
constexpr float secondsPerSwing = 0.5f;

// Throws instead of returning null, so callers can use the result unchecked.
PlayerGroup& PlayerOf(const DrivenGame& game) {
    const Ref<PlayerGroup> player = game.Entities().GetFirstGroup<PlayerGroup>();
    if (!player) throw DriveError("the floor has no player");
    return *player;
}

// The lower limits of 1 keep the later divisions by speed and damage sound. A collect speed of 2
// gives 0.25 seconds a hit, and one below 1 counts as 1.
Pace PaceOf(const PlayerGroup& player) {
    const NaturalResourceCollectorComponent& collector = *player.data6;
    const float damage =
        static_cast<float>(collector.currentCollectEfficiency) * static_cast<float>(collector.specialEfficiency);
    return {.unitsPerSecond = std::max(player.data4->moveSpeed * player.data4->baseSpeed, 1.0f),
            .damagePerHit = std::max(damage, 1.0f),
            .secondsPerHit = secondsPerSwing / std::max(collector.currentCollectSpeed, 1.0f)};
}

// Looks only at the first building of its group. It counts as open when its collider is enabled
// and active and it is scaled to more than half its size. The point is put at height 0, as floor
// positions are elsewhere.
template <class Group>
std::optional<Vec3> PadOf(const DrivenGame& game, const Sight* sight) {
    const Ref<Group> first = game.Entities().GetFirstGroup<Group>();
    if (!first || (sight && !sight->HasSeen(*first->entity))) return {};
    const Collider& pad = *first->data1->collider;
    const bool isOpen =
        pad.IsEnabled() && pad.Self().IsActiveInHierarchy() && first->entity->transform->LocalScale().x > 0.5f;
    return isOpen ? std::optional{WithY(pad.Self().Position(), 0)} : std::nullopt;
}

}  // namespace

// A piece's price counts as fuel for coal and as coins for anything else, never as both: a coal
// piece priced 3 adds 1 to `coalPieces` and 3 to `fuel`.
void Load::Add(const DropItemAttribute& piece) {
    const bool isCoal = piece.dropItemType == DropItemType::Coal;
    ++(isCoal ? coalPieces : orePieces);
    (isCoal ? fuel : coins) += static_cast<float>(piece.price);
}

// Members are initialised in the order in which the struct declares them. `routes` reads `survey`
// and `pace`, so it must stay declared after both.
Turn::Turn(DrivenGame& game, Hands& hands, Visit& visit)
    : game(game),
      hands(hands),
      visit(visit),
      carrier(PlayerOf(game).data6),
      pace(PaceOf(PlayerOf(game))),
      survey(game, visit.sight),
      routes(survey, survey.IndexAt(game.PlayerPosition()), pace),
      drill(PadOf<CoalReleasePointGroup>(game, visit.sight)),
      lift(PadOf<ResourceStorageSpaceGroup>(game, visit.sight)),
      workshop(PadOf<UpgradeAreaGroup>(game, visit.sight)),
      tent(PadOf<MinionIncreaseAreaGroup>(game, visit.sight)) {
    for (const Ref<DropItemComponent>& piece : carrier->dropItems) carried.Add(*piece->attribute);
    game.Entities().Foreach<MinecartGroup>([&](MinecartGroup& cart) {
        for (const auto* pieces : {&cart.data1->coalDropItemList, &cart.data1->oreDropItems})
            for (const Ref<DropItemComponent>& piece : *pieces) carted.Add(*piece->attribute);
    });
    coins = static_cast<float>(game.Hub().getCurrencyCount(game.Hub().getCurrentFloorGroup()->coinCurrency));
    const auto floor = SaveDataUtility::GetCurrentFloor(&game.Store());
    isClear = floor->isClear;
    // Stays 0 on a cleared floor. Otherwise a norm of 100 with 35 inserted leaves 65.
    if (!isClear)
        fuelWanted = static_cast<float>(game.Hub().getCurrentFloorDefinition()->coalNorma - floor->insertedCoal);
}

// The report is switched every time, but the line on the error stream is only written when tracing
// is on.
void Turn::Begin(Activity activity, const std::string& detail) {
    visit.report.Switch(activity, game.SecondsRun());
    if (!game.options.trace) return;
    const Vec3 at = game.PlayerPosition();
    std::cerr << fmt::format("[{}] {:.1f} s at ({:.1f}, {:.1f}), {} coins, {}+{} carried, quest {} {}: {} {}\n",
                             Player(), game.SecondsRun(), at.x, at.z, coins, carried.coalPieces, carried.orePieces,
                             visit.questMark.first, visit.questMark.second, NameOf(activity), detail);
}

// Shunning a square again restarts its 30 seconds. Entries are not removed here; they lapse when
// `IsWithinReach` compares the time.
void Turn::Shun(int square) {
    visit.shunnedUntil[square] = game.SecondsRun() + shunSeconds;
    ++visit.report.setbacks;
    if (!game.options.trace) return;
    const Vec3 center = survey.CenterOf(square);
    std::cerr << fmt::format("[{}] gave up on ({}, {}) for now\n", Player(), center.x, center.z);
}

bool Turn::IsWithinReach(int square) const {
    const auto isShunned = [this](int index) {
        const auto entry = visit.shunnedUntil.find(index);
        return entry != visit.shunnedUntil.end() && entry->second > game.SecondsRun();
    };
    // Obstacles behind the first are not checked. With a clear way the obstacle is -1, which
    // matches no square and so counts as not shunned.
    return routes.Reaches(square) && !isShunned(square) && !isShunned(routes.To(square).obstacle);
}

// Follows the carrier as it loads and unloads, while `carried` keeps the load from the start of
// the turn.
int Turn::Room() const { return carrier->currentItemCapacity - static_cast<int>(carrier->dropItems.size()); }

const char* Turn::Player() const { return visit.sight ? "sighted" : "auto"; }

// Without a sight the player knows everything.
bool Turn::Sees(const Entity& thing) const { return !visit.sight || visit.sight->HasSeen(thing); }

bool Turn::Sees(Vec3 point) const { return !visit.sight || visit.sight->HasSeen(point); }

int Turn::FreeMiners() const {
    const PorterComponent& leader = *PlayerOf(game).data5;
    // Asks for as many as follow the player, so that the request itself does not limit the count.
    return static_cast<int>(leader.GetFollowingFreePicmans(static_cast<int>(leader.followingList.size())).size());
}

}  // namespace Velmora::Auto
