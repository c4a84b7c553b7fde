/*
 * Shows a notice when a save fails and hides it again after secondsShown. The save data raises
 * onFailedSave, the handler keeps the error and starts the countdown, and a tap reads the kept
 * error back for the clipboard.
 */
#include "app/save_notif_canvas.h"

#include "app/game_main.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "save/save_data.h"

namespace Velmora {
namespace {

constexpr float secondsShown = 10;

// Looks for a known cause anywhere in the message, in the same letter case; the first match in the
// list wins, and any other message gets #0.
const char* NoticeFor(std::string_view message) {
    constexpr std::pair<const char*, const char*> notices[] = {
        {"No space left on device", "Storage is full"},
        {"Disk full", "Storage is full"},
        {"Running out of storage", "Running out of storage"},
        {"Sharing violation on path", "Failed to save #1"},
    };
    for (const auto& [cause, notice] : notices)
        if (message.find(cause) != std::string_view::npos) return notice;
    return "Failed to save #0";
}

}  // namespace

void SaveNotifCanvas::Describe(Fields& fields) { fields("notifPanel", notifPanel)("text", text); }

void SaveNotifCanvas::OnCreated() {
    notifPanel->onClick.Add(this, &SaveNotifCanvas::ClickNotifPanel);
    notifPanel->Self().SetActive(false);

    const Ref<GameMain> gameMain = Scenes::FindFirst<GameMain>();
    const auto subscribe = [this, gameMain] {
        gameMain->saveData->onFailedSave.Add(this, &SaveNotifCanvas::OnFailedSave);
    };
    // The save data is subscribed to only once loading has finished, whether that is already so or
    // still to come.
    if (gameMain->IsFinishedLoading())
        subscribe();
    else
        gameMain->OnFinishedLoading.Add(this, subscribe);
}

void SaveNotifCanvas::OnFailedSave(const TracedError& exception) {
    currentException = exception;
    notifPanel->Self().SetActive(true);
    text->SetText(NoticeFor(exception.what()));
    // Without the stop, a failure 8 seconds after another would be hidden by the first countdown
    // after 2 seconds instead of 10.
    corHideNotifPanel.Stop();
    corHideNotifPanel = StartRoutine(HideNotifPanel());
}

Routine SaveNotifCanvas::HideNotifPanel() {
    co_await WaitSeconds(secondsShown);
    notifPanel->Self().SetActive(false);
}

void SaveNotifCanvas::ClickNotifPanel() {
    try {
        // value() throws when no error is kept, and the catch below turns that into a notice.
        const TracedError& failure = currentException.value();
        Input::SetClipboard(fmt::format("Message: {}\nStackTrace: {}", failure.what(), failure.stackTrace));
        text->SetText("Error is copied");
    } catch (const std::exception&) {
        text->SetText("Failed to copy");
    }
}

}  // namespace Velmora
