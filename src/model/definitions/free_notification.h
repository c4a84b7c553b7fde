// The text and time of one local notification. One for a repair ignores the time, and fires when the repair ends.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct FreeNotification : Asset {
    std::string identifier;
    std::string title;
    std::string message;
    int scheduledDay = 0;  ///< days after today
    int scheduledHour = 0;
    int scheduledMinute = 0;

    void Describe(Fields& fields) override {
        fields("identifier", identifier)("title", title)("message", message)("scheduledDay", scheduledDay);
        fields("scheduledHour", scheduledHour)("scheduledMinute", scheduledMinute);
    }
};

}  // namespace Velmora
