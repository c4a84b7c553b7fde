// An authored value for one parameter of an animator, either fixed or drawn anew each time it is applied.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace Velmora {

class Animator;

// Derived types supply the three getters, and `SetParam` decides which of them counts. A getter
// that does not match `dataType` must still exist, but its result is not used.
struct AnimatorParameter : Object {
    enum class DataType { Float, Int, Bool, Trigger };
    // The names stand in the order of the enumerators, so a new type needs its name at the same
    // position here, and a case in `SetParam`.
    friend constexpr const char* NamesOf(DataType) { return "Float Int Bool Trigger"; }

    std::string paramName;
    DataType dataType = DataType::Float;
    // Compared exactly, case included, by `TrySetParam`; `SetParam` ignores it.
    std::string setterName;

    // May give a different result on each call in the random kind, so a caller that needs one
    // value twice should keep it.
    virtual int IntValue() const = 0;
    virtual float FloatValue() const = 0;
    virtual bool BoolValue() const = 0;

    void SetParam(Ref<Animator> animator) const;
    /// Applies the parameter only for the setter that it names.
    bool TrySetParam(Ref<Animator> animator, std::string_view setter) const;
    void Describe(Fields& fields) override;

protected:
    AnimatorParameter() = default;
    AnimatorParameter(std::string name, DataType type) : paramName(std::move(name)), dataType(type) {}
};

// Holds a field for each value type, of which `dataType` makes one count; the others keep their
// zero defaults.
struct AnimatorParameterStatic : AnimatorParameter {
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;

    AnimatorParameterStatic() = default;
    // The C++ type of the value picks the `DataType`: 1 makes an Int, 1.0f a Float and true a
    // Bool. A plain 1.0 is a double and does not compile, as it converts equally well to all
    // three.
    AnimatorParameterStatic(std::string name, int value) : AnimatorParameter(name, DataType::Int), intValue(value) {}
    AnimatorParameterStatic(std::string name, float value)
        : AnimatorParameter(name, DataType::Float), floatValue(value) {}
    AnimatorParameterStatic(std::string name, bool value) : AnimatorParameter(name, DataType::Bool), boolValue(value) {}
    explicit AnimatorParameterStatic(std::string trigger) : AnimatorParameter(trigger, DataType::Trigger) {}

    int IntValue() const override { return intValue; }
    float FloatValue() const override { return floatValue; }
    bool BoolValue() const override { return boolValue; }
    void Describe(Fields& fields) override;
};

// `numberRandomMode` governs ints and floats alike, while a Bool looks at `boolTrueChance` alone.
// The list or range that the mode does not select is ignored.
struct AnimatorParameterRandom : AnimatorParameter {
    enum class NumberRandomMode { Between, List };
    friend constexpr const char* NamesOf(NumberRandomMode) { return "Between List"; }

    NumberRandomMode numberRandomMode = NumberRandomMode::Between;
    std::vector<int> intRandomList;
    /// Excludes its upper end.
    Vec2Int intRandomBetween{0};
    std::vector<float> floatRandomList;
    Vec2 floatRandomBetween{0};
    float boolTrueChance = 0;

    AnimatorParameterRandom() = default;
    AnimatorParameterRandom(std::string name, std::vector<int> values);
    AnimatorParameterRandom(std::string name, std::vector<float> values);
    AnimatorParameterRandom(std::string name, float trueChance);

    int IntValue() const override;
    float FloatValue() const override;
    bool BoolValue() const override;
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
