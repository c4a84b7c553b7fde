// The stack on a carrier's back: columns of slots that bend together along a curve. A carried item is the child of its
// slot, and a slot without a child is free. The stack does not decide what is carried.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/curve.h"
#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Bender : public Behaviour {
public:
    struct Space {
        float z = 0;
        float y = 0;

        void Describe(Fields& fields) { fields("z", z)("y", y); }
    };

    /// Whether an offset keeps its sign, or is forced to one.
    enum class NumberType { PlusMinus, Plus, Minus };
    friend constexpr const char* NamesOf(NumberType) { return "PlusMinus Plus Minus"; }

    bool createSlotsAtStart = true;
    /// Between columns, and between rows.
    Space spacing{-0.25f, 0.25f};
    int maxRowCount = 20;
    /// A row's share of the bend, by its height in the column.
    Curve bendCurve;
    Space bendPos{1, -0.2f};
    NumberType bendPosZType = NumberType::PlusMinus;
    NumberType bendPosYType = NumberType::PlusMinus;
    /// Degrees, about the slot's x axis.
    float bendRotZ = 30;
    float bendForce = 0;
    int maxCount = 10;
    std::vector<Ref<Transform>> slots;  // run-time state

    void SetBendForce(float force);
    /// Adds the slots that are missing, and never removes one.
    void SetMaxCount(int count, std::optional<Vec3> localScale = {});
    void DeleteSlots();
    /// Into the first free slot. False, and the target stays where it is, when there is none.
    bool TryInsertToSlot(Ref<Transform> target, bool resetTransform);
    /// Whether the object sits in one of the slots.
    bool Holds(Ref<Transform> target) const;
    void UpdateBendPos();

    static void CreateEnoughSlots(std::vector<Ref<Transform>>& slots, int newCount, int maxHeight, Space slotSpace,
                                  Ref<Transform> parent, std::optional<Vec3> localScale = {});
    static void DeleteSlots(std::vector<Ref<Transform>>& slots);
    static Vec3 CalculateBendPos(int columnIndex, int rowIndex, float curveEvaluation, Space bendPos, Space spacing,
                                 NumberType bendPosYType, NumberType bendPosZType);
    static float CalculateBendPos(int index, float curveEvaluation, float bendPos, float spacing,
                                  NumberType bendPosType);
    static Vec3 CalculateBendRot(float curveEvaluation, float bendRotZ) { return {curveEvaluation * bendRotZ, 0, 0}; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnStart() override;

    /// Each row's bend and turn, kept for their room.
    std::vector<std::pair<float, Quat>> rowBends;
};

/// Eases between two poses: A while the carrier moves, and B while it stands.
class BenderAB final : public Bender {
public:
    float bendToADuration = 0.3f;
    Curve bendToAElastic;
    float bendToBDuration = 0.6f;
    Curve bendToBElastic;

    /// An ease starts once, however often it is asked for, until the matching stop.
    void SetBendForceToA();
    void SetBendForceToB();
    void StopBendForceToA();
    void StopBendForceToB();

    void Describe(Fields& fields) override;

private:
    Routine BendIE(Curve elastic, float duration);

    Routine corBendToA, corBendToB;
};

}  // namespace Velmora
