/*
 * Reads the text of one transition into conditions, an exit time and a fade, and tests conditions
 * against parameter values. Terms are parted by commas; any that is not an exit or a fade is read
 * as a condition, whose parameter name the caller's function turns into an index. Text that makes
 * no sense throws.
 */
#include "engine/animation/animator_transition.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "engine/animation/text_pieces.h"

namespace Velmora {
namespace {

using Test = AnimatorTransition::Condition::Test;

// Longer signs come before those that they begin with.
constexpr std::pair<std::string_view, Test> comparisons[] = {
    {"==", Test::Equal},          {"!=", Test::NotEqual}, {"<=", Test::LessOrEqual},
    {">=", Test::GreaterOrEqual}, {"<", Test::Less},      {">", Test::Greater},
};

std::string_view Bare(std::string_view text) { return TextPieces(text, "").front(); }

// The whole text has to be a number: "2x" is refused rather than read as 2.
float ReadNumber(std::string_view text) {
    text = Bare(text);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("\"{}\" in a transition is no number", text));
    return number;
}

AnimatorTransition::Condition ReadCondition(std::string_view term,
                                            const std::function<int(std::string_view)>& parameterIndex) {
    const auto parameter = [&](std::string_view name) {
        name = Bare(name);
        // Catches leftovers of a mistyped sign: "a = 1" matches no comparison, so all of it
        // arrives here as a name and is refused.
        if (name.empty() || name.find_first_of(" !=<>") != std::string_view::npos)
            throw std::runtime_error(fmt::format("\"{}\" is no condition", term));
        return parameterIndex(name);
    };
    for (const auto& [sign, test] : comparisons)
        if (const size_t at = term.find(sign); at != std::string_view::npos)
            return {parameter(term.substr(0, at)), test, ReadNumber(term.substr(at + sign.size()))};
    // "!a" holds while a is 0, and plain "a" while it is anything else. "a!=1" never gets this
    // far, as the loop above finds its sign.
    if (term.starts_with('!')) return {parameter(term.substr(1)), Test::Equal, 0};
    return {parameter(term), Test::NotEqual, 0};
}

}  // namespace

// Equality is exact, which suits switches and small whole numbers, as floats hold these without
// rounding.
bool AnimatorTransition::Condition::Holds(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::LessOrEqual: return value <= operand;
        case Test::Greater: return value > operand;
        case Test::GreaterOrEqual: return value >= operand;
    }
    return false;
}

void AnimatorTransition::Read(std::string_view text, const std::function<int(std::string_view)>& parameterIndex) {
    for (std::string_view term : TextPieces(text, ",")) {
        // Plain "exit" means the same as "exit 1". The space in the longer forms leaves names such
        // as "exitDoor" to be read as conditions.
        if (term == "exit")
            exitTime = 1;
        else if (term.starts_with("exit "))
            exitTime = ReadNumber(term.substr(5));
        else if (term.starts_with("fade "))
            fade = ReadNumber(term.substr(5));
        else
            conditions.push_back(ReadCondition(term, parameterIndex));
    }
    // A fade alone says nothing about when to leave the state, so "fade 0.2" by itself is refused.
    if (conditions.empty() && !exitTime)
        throw std::runtime_error(fmt::format("the transition \"{}\" needs a condition or an exit time", text));
}

}  // namespace Velmora
