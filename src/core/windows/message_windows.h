// A plain message, and an error whose text the player can copy.
#pragma once

#include "core/windows/window_parts.h"

namespace Velmora {

class CommonMessageWindow final : public AWindowOf<Header_Simple, Content_OneMessage, Footer_OKButton> {};

class ErrorOccuringWindow final : public AWindowOf<Header_Simple, Content_ErrorMessage, Footer_OKButton> {
public:
    void CopyToClipboard();

private:
    void OnCreated() override;
    void OnEnabled() override;
};

}  // namespace Velmora
