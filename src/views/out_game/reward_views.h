// A row of rewards, and the common window that reveals them one by one.
#pragma once

#include <functional>
#include <vector>

#include "base/selectable_reference.h"
#include "base/signal.h"
#include "core/windows/window_parts.h"
#include "model/declarations.h"

namespace Velmora {

class Image;
struct AItemModel;
struct ARewardItemAttribute;

class RewardItemView final : public Behaviour {
public:
    Ref<Image> contentImage;
    Ref<Text> getAmountText;
    // Set by the overload that takes a model, not by the one that takes a sprite, and not among
    // the described fields.
    Ref<AItemModel> aItemModel;

    void Setup(Ref<Sprite> icon, int amount);
    void Setup(Ref<AItemModel> model, int amount);
    void Describe(Fields& fields) override { fields("contentImage", contentImage)("getAmountText", getAmountText); }
};

class RewardListView final : public Behaviour {
public:
    // The number of views here is the upper limit on the rewards that can be shown.
    std::vector<Ref<RewardItemView>> rewardItemViews;

    /// Views beyond the list are switched off.
    void Setup(const std::vector<Union<ARewardItemAttribute>>& rewards);
    void Describe(Fields& fields) override { fields("rewardItemViews", rewardItemViews); }
};

struct Content_ItemGet : AWindowContent {
    Ref<RewardListView> rewardItemViews;

    void Describe(Fields& fields) { fields("rewardItemViews", rewardItemViews); }
};

class ItemGetWindow final : public AWindowOf<Header_Simple, Content_ItemGet, Footer_OKButton> {
public:
    static constexpr float ANIMATIONSTARTDELAY = 0.25f;
    /// Shared among the rewards.
    static constexpr float ANIMATIONTIME = 0.5f;

    // The callback may be empty; it is then not added to the OK button.
    void Setup(const std::vector<std::pair<Ref<AItemModel>, int>>& rewards, std::function<void()> onWindowClosed);

private:
    // Takes the count by value, because it goes on running after Setup has returned and the
    // rewards may be gone.
    Routine RevealIE(size_t count);

    // Kept so that the next Setup can hand a reveal still under way to RestartRoutine.
    Routine reveal;
    // Identifies the current caller's listener, so that Setup removes just that one and leaves
    // others on the button.
    Subscription okHandler = Subscription::None;
};

}  // namespace Velmora
