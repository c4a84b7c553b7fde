#include "debug/panels/error_handling_ui.h"

#include "base/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Velmora {

void ErrorTopicButton::Describe(Fields& fields) { fields("button", button)("text", text); }

void StackTraceConfirmWindow::Describe(Fields& fields) { fields("closeButton", closeButton)("text", text); }

void ErrorHandlingUI::Describe(Fields& fields) {
    fields("errorTopicButtons", errorTopicButtons)("stackTraceConfirmWindow", stackTraceConfirmWindow);
}

void ErrorHandlingUI::Initialize(Ref<CoreSettingsInstance>) {
    Log::OnEntry().Add(this, &ErrorHandlingUI::AddLog);
    for (size_t slot = 0; slot < errorTopicButtons.size(); ++slot)
        errorTopicButtons[slot]->button->onClick.Add(this,
                                                     [this, slot] { OnErrorTopicButtonClicked(errorTopics.at(slot)); });
    ShowTopics();
    stackTraceConfirmWindow->closeButton->onClick.Add(this, &ErrorHandlingUI::CloseStackTraceConfirmWindow);
}

void ErrorHandlingUI::AddLog(const LogEntry& entry) {
    if (entry.type != LogType::Exception) return;
    const bool isFull = errorTopics.size() == errorTopicButtons.size();
    errorTopics.insert(isFull ? errorTopics.begin() : errorTopics.end(), {entry.message, entry.stackTrace});
    if (isFull) errorTopics.pop_back();
    ShowTopics();
}

void ErrorHandlingUI::ShowTopics() {
    for (size_t slot = 0; slot < errorTopicButtons.size(); ++slot) {
        // An exception can be logged while the run ends, when the buttons have gone.
        const Ref<ErrorTopicButton> topicButton = errorTopicButtons[slot];
        if (!topicButton) continue;
        topicButton->Self().SetActive(slot < errorTopics.size());
        if (slot < errorTopics.size()) topicButton->text->text = errorTopics[slot].logString;
    }
}

void ErrorHandlingUI::OnErrorTopicButtonClicked(const ErrorTopic& errorTopic) {
    stackTraceConfirmWindow->text->text = errorTopic.stackTrace;
    stackTraceConfirmWindow->Self().SetActive(true);
}

void ErrorHandlingUI::CloseStackTraceConfirmWindow() { stackTraceConfirmWindow->Self().SetActive(false); }

}  // namespace Velmora
