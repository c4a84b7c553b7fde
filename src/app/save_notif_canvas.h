// Tells the player for a few seconds that saving failed. A tap copies the details, for a report.
#pragma once

#include <optional>

#include "base/log.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Button;
class Text;

class SaveNotifCanvas final : public Behaviour {
public:
    Ref<Button> notifPanel;
    Ref<Text> text;

    void OnFailedSave(const TracedError& exception);
    void ClickNotifPanel();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    Routine HideNotifPanel();

    std::optional<TracedError> currentException;
    Routine corHideNotifPanel;
};

}  // namespace Velmora
