#include "core/windows/message_windows.h"

#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Velmora {

void ErrorOccuringWindow::CopyToClipboard() {
    Input::SetClipboard(contentRoot.contentText->text);
    contentRoot.copySuccessText->Self().SetActive(true);
}

void ErrorOccuringWindow::OnCreated() {
    contentRoot.clipBoardCopyButton->onClick.Add(this, &ErrorOccuringWindow::CopyToClipboard);
}

// The window is reused, and a new error has not been copied yet.
void ErrorOccuringWindow::OnEnabled() { contentRoot.copySuccessText->Self().SetActive(false); }

}  // namespace Velmora
