// A dialogue as a tree of named branches. This is data only: building and playing a tree is the user's business.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmora {

struct DialogueSettings;

/// A script, and the name of the text asset that it came from.
struct DialogueText {
    std::string textAsset;
    std::string script;
};

namespace DialogueData {

/// A shown text, and the id that a translation is found by.
struct Text {
    std::string text;
    std::string id;
};

struct Node {
    /// A variable as a node refers to it.
    struct Variable {
        std::string varName;
        std::string varType = "str";
        std::string varValue;
    };

    std::string name;
    std::string parameter;
    std::string id;
};

enum class CheckKey { Unassigned = -2, NotEqual, Equal, GreaterThan, LessThan, GreaterOrEqual, LessOrEqual };
enum class OperationType { Invalid = -1, Equal, Increment, Decrement, Multiplication, Division };

struct Condition {
    static constexpr std::string_view BRANCH_NAME = "branchName";

    Condition(Node::Variable variable, CheckKey checkKey, std::string toBranchName);
    /// `checkKey` is a whole comparison token; any other text gives `Unassigned`.
    Condition(Node::Variable variable, std::string_view checkKey, std::string toBranchName,
              const DialogueSettings& settings);

    Node::Variable variable;
    CheckKey checkKey;
    std::string toBranchName;
};

struct NodeSay : Node {
    static constexpr std::string_view STATEMENT = "statement", EXPRESSION = "expression", GESTURE = "gesture",
                                      DURATION = "duration";
    Text text;
    int expression = 0;
    int gesture = 0;
    float duration = 0;
};

struct NodeChoices : Node {
    struct Choice {
        static constexpr std::string_view CONDITION = "condition";
        Text text;
        std::vector<Condition> conditions;

        /// That of the first condition.
        std::optional<std::string> ToBranchName() const;
    };

    Text title;
    std::vector<Choice> choices;
};

/// Choices against the clock.
struct NodeUrgent : Node {
    struct Choice : NodeChoices::Choice {
        std::string speed;
        std::string color;
    };

    std::vector<Choice> choices;
    Text title;
    std::string initialDelay;
};

struct NodeGoTo : Node {
    static constexpr std::string_view BRANCH_NAME = "branchName";
    std::string toBranchName;
};

struct NodeConditions : Node {
    static constexpr std::string_view CONDITION = "condition";
    std::vector<Condition> conditions;
};

struct NodeSet : Node {
    Variable variable;
    OperationType operationType = OperationType::Equal;
};

struct NodeOnce : Node {
    Variable variable;
};

using AnyNode = std::variant<NodeSay, NodeChoices, NodeUrgent, NodeGoTo, NodeConditions, NodeSet, NodeOnce>;

struct Branch {
    static constexpr std::string_view BRANCH_NAME = "branchName";
    std::string name;
    std::vector<AnyNode> nodes;
};

/// A variable as a script declares it.
struct Variable {
    std::string varValue, varName, varType, id, type, publicKey;
};

struct Tree {
    std::vector<Branch> branches;
    std::vector<Variable> variables;
    std::map<std::string, std::string> actors;
};

}  // namespace DialogueData
}  // namespace Velmora
