/*
 * Finds the nearest free item within the time allowed, walks onto it and stands there until it is
 * taken. One that is still lying after the full wait is shunned, so that the player does not stand
 * there turn after turn.
 */
#include "drive/autoplay/field_items.h"

#include "drive/autoplay/travel.h"
#include "engine/physics/collider.h"
#include "model/components/field_item_components.h"
#include "model/field_items/field_item.h"
#include "model/save/player_in_game_save_data.h"

namespace Velmora::Auto {
namespace {

/// The offer comes up once the player stands still on the item, and is answered at the next look at the screen.
constexpr float offerSeconds = 2;

bool IsLying(const FieldItemComponent& item) {
    return item.owner->sceneObject->IsActiveSelf() && item.collider->IsEnabled();
}

bool IsFree(const Turn& turn, const AFieldItem& item) {
    // An item that costs tokens is still free while the save has no record of its use.
    const auto record = FindById(turn.game.Store().GetSaveData<PlayerInGameSaveData>()->fieldItems->items, item.id);
    return item.tokenCost <= 0 || !record || !record->isUsed;
}

}  // namespace

bool TakeFreeItem(Turn& turn, float withinSeconds) {
    Ref<FieldItemComponent> nearest;
    int square = -1;
    turn.game.Entities().Foreach<FieldItemGroup>([&](FieldItemGroup& group) {
        const Ref<FieldItemComponent> item = group.data1;
        if (!IsLying(*item) || !IsFree(turn, *item->fieldItem) || !turn.Sees(*group.entity)) return;
        const int at = turn.survey.IndexAt(group.entity->transform->Position());
        if (!turn.IsWithinReach(at) || turn.routes.To(at).seconds > withinSeconds) return;
        // Tightens the limit to the nearest item so far, so a later one replaces it only if it is
        // no farther.
        withinSeconds = turn.routes.To(at).seconds;
        nearest = item;
        square = at;
    });
    if (!nearest) return false;

    turn.Begin(Activity::Chests, "to a found item");
    if (!ClearWayTo(turn, square)) return true;
    // Holds its own copy of the reference, and a reference that has become null counts as taken.
    const auto isTaken = [nearest] { return !nearest || !IsLying(*nearest); };
    const Vec3 spot = nearest->owner->transform->Position();
    // Counted only if both the walk and the wait succeed. An item that goes while the walk fails
    // is neither counted nor shunned.
    if (FollowWay(turn, square, spot, 0.3f, isTaken) && turn.hands.StandUntil(isTaken, offerSeconds))
        ++turn.visit.report.itemsTaken;
    else if (!isTaken())
        turn.Shun(square);
    return true;
}

}  // namespace Velmora::Auto
