// Modal windows that stand above every scene. A window is a header, a content and a footer; whoever opens it fills the
// texts and wires the buttons.
#pragma once

#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Button;
class Text;

struct AWindowPart {
    void Describe(Fields&) {}
};
struct AWindowHeader : AWindowPart {};
struct AWindowContent : AWindowPart {};
struct AWindowFooter : AWindowPart {};

struct Header_Empty : AWindowHeader {};
struct Content_Empty : AWindowContent {};
struct Footer_Empty : AWindowFooter {};

struct Header_Simple : AWindowHeader {
    Ref<Text> titleText;

    void Describe(Fields& fields) { fields("titleText", titleText); }
};

struct Content_OneMessage : AWindowContent {
    Ref<Text> contentText;

    void Describe(Fields& fields) { fields("contentText", contentText); }
};

struct Content_ErrorMessage : AWindowContent {
    Ref<Text> descriptionText;
    Ref<Text> contentText;
    Ref<Text> copySuccessText;
    Ref<Button> clipBoardCopyButton;

    void Describe(Fields& fields) {
        fields("descriptionText", descriptionText)("contentText", contentText);
        fields("copySuccessText", copySuccessText)("clipBoardCopyButton", clipBoardCopyButton);
    }
};

struct Footer_OKButton : AWindowFooter {
    Ref<Button> button;

    void Describe(Fields& fields) { fields("button", button); }
};

class AWindow : public Behaviour {};

template <std::derived_from<AWindowHeader> Header, std::derived_from<AWindowContent> Body,
          std::derived_from<AWindowFooter> Footer>
class AWindowOf : public AWindow {
public:
    Header headerRoot;
    Body contentRoot;
    Footer footerRoot;

    void Describe(Fields& fields) override {
        fields("headerRoot", headerRoot)("contentRoot", contentRoot)("footerRoot", footerRoot);
    }
};

}  // namespace Velmora
