// The cards of the shop and the sections that hold them. A card shows a good, its price and whether it can be had
// now, and reports presses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/signal.h"
#include "engine/scene/behaviour.h"
#include "model/display/display_records.h"

namespace Velmora {

class Animator;
class Button;
class Image;
class Text;
struct DailyOfferAttribute;

class ShopGoodsPanel : public Behaviour {
public:
    enum class ButtonMode { Available, Bought, NoInternet };
    struct GoodsUIData {
        std::string Title;
        std::string Price;
        ButtonMode mode = ButtonMode::Available;
    };

    Ref<Image> iconImage;
    std::vector<Ref<Text>> titleTexts, priceTexts;
    Ref<SceneObject> wifiXImage;
    Ref<Button> buyButton;
    /// The id of the good's definition.
    std::string itemId;
    Ref<Animator> priceButtonAnimator;

    bool isCanBuy = true;
    Signal<void()> OnBuyButtonClicked, OnPlaySE;

    /// Binds the button. However often it is called, a press is handled once.
    void Setup();
    /// Only an available card takes the action.
    void Setup(const GoodsUIData& data, std::function<void()> onBuyButtonClicked);
    void CanBuyEnoughToken(bool isEnable);
    virtual void OpenPanel() { CanBuyEnoughToken(isCanBuy); }
    void CheckInternetConnection(bool isEnable);

    void Describe(Fields& fields) override;

protected:
    void DailyOfferSoldOut(bool isSoldOut, bool isConnectInternet);

private:
    void ClickBuyButton();
    void SetLook(bool isDimmed, bool showsPrice);
};

/// A card that can be claimed a few times a day, with a badge of the claims left.
class ShopGoodsPanel_DailyOffer final : public ShopGoodsPanel {
public:
    struct GoodsUIData_DailyOffer : GoodsUIData {
        int RedBadgeCount = 0;
    };

    Ref<SceneObject> redBadge, grayOutFilterImage;
    /// May be missing.
    Ref<SceneObject> soldOutText;
    Ref<Text> redBadgeText;
    Ref<DailyOfferAttribute> dailyOfferAttribute;

    /// The card need not be listed in a section.
    void Setup(const GoodsUIData_DailyOffer& data, std::function<void()> onBuyButtonClicked);
    void SetData(DailyOfferData data);
    void OpenPanel() override;
    void CheckConnectInternet(bool isEnable);
    bool CanClickButton() const { return !isSoldOut; }

    void Describe(Fields& fields) override;

private:
    void SetButtonEnable(bool isEnable);

    bool isSoldOut = false;
    bool isConnectInternet = true;
};

struct ShopEachRoot {
    std::vector<Ref<ShopGoodsPanel>> shopGoodsPanels;

    void Describe(Fields& fields) { fields("shopGoodsPanels", shopGoodsPanels); }
};

/// One section of the shop. Its pivot is its centre, which scrolling relies on.
class ShopEachRootPanel final : public Behaviour {
public:
    std::vector<ShopEachRoot> shopEachRoots;

    void SetupGoodsPanels();
    void SetupPanelButtonSE(const std::function<void()>& onPlaySE);
    void CheckConnectInternet(bool isEnable);

    void Describe(Fields& fields) override { fields("shopEachRoots", shopEachRoots); }

private:
    std::vector<Ref<ShopGoodsPanel>> Cards() const;
};

}  // namespace Velmora
