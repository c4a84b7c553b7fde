// The syntax of dialogue scripts: tokens, command words, and the vocabulary that a program which plays them may use.
#pragma once

#include <string>
#include <vector>

namespace Velmora {

struct DialogueSettings {
    /// Markup as a script writes it, and the rich text that replaces it.
    struct StylingFromTo {
        std::string oldOpenToken, oldCloseToken, newOpenToken, newCloseToken;
    };

    std::string TOKEN_BRANCH_OPENING = "<", TOKEN_BRANCH_CLOSING = ">";
    std::string TOKEN_COMMAND_OPENING = "[", TOKEN_COMMAND_CLOSING = "]";
    std::string TOKEN_COMMENT_OPENING = "/*", TOKEN_COMMENT_CLOSING = "*/";
    std::string TOKEN_PARAMETER_OPENING = "{", TOKEN_PARAMETER_CLOSING = "}";
    std::string TOKEN_PARAMETER_NAME = ":";
    std::vector<std::string> invalidTokensInBranchName{"}", "=", "/"};

    std::string TOKEN_IS_EQUAL = "==", TOKEN_IS_NOT_EQUAL = "!=";
    std::string TOKEN_IS_GREATER_THAN = ">", TOKEN_IS_LESS_THAN = "<";
    std::string TOKEN_IS_GREATER_OR_EQUAL = ">=", TOKEN_IS_LESS_OR_EQUAL = "<=";
    std::string TOKEN_EQUAL = "=", TOKEN_INCREMENT = "+=", TOKEN_DECREMENT = "-=";
    std::string TOKEN_MULTIPLICATION = "*=", TOKEN_DIVISION = "/=";

    std::string COMMAND_BRANCH = "BRANCH", COMMAND_CHOICES = "CHOICES", COMMAND_URGENT = "URGENT";
    std::string COMMAND_GOTO = "GOTO", COMMAND_IF = "IF", COMMAND_SET = "SET", COMMAND_ONCE = "ONCE";
    /// The name of the first branch, and the word for doing nothing.
    std::string START = "START", PASS = "PASS";

    StylingFromTo italic{"*", "*", "<i>", "</i>"};
    StylingFromTo bold{"**", "**", "<b>", "</b>"};
    StylingFromTo underline{"__", "__", "<u>", "</u>"};
    StylingFromTo strikethrough{"--", "--", "<s>", "</s>"};

    // Each is the UTF-8 bytes of one emoji, as `StringUtility::GetHex` writes them.
    std::string EXPRESSION_LISTENING = "F0-9F-A4-94", EXPRESSION_SAD = "F0-9F-99-81";
    std::string EXPRESSION_HAPPY_BIT = "F0-9F-99-82", EXPRESSION_HAPPY = "F0-9F-98-81";
    std::string EXPRESSION_CONFUSED = "F0-9F-98-95", EXPRESSION_SURPRISED = "F0-9F-98-AE";
    std::string EXPRESSION_ANGRY = "F0-9F-98-A0", EXPRESSION_UNTRUST = "F0-9F-A4-A8";

    std::string GESTURE_SPEAKING = "speaking", GESTURE_NOD = "nod", GESTURE_THINKING = "thinking";
    std::string GESTURE_PONDERING = "pondering", GESTURE_THIS = "this", GESTURE_NOIDEA = "noIdea";
    std::string GESTURE_LEANBACK = "leanBack";

    std::vector<std::string> GetCommandNames() const {
        return {COMMAND_BRANCH, COMMAND_CHOICES, COMMAND_URGENT, COMMAND_GOTO, COMMAND_IF,
                COMMAND_SET,    COMMAND_ONCE,    START,          PASS};
    }
};

}  // namespace Velmora
