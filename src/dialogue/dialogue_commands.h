// Reads and writes the commands of a dialogue script: "[SAY] free text {parameter} {name: value}". A list command goes
// on over further lines, each free text followed by parameters. Malformed text throws `std::out_of_range`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dialogue_settings.h"

namespace Velmora::DialogueCommands {

using Texts = std::vector<std::string>;
using View = std::string_view;

struct Parameter {
    /// May be empty.
    std::string name;
    std::string value;
};
using Parameters = std::vector<Parameter>;

struct Command {
    std::string name;
    /// The free text first, when there is any.
    Texts parameters;
    std::string rawText;

    /// By name, ignoring case, or else the unnamed one at `index`.
    static std::string GetParameter(View parameterNameToken, const Texts& parameters, View parameterName, int index,
                                    View defaultValue);
    std::string GetParameter(const DialogueSettings& settings, View parameterName, int index, View defaultValue) const;
    std::string GetParameter(const DialogueSettings& settings, int index, View defaultValue) const;
};

struct ListCommand : Command {
    std::vector<Texts> childParameters;

    std::string GetChildParameter(int indexList, int index, View defaultValue) const;
    std::string GetChildParameter(const DialogueSettings& settings, int indexList, View parameterName, int index,
                                  View defaultValue) const;
};

std::string ReadParameter(const DialogueSettings& settings, View text);
/// Up to the first empty one.
Texts ReadParameters(const DialogueSettings& settings, View text);
std::string RemoveWrapperTokens(const DialogueSettings& settings, View text);
Command ReadCommand(const DialogueSettings& settings, View text);
std::vector<Command> ReadCommands(const DialogueSettings& settings, View text);
/// A new group begins at each command named `separatorCommandName`.
std::vector<std::vector<Command>> ReadCommandsByGroups(const DialogueSettings& settings, View text,
                                                       View separatorCommandName);
ListCommand ConvertToListCommand(const Command& command, const DialogueSettings& settings, bool parentHasParameters);

std::string WriteParameter(const DialogueSettings& settings, View parameter);
std::string WriteParameter(const DialogueSettings& settings, const Parameter& parameter);
/// From the last to the first. Empty texts are skipped.
std::string WriteParameters(const DialogueSettings& settings, const Texts& parameters);
std::string WriteParameters(const DialogueSettings& settings, const Parameters& parameters);

// An entry that these write as free text is taken out of the caller's list.
std::string WriteCommand(const DialogueSettings& settings, View commandName, View parameter, bool wrapParameter);
std::string WriteCommand(const DialogueSettings& settings, View commandName, const Parameter& parameter,
                         bool wrapParameter);
std::string WriteCommand(const DialogueSettings& settings, View commandName, Texts& parameters,
                         bool wrapFirstParameter);
std::string WriteCommand(const DialogueSettings& settings, View commandName, const Parameters& parameters);
std::string WriteListCommand(const DialogueSettings& settings, View commandName, Texts& parentParameters,
                             std::vector<Texts>& childParameters, bool wrapParentFirstParameter);
std::string WriteListCommand(const DialogueSettings& settings, View commandName, const Parameters& parentParameters,
                             std::vector<Parameters>& childParameters);

/// Any number from 0 up to but excluding `count`, each as likely; 0 when `count` is not above 0.
int DrawAnyIndex(int count);

/// Who speaks in an example script.
struct Cast {
    /// Gives a number from 0 up to but excluding its argument.
    std::function<int(int)> drawIndex = DrawAnyIndex;
    Texts actors{"ActorA", "ActorB"};
};

std::string GenerateDialogueSimple(const DialogueSettings& settings, const Cast& cast);
std::string GenerateDialogueMultiBranches(const DialogueSettings& settings, const Cast& cast);
std::string GenerateDialogueChoices(const DialogueSettings& settings, const Cast& cast);
std::string GenerateComplex(const DialogueSettings& settings, const Cast& cast);

}  // namespace Velmora::DialogueCommands
