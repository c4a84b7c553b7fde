// The error viewer: a button for each of the last few exceptions in the log, which opens its stack trace.
#pragma once

#include <string>
#include <vector>

#include "debug/mode/debug_ui.h"

namespace Velmora {

struct LogEntry;

class ErrorTopicButton final : public Behaviour {
public:
    Ref<Button> button;
    Ref<Text> text;

    void Describe(Fields& fields) override;
};

class StackTraceConfirmWindow final : public Behaviour {
public:
    Ref<Button> closeButton;
    Ref<Text> text;

    void Describe(Fields& fields) override;
};

class ErrorHandlingUI final : public AGameDebugger {
public:
    struct ErrorTopic {
        std::string logString;
        std::string stackTrace;
    };

    /// The viewer keeps as many exceptions as it has buttons.
    std::vector<Ref<ErrorTopicButton>> errorTopicButtons;
    Ref<StackTraceConfirmWindow> stackTraceConfirmWindow;

    void Initialize(Ref<CoreSettingsInstance> settingsInstance) override;
    void Describe(Fields& fields) override;

private:
    void AddLog(const LogEntry& entry);
    void ShowTopics();
    void OnErrorTopicButtonClicked(const ErrorTopic& errorTopic);
    void CloseStackTraceConfirmWindow();

    /// Oldest first until every button is taken; from then on a new one goes in front, and the last one leaves.
    std::vector<ErrorTopic> errorTopics;
};

}  // namespace Velmora
