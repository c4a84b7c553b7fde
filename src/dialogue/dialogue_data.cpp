/*
 * Maps the comparison tokens of a script to check keys as conditions are built, and names the
 * branch that a choice leads to.
 */
#include "dialogue/dialogue_data.h"

#include "dialogue/dialogue_settings.h"

namespace Velmora::DialogueData {
namespace {

// Compares whole strings, so ">=" is not mistaken for ">". The order of the tests matters only if
// the settings give two comparisons the same token, when the upper one wins.
CheckKey ReadCheckKey(std::string_view token, const DialogueSettings& settings) {
    if (token == settings.TOKEN_IS_NOT_EQUAL) return CheckKey::NotEqual;
    if (token == settings.TOKEN_IS_EQUAL) return CheckKey::Equal;
    if (token == settings.TOKEN_IS_GREATER_THAN) return CheckKey::GreaterThan;
    if (token == settings.TOKEN_IS_LESS_THAN) return CheckKey::LessThan;
    if (token == settings.TOKEN_IS_GREATER_OR_EQUAL) return CheckKey::GreaterOrEqual;
    if (token == settings.TOKEN_IS_LESS_OR_EQUAL) return CheckKey::LessOrEqual;
    return CheckKey::Unassigned;
}

}  // namespace

Condition::Condition(Node::Variable variable, CheckKey checkKey, std::string toBranchName)
    : variable(std::move(variable)), checkKey(checkKey), toBranchName(std::move(toBranchName)) {}

Condition::Condition(Node::Variable variable, std::string_view checkKey, std::string toBranchName,
                     const DialogueSettings& settings)
    : Condition(std::move(variable), ReadCheckKey(checkKey, settings), std::move(toBranchName)) {}

// Conditions after the first are not looked at. The test keeps `front()` off an empty vector,
// where it is undefined.
std::optional<std::string> NodeChoices::Choice::ToBranchName() const {
    if (conditions.empty()) return std::nullopt;
    return conditions.front().toBranchName;
}

}  // namespace Velmora::DialogueData
