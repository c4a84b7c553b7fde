/*
 * Lays out a carried stack as a grid of slot objects and bends it by one force. SetMaxCount
 * creates the slots, TryInsertToSlot hangs items in them, and SetBendForce moves every slot
 * through UpdateBendPos, so items follow their slots. BenderAB drives the same force over time
 * with two routines, each following its own curve.
 */
#include "views/world/bender.h"

#include <utility>

#include "engine/time.h"

namespace Velmora {

void Bender::Describe(Fields& fields) {
    fields("createSlotsAtStart", createSlotsAtStart)("spacing", spacing)("maxRowCount", maxRowCount);
    fields("bendCurve", bendCurve)("bendPos", bendPos)("bendPosZType", bendPosZType)("bendPosYType", bendPosYType);
    fields("bendRotZ", bendRotZ)("bendForce", bendForce)("maxCount", maxCount);
}

void Bender::Validate(std::vector<std::string>& problems) {
    // The row count is a divisor and a modulus in the slot layout, so 0 would divide by zero.
    if (maxRowCount < 1) problems.push_back("A stack needs a maxRowCount of at least 1.");
}

void Bender::OnStart() {
    if (createSlotsAtStart) SetMaxCount(maxCount);
}

void Bender::SetBendForce(float force) {
    bendForce = force;
    UpdateBendPos();
}

void Bender::SetMaxCount(int count, std::optional<Vec3> localScale) {
    maxCount = count;
    // Slots are only ever added: going from 20 to 10 keeps all 20. The scale reaches new slots
    // alone, and these stand unbent until the next UpdateBendPos.
    CreateEnoughSlots(slots, count, maxRowCount, spacing, GetSceneObject(), localScale);
}

void Bender::DeleteSlots() { DeleteSlots(slots); }

bool Bender::TryInsertToSlot(Ref<Transform> target, bool resetTransform) {
    // Takes the first slot without a child, so a gap lower down is filled before the end of the
    // stack. When all are taken, the target is left as it was.
    const auto slot = std::ranges::find_if(slots, [](Ref<Transform> each) { return each->ChildCount() == 0; });
    if (slot == slots.end()) return false;
    target->SetParent(*slot);
    if (resetTransform) {
        target->SetLocalPosition(Vec3{0});
        target->SetLocalRotation(noRotation);
        target->SetLocalScale(Vec3{1});
    }
    return true;
}

bool Bender::Holds(Ref<Transform> target) const {
    // An item hangs in a slot and the slot under this object, so the grandparent is compared.
    return target->Parent() && target->Parent()->Parent() == GetSceneObject();
}

void Bender::UpdateBendPos() {
    // A row bends as far in every column, so its bend and its turn are worked out once: a full pack has many columns,
    // and the stack bends anew in each frame while its carrier starts or stops.
    rowBends.clear();
    for (int row = 0; row < std::min<int>(maxRowCount, std::ssize(slots)); ++row) {
        // With 10 rows the curve is read from 0 for the lowest to 0.9 for the highest, never at 1.
        const float bend = bendCurve.Evaluate(static_cast<float>(row) / static_cast<float>(maxRowCount)) * bendForce;
        rowBends.push_back({bend, Euler(CalculateBendRot(bend, bendRotZ))});
    }
    for (int index = 0; index < std::ssize(slots); ++index) {
        // Slots fill a column upwards before the next begins: with 10 rows, index 23 is row 3 of
        // column 2.
        const int row = index % maxRowCount;
        const auto [bend, turn] = rowBends[row];
        slots[index]->SetLocalPosition(
            CalculateBendPos(index / maxRowCount, row, bend, bendPos, spacing, bendPosYType, bendPosZType));
        slots[index]->SetLocalRotation(turn);
    }
}

void Bender::CreateEnoughSlots(std::vector<Ref<Transform>>& slots, int newCount, int maxHeight, Space slotSpace,
                               Ref<Transform> parent, std::optional<Vec3> localScale) {
    // Starts at the present size, so existing slots and their items aren't touched.
    for (int index = static_cast<int>(slots.size()); index < newCount; ++index) {
        const Ref<Transform> slot = SceneObject::Create("Slot_" + std::to_string(index), parent);
        slot->SetLocalPosition(Vec3{0, slotSpace.y, slotSpace.z} * Vec3{0, index % maxHeight, index / maxHeight});
        slot->SetLocalScale(localScale.value_or(Vec3{1}));
        slots.push_back(slot);
    }
}

void Bender::DeleteSlots(std::vector<Ref<Transform>>& slots) {
    for (; !slots.empty(); slots.pop_back()) Destroy(slots.back());
}

Vec3 Bender::CalculateBendPos(int columnIndex, int rowIndex, float curveEvaluation, Space bendPos, Space spacing,
                              NumberType bendPosYType, NumberType bendPosZType) {
    // Rows run along y and columns along z. Both get the same bend, and x stays 0.
    return {0, CalculateBendPos(rowIndex, curveEvaluation, bendPos.y, spacing.y, bendPosYType),
            CalculateBendPos(columnIndex, curveEvaluation, bendPos.z, spacing.z, bendPosZType)};
}

float Bender::CalculateBendPos(int index, float curveEvaluation, float bendPos, float spacing, NumberType bendPosType) {
    float offset = curveEvaluation * bendPos;
    // Plus and Minus fix the direction whatever the sign of the force: an offset of -0.1 becomes
    // 0.1 with Plus and stays -0.1 with Minus.
    if (bendPosType == NumberType::Plus) offset = std::abs(offset);
    if (bendPosType == NumberType::Minus) offset = -std::abs(offset);
    return static_cast<float>(index) * spacing + offset;
}

void BenderAB::Describe(Fields& fields) {
    Bender::Describe(fields);
    fields("bendToADuration", bendToADuration)("bendToAElastic", bendToAElastic);
    fields("bendToBDuration", bendToBDuration)("bendToBElastic", bendToBElastic);
}

void BenderAB::SetBendForceToA() {
    // Does nothing while corBendToA is set. The other routine isn't stopped here and writes the
    // same bendForce, so a change of direction needs StopBendForceToB as well.
    if (!corBendToA) corBendToA = StartRoutine(BendIE(bendToAElastic, bendToADuration));
}

void BenderAB::SetBendForceToB() {
    if (!corBendToB) corBendToB = StartRoutine(BendIE(bendToBElastic, bendToBDuration));
}

// The member is emptied along with the stop, so the next SetBendForceToA can start afresh.
void BenderAB::StopBendForceToA() { std::exchange(corBendToA, {}).Stop(); }

void BenderAB::StopBendForceToB() { std::exchange(corBendToB, {}).Stop(); }

Routine BenderAB::BendIE(Curve elastic, float duration) {
    // The curve is a copy, so its first key can take the present force without altering the
    // authored one. The bend then starts from where it is, with no jump.
    if (!elastic.keys.empty()) elastic.keys.front().value = bendForce;
    for (float time = 0; time < duration;) {
        // Time advances before the curve is read, so the last reading is at or past 1. With a
        // duration of 0.1 and frames of 0.04 it reads 0.4, 0.8 and 1.2. A duration of 0 skips the
        // loop and its division.
        time += Time::DeltaTime();
        SetBendForce(elastic.Evaluate(time / duration));
        co_await NextFrame();
    }
}

}  // namespace Velmora
