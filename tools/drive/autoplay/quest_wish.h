// What the current quest asks for, in the autoplayer's terms.
#pragma once

#include "drive/autoplay/digging.h"

namespace Velmora::Auto {

struct QuestWish {
    enum class Kind {
        /// No quest, one that only the gate or an ad would meet, or one that has not moved for minutes.
        None,
        /// The quest is met and the next is about to be shown.
        Pending,
        Break,
        BreakWithCrew,
        Gather,
        Deliver,
        Sell,
        Upgrade,
        Hire,
        OpenChest,
        Blast,
    };

    Kind kind = Kind::None;
    int remaining = 0;
    /// For `Break` and `Gather`.
    Quarry quarry;
    std::string upgradeID;
};

QuestWish ReadQuest(Turn& turn);

}  // namespace Velmora::Auto
