/*
 * Takes script text apart from the outside in: a script into groups, a group into commands, a
 * command into its name and parameters. `ConvertToListCommand` is a second step on a command
 * already read. It goes back to `rawText`, since the flat parameter list no longer shows which
 * child line an entry stood on. The getters then look entries up by name or position. The helpers
 * hand on views into the caller's text, which must stay alive and unchanged meanwhile.
 */
#include <stdexcept>

#include "base/utility/string_utility.h"
#include "dialogue/dialogue_commands.h"

namespace Velmora::DialogueCommands {
namespace {

using namespace StringUtility;

/// The text from the first `token` on.
View From(View text, View token) {
    // The token itself stays at the front, so that the next `Extract` can start from it: "a{b}"
    // from "{" gives "{b}".
    const size_t start = text.find(token);
    if (start == View::npos) throw std::out_of_range("Expected '" + std::string(token) + "' in: " + std::string(text));
    return text.substr(start);
}

std::string EntryOr(const Texts& entries, int index, View defaultValue) {
    return index >= 0 && index < std::ssize(entries) ? entries[index] : std::string(defaultValue);
}

/// Reads the parameters on a list command's own line, and gives the text from the closing token of the last.
View ReadParentParameters(const DialogueSettings& settings, View text, Texts& parameters) {
    // In "[URGENT] Title{2} Go{x}" the lead is the title. The loop then adds "2" and stops with "}
    // Go{x}" left over.
    const View open = settings.TOKEN_PARAMETER_OPENING;
    const View close = settings.TOKEN_PARAMETER_CLOSING;
    if (std::string lead = Extract(text, settings.TOKEN_COMMAND_CLOSING, open); !lead.empty()) {
        parameters.push_back(std::move(lead));
        text = From(text, open);
    }
    // The caller trims the text. White space after the last closing token would keep the loop
    // going, and `From` would throw for want of another one.
    while (!text.empty()) {
        parameters.push_back(Extract(text, open, close));
        text = From(text, close);
        // Free text after a closing token is the first child line. Leaving before the token is
        // removed keeps it in place for the caller, who reads that line from it.
        if (!Extract(text, close, open).empty()) break;
        text.remove_prefix(close.size());
    }
    return text;
}

}  // namespace

// A match by name anywhere in the list goes before the index, and the first match wins. With
// {"Hi", "speed:3"}, "speed" gives "3", while "color" at index 1 gives the default, because the
// entry there bears another name. The index counts named entries too.
std::string Command::GetParameter(View parameterNameToken, const Texts& parameters, View parameterName, int index,
                                  View defaultValue) {
    for (const std::string& entry : parameters) {
        const auto [key, value] = SplitHalf(entry, parameterNameToken);
        // An empty name must not match here, or a lookup by index alone could stop at an entry
        // without a name.
        if (!parameterName.empty() && ToLower(Trim(key)) == ToLower(parameterName)) return Trim(value);
    }
    const std::string entry = Trim(EntryOr(parameters, index, defaultValue));
    const bool isNamed = !SplitHalf(entry, parameterNameToken).first.empty();
    return isNamed ? std::string(defaultValue) : entry;
}

std::string Command::GetParameter(const DialogueSettings& settings, View parameterName, int index,
                                  View defaultValue) const {
    return GetParameter(settings.TOKEN_PARAMETER_NAME, parameters, parameterName, index, defaultValue);
}

std::string Command::GetParameter(const DialogueSettings& settings, int index, View defaultValue) const {
    return GetParameter(settings, "", index, defaultValue);
}

// Gives the entry as it stands, untrimmed and with its name, unlike the overload that takes
// settings. An `indexList` past the end gives the default, but a negative one makes `at` throw.
std::string ListCommand::GetChildParameter(int indexList, int index, View defaultValue) const {
    if (indexList >= std::ssize(childParameters)) return std::string(defaultValue);
    return EntryOr(childParameters.at(indexList), index, defaultValue);
}

std::string ListCommand::GetChildParameter(const DialogueSettings& settings, int indexList, View parameterName,
                                           int index, View defaultValue) const {
    if (indexList >= std::ssize(childParameters)) return std::string(defaultValue);
    return GetParameter(settings.TOKEN_PARAMETER_NAME, childParameters.at(indexList), parameterName, index,
                        defaultValue);
}

std::string ReadParameter(const DialogueSettings& settings, View text) {
    return Extract(text, settings.TOKEN_PARAMETER_OPENING, settings.TOKEN_PARAMETER_CLOSING, "",
                   /*suppressWarning=*/true);
}

Texts ReadParameters(const DialogueSettings& settings, View text) {
    return ExtractAll(text, settings.TOKEN_PARAMETER_OPENING, settings.TOKEN_PARAMETER_CLOSING, "",
                      /*suppressWarning=*/true);
}

// The search resumes where a token was erased, so "{{a}}" becomes "a". An empty token is skipped,
// as it would be found forever without shortening the text.
std::string RemoveWrapperTokens(const DialogueSettings& settings, View text) {
    std::string rest(text);
    for (const std::string& token : {settings.TOKEN_COMMAND_OPENING, settings.TOKEN_COMMAND_CLOSING,
                                     settings.TOKEN_PARAMETER_OPENING, settings.TOKEN_PARAMETER_CLOSING})
        for (size_t at = 0; !token.empty() && (at = rest.find(token, at)) != View::npos;) rest.erase(at, token.size());
    return Trim(rest);
}

// For "[SAY] Hi {a}" the name is cut first, leaving "[] Hi {a}". Emptying the braces and removing
// the tokens then leaves "Hi", so the parameters become {"Hi", "a"}.
Command ReadCommand(const DialogueSettings& settings, View text) {
    Command command{
        Extract(text, settings.TOKEN_COMMAND_OPENING, settings.TOKEN_COMMAND_CLOSING), {}, std::string(text)};
    std::string rest = command.name.empty() ? command.rawText : ReplaceFirst(text, command.name, "");
    command.parameters = ReadParameters(settings, rest);

    // Each parameter goes from its own braces: the same letters may stand in the free text too.
    size_t position = 0;
    // After an erase `position` stands at the closing token, so the next search finds the next
    // pair. Once it is `npos`, later searches fail too and nothing more is erased.
    for (const std::string& parameter : command.parameters) {
        position = rest.find(settings.TOKEN_PARAMETER_OPENING, position);
        if (position != View::npos) position = rest.find(parameter, position + settings.TOKEN_PARAMETER_OPENING.size());
        if (position != View::npos) rest.erase(position, parameter.size());
    }
    if (std::string free = RemoveWrapperTokens(settings, rest); !free.empty())
        command.parameters.insert(command.parameters.begin(), std::move(free));
    return command;
}

std::vector<Command> ReadCommands(const DialogueSettings& settings, View text) {
    std::vector<Command> commands;
    for (const std::string& piece : SplitAfterToken(text, settings.TOKEN_COMMAND_OPENING))
        commands.push_back(ReadCommand(settings, piece));
    return commands;
}

std::vector<std::vector<Command>> ReadCommandsByGroups(const DialogueSettings& settings, View text,
                                                       View separatorCommandName) {
    // The brackets are part of the separator, so the bare word in a spoken line starts no group.
    const std::string separator =
        settings.TOKEN_COMMAND_OPENING + std::string(separatorCommandName) + settings.TOKEN_COMMAND_CLOSING;
    std::vector<std::vector<Command>> groups;
    for (const std::string& piece : SplitAfterToken(text, separator)) groups.push_back(ReadCommands(settings, piece));
    return groups;
}

// `parentHasParameters` says whose the first braces are. If true, "[CHOICES] {Title} Go {a}" has
// the parent parameter "Title" and a child of "Go" and "a". If false, the command token is cut and
// a closing token put in front, so that the first child line is found like the later ones.
ListCommand ConvertToListCommand(const Command& command, const DialogueSettings& settings, bool parentHasParameters) {
    const std::string& open = settings.TOKEN_PARAMETER_OPENING;
    const std::string& close = settings.TOKEN_PARAMETER_CLOSING;
    ListCommand list{{command.name, {}, command.rawText}, {}};

    // Either way, the child lines are read from a closing token on.
    const std::string source =
        Trim(parentHasParameters ? command.rawText
                                 : close + RemoveByTokens(command.rawText, settings.TOKEN_COMMAND_OPENING,
                                                          settings.TOKEN_COMMAND_CLOSING, -1));
    View text = parentHasParameters ? ReadParentParameters(settings, source, list.parameters) : View(source);

    // Needs a further pair of tokens, so free text after the last parameter adds no child.
    while (text.find(open) != View::npos && text.find(close) != View::npos) {
        // Free text between two parameters opens a new child. Without any, the parameter belongs
        // to the current one.
        if (std::string lead = Extract(text, close, open, "", /*suppressWarning=*/true); !lead.empty())
            list.childParameters.push_back({std::move(lead)});
        if (list.childParameters.empty())
            throw std::out_of_range("A parameter stands before the first line of: " + source);
        text = From(text, open);
        list.childParameters.back().push_back(Extract(text, open, close));
        text = From(text.substr(open.size()), close);
    }
    return list;
}

}  // namespace Velmora::DialogueCommands
