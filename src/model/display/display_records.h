// Small records that the rules hand to prompts, cards and pop-ups.
#pragma once

namespace Velmora {

struct FieldItemUIShowParameter {
    /// The first offer of a kind is free.
    bool isFirst = false;
    bool isGift = false;
};

struct RepairUIData {
    float remainingTime = 0;
    int tokenPrice = 0;
    bool canAfford = false;
};

struct RewardMinerUIData {
    int tokenPrice = 0;
    bool canAfford = false;
};

struct DailyOfferData {
    bool isRestFree = false;
    int restOfferCount = 0;
};

/// The side toward which a minecart area's flat prompt is turned.
enum class FaceMode { Up, Right, Down, Left };

}  // namespace Velmora
