// What the offer of a field item shows, and the three small panels for its detail.
#pragma once

#include <string>
#include <variant>

#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Image;
class Sprite;
class Text;

struct FieldItemUIData_Desc {
    std::string desc, bigDesc;
};

// An amount with its picture; the panel shortens the number and puts a plus before it.
struct FieldItemUIData_Count {
    Ref<Sprite> countIcon;
    int count = 0;
};

// Both are finished texts, printed as they are, so units and rounding are up to whoever builds the
// offer.
struct FieldItemUIData_BeforeAfter {
    std::string before, after;
};

// The gift flag outranks the price: a gift with a tokenCost is still offered as a gift.
struct FieldItemUIData {
    std::string title;
    Ref<Sprite> icon;
    /// 0 is free.
    int tokenCost = 0;
    // Decides only whether the token button can be pressed. The ad button of a priced offer stays
    // usable without it.
    bool canAfford = false;
    bool isGift = false;
    // Holds one detail at most, so no two of the small panels are filled for one offer. The
    // default, monostate, means no detail.
    std::variant<std::monostate, FieldItemUIData_Desc, FieldItemUIData_Count, FieldItemUIData_BeforeAfter> detail{};
};

class FieldItemCanvas_DescPanel final : public Behaviour {
public:
    Ref<Text> descText, bigDescText;

    // FieldItemCanvas calls this just after it has made the panel's object active.
    void Set(const FieldItemUIData_Desc& data);
    void Describe(Fields& fields) override { fields("descText", descText)("bigDescText", bigDescText); }
};

class FieldItemCanvas_CountPanel final : public Behaviour {
public:
    Ref<Image> iconImage;
    Ref<Text> countText;

    void Set(const FieldItemUIData_Count& data);
    void Describe(Fields& fields) override { fields("iconImage", iconImage)("countText", countText); }
};

class FieldItemCanvas_BeforeAfterPanel final : public Behaviour {
public:
    Ref<Text> beforeText, afterText;

    void Set(const FieldItemUIData_BeforeAfter& data);
    void Describe(Fields& fields) override { fields("beforeText", beforeText)("afterText", afterText); }
};

}  // namespace Velmora
