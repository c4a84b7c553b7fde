/*
 * Pushes one authored value into an animator, with `dataType` choosing both the animator's setter
 * and the getter that feeds it. The static kind answers the getters from stored fields, while the
 * random kind draws from a list or a range at the moment of the call. `TrySetParam` puts a name
 * check in front of the same path.
 */
#include "model/utility/animator_parameter.h"

#include "engine/animation/animator.h"
#include "model/utility/random_choice.h"

namespace Velmora {

// Calls no getter but the one that matches `dataType`, so a random parameter makes one draw per
// application, and a trigger makes none.
void AnimatorParameter::SetParam(Ref<Animator> animator) const {
    switch (dataType) {
        case DataType::Float: return animator->SetFloat(paramName, FloatValue());
        case DataType::Int: return animator->SetInteger(paramName, IntValue());
        case DataType::Bool: return animator->SetBool(paramName, BoolValue());
        case DataType::Trigger: return animator->SetTrigger(paramName);
    }
}

bool AnimatorParameter::TrySetParam(Ref<Animator> animator, std::string_view setter) const {
    if (setter != setterName) return false;
    SetParam(animator);
    return true;
}

void AnimatorParameter::Describe(Fields& fields) {
    fields("paramName", paramName)("dataType", dataType)("setterName", setterName);
}

void AnimatorParameterStatic::Describe(Fields& fields) {
    AnimatorParameter::Describe(fields);
    fields("intValue", intValue)("floatValue", floatValue)("boolValue", boolValue);
}

// Must switch the mode to List, because the default, Between, would ignore the values and draw
// from the untouched range.
AnimatorParameterRandom::AnimatorParameterRandom(std::string name, std::vector<int> values)
    : AnimatorParameter(name, DataType::Int),
      numberRandomMode(NumberRandomMode::List),
      intRandomList(std::move(values)) {}

AnimatorParameterRandom::AnimatorParameterRandom(std::string name, std::vector<float> values)
    : AnimatorParameter(name, DataType::Float),
      numberRandomMode(NumberRandomMode::List),
      floatRandomList(std::move(values)) {}

AnimatorParameterRandom::AnimatorParameterRandom(std::string name, float trueChance)
    : AnimatorParameter(name, DataType::Bool), boolTrueChance(trueChance) {}

int AnimatorParameterRandom::IntValue() const {
    if (numberRandomMode == NumberRandomMode::List) return ListUtility::GetRandomStruct(intRandomList);
    // With (1, 4) this gives 1, 2 or 3.
    return Random::Range(intRandomBetween.x, intRandomBetween.y);
}

float AnimatorParameterRandom::FloatValue() const {
    if (numberRandomMode == NumberRandomMode::List) return ListUtility::GetRandomStruct(floatRandomList);
    return Random::Range(floatRandomBetween.x, floatRandomBetween.y);
}

// The comparison is strict, so a draw equal to `boolTrueChance` gives false.
bool AnimatorParameterRandom::BoolValue() const { return Random::Value() < boolTrueChance; }

void AnimatorParameterRandom::Describe(Fields& fields) {
    // Without the base call the name, type and setter would be missing from the described fields.
    AnimatorParameter::Describe(fields);
    fields("numberRandomMode", numberRandomMode)("intRandomList", intRandomList)("intRandomBetween", intRandomBetween);
    fields("floatRandomList", floatRandomList)("floatRandomBetween", floatRandomBetween);
    fields("boolTrueChance", boolTrueChance);
}

}  // namespace Velmora
