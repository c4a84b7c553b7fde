/*
 * Writes commands in the syntax that the reader takes: a bracketed name and a space, then bare
 * free text and parameters in braces. The overloads for plain texts and for named parameters share
 * the templates below. An entry that goes out bare is first taken from its list, so that
 * `WrapEach` does not write it again. Values are not escaped, so they should not contain the
 * tokens themselves.
 */
#include "dialogue/dialogue_commands.h"

namespace Velmora::DialogueCommands {
namespace {

std::string Head(const DialogueSettings& settings, View commandName) {
    return settings.TOKEN_COMMAND_OPENING + std::string(commandName) + settings.TOKEN_COMMAND_CLOSING + " ";
}

// Shortens the caller's list. `at` throws `std::out_of_range` when it is empty.
template <class Entry>
Entry TakeFirst(std::vector<Entry>& entries) {
    Entry first = std::move(entries.at(0));
    entries.erase(entries.begin());
    return first;
}

template <class Entry>
std::string WrapEach(const DialogueSettings& settings, const std::vector<Entry>& entries, View suffix = "") {
    std::string text;
    for (const Entry& entry : entries) text += WriteParameter(settings, entry) += suffix;
    return text;
}

std::string FreeText(std::string entry) { return entry; }
// Free text has no place for a name, so only the value is kept.
std::string FreeText(Parameter entry) { return entry.value; }

// A child of {"Go ", "a", "speed:3"} becomes "Go {a}{speed:3}" on its own line and is left without
// "Go ". Each child needs at least one entry, or `TakeFirst` throws.
template <class Entry>
std::string ChildLines(const DialogueSettings& settings, std::vector<std::vector<Entry>>& children) {
    std::string text;
    for (std::vector<Entry>& child : children) {
        text += FreeText(TakeFirst(child));
        text += WrapEach(settings, child) + "\n";
    }
    return text;
}

}  // namespace

std::string WriteParameter(const DialogueSettings& settings, View parameter) {
    return settings.TOKEN_PARAMETER_OPENING + std::string(parameter) + settings.TOKEN_PARAMETER_CLOSING;
}

// The name "speed" with the value "3" gives "{speed: 3}", and without a name "{3}". `GetParameter`
// trims the space away again.
std::string WriteParameter(const DialogueSettings& settings, const Parameter& parameter) {
    const std::string label = parameter.name.empty() ? "" : parameter.name + settings.TOKEN_PARAMETER_NAME + " ";
    return WriteParameter(settings, label + parameter.value);
}

std::string WriteParameters(const DialogueSettings& settings, const Texts& parameters) {
    Texts reversed(parameters.rbegin(), parameters.rend());
    std::erase(reversed, "");
    return WrapEach(settings, reversed);
}

// Unlike the overload for texts, this keeps empty entries: one without name and value gives "{}".
std::string WriteParameters(const DialogueSettings& settings, const Parameters& parameters) {
    return WrapEach(settings, Parameters(parameters.rbegin(), parameters.rend()));
}

std::string WriteCommand(const DialogueSettings& settings, View commandName, View parameter, bool wrapParameter) {
    return WriteCommand(settings, commandName, Parameter{"", std::string(parameter)}, wrapParameter);
}

std::string WriteCommand(const DialogueSettings& settings, View commandName, const Parameter& parameter,
                         bool wrapParameter) {
    return Head(settings, commandName) + (wrapParameter ? WriteParameter(settings, parameter) : parameter.value) + "\n";
}

std::string WriteCommand(const DialogueSettings& settings, View commandName, Texts& parameters,
                         bool wrapFirstParameter) {
    std::string text = Head(settings, commandName);
    // A statement of its own, because the operands of `+` have no fixed order and `WrapEach` must
    // see the list without its first entry.
    if (!wrapFirstParameter) text += TakeFirst(parameters) + "\n";
    return text + WrapEach(settings, parameters, "\n");
}

std::string WriteCommand(const DialogueSettings& settings, View commandName, const Parameters& parameters) {
    return Head(settings, commandName) + WrapEach(settings, parameters, "\n");
}

std::string WriteListCommand(const DialogueSettings& settings, View commandName, Texts& parentParameters,
                             std::vector<Texts>& childParameters, bool wrapParentFirstParameter) {
    std::string text = Head(settings, commandName);
    // A single parent entry is wrapped whatever the flag says: {"Title"} gives "{Title}", while
    // {"Title", "2"} with the flag false gives "Title{2}".
    if (parentParameters.size() > 1 && !wrapParentFirstParameter) text += TakeFirst(parentParameters);
    return text + WrapEach(settings, parentParameters) + "\n" + ChildLines(settings, childParameters);
}

// The parent list is wrapped whole and stays as it was, but each child still loses its first
// entry.
std::string WriteListCommand(const DialogueSettings& settings, View commandName, const Parameters& parentParameters,
                             std::vector<Parameters>& childParameters) {
    return Head(settings, commandName) + WrapEach(settings, parentParameters) + "\n" +
           ChildLines(settings, childParameters);
}

}  // namespace Velmora::DialogueCommands
