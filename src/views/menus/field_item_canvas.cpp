/*
 * Shows one offer at a time and answers its buttons through the callbacks that came with it.
 * ShowUI fills the panel and chooses the active buttons from the gift flag and the price. A plain
 * take runs its action and closes at once, while a take for an ad leaves the offer open until the
 * reward is reported. Both close through HideUI, which also runs OnUIHidden.
 */
#include "views/menus/field_item_canvas.h"

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {
namespace {

Animator& AnimatorOf(Ref<Button> button) { return *button->Self().Get<Animator>(); }

void PlayClick(Ref<Button> button) { AnimatorOf(button).Play("click", Animator::anyLayer, 0); }

// std::get_if gives null for a kind that the variant doesn't hold, so the panel that matches the
// detail is shown and filled and the others are turned off.
template <class Panel, class Detail>
void ShowDetail(Ref<Panel> panel, const Detail* detail) {
    panel->Self().SetActive(detail != nullptr);
    if (detail) panel->Set(*detail);
}

}  // namespace

void FieldItemCanvas::OnCreated() {
    closeButton->onClick.Add(this, &FieldItemCanvas::HideUI);
    bg->onClick.Add(this, &FieldItemCanvas::HideUI);
    // The callbacks are read at the click, not here, so handlers added once serve each later
    // offer.
    tokenButton->onClick.Add(this, [this] { Take(tokenButton, callbacks.OnTokenButtonClicked); });
    freeButton->onClick.Add(this, [this] { Take(freeButton, callbacks.OnFreeButtonClicked); });
    getButton->onClick.Add(this, [this] { Take(getButton, callbacks.OnGetButtonClicked); });
    rewardFreeButton->onClick.Add(this, [this] { TakeForAd(rewardFreeButton, callbacks.OnRewardFreeButtonClicked); });
    rewardX2Button->onClick.Add(this, [this] { TakeForAd(rewardX2Button, callbacks.OnRewardX2ButtonClicked); });
}

void FieldItemCanvas::ShowUI(const FieldItemUIData& data, Callbacks newCallbacks) {
    // A refused show leaves before the callbacks are replaced, so the offer on screen keeps its
    // own answers.
    if (!panelSwitch.Show()) return;
    SetupPanel(data);
    SetupSubPanel(data);
    SetupFreeOrTokenButton(data);
    callbacks = std::move(newCallbacks);
}

void FieldItemCanvas::HideUI() {
    if (!panelSwitch.Hide()) return;
    PlayClick(closeButton);
    // Runs a copy, because the callback may show the next offer, and that replaces the stored
    // callbacks while this one is still running.
    if (const Action onHidden = callbacks.OnUIHidden) onHidden();
}

void FieldItemCanvas::SetupPanel(const FieldItemUIData& data) {
    for (const Ref<Text>& title : titleTexts) title->text = data.title;
    icon->sprite = data.icon;
    const ShowMode mode = data.isGift ? ShowMode::Gift : ShowMode::Default;
    // The animator gets the enum's position, 0 for Default and 1 for Gift, so the order of
    // ShowMode matters.
    panelSwitch.animator->SetInteger("int_show_mode", static_cast<int>(mode));
}

void FieldItemCanvas::SetupSubPanel(const FieldItemUIData& data) {
    if (std::holds_alternative<std::monostate>(data.detail)) return;
    ShowDetail(descriptionPanel, std::get_if<FieldItemUIData_Desc>(&data.detail));
    ShowDetail(countPanel, std::get_if<FieldItemUIData_Count>(&data.detail));
    ShowDetail(beforeAfterPanel, std::get_if<FieldItemUIData_BeforeAfter>(&data.detail));
}

void FieldItemCanvas::SetupFreeOrTokenButton(const FieldItemUIData& data) {
    // Sorts the offer into one of three groups. A cost of 50 without the gift flag gives close,
    // token and ad buttons; a cost of 0 gives the free button alone; a gift gives get and double,
    // whatever its cost. The background takes clicks only for a priced offer, so the others can't
    // be dismissed.
    const bool isPriced = !data.isGift && data.tokenCost > 0;
    bg->interactable = isPriced;
    for (const Ref<Button>& button : {closeButton, tokenButton, rewardFreeButton}) button->Self().SetActive(isPriced);
    for (const Ref<Button>& button : {getButton, rewardX2Button}) button->Self().SetActive(data.isGift);
    freeButton->Self().SetActive(!isPriced && !data.isGift);

    tokenCostText->SetText(std::to_string(data.tokenCost));
    tokenButton->interactable = data.canAfford;
    AnimatorOf(tokenButton).SetBool("boo_enabled", data.canAfford);
    AnimatorOf(rewardX2Button).SetBool("boo_beating", data.isGift);
}

// The check drops a second press once the offer is closing. The action runs before the hide, so
// OnUIHidden comes after it.
void FieldItemCanvas::Take(Ref<Button> button, Action action) {
    if (!IsShowing()) return;
    PlayClick(button);
    if (action) action();
    HideUI();
}

// Hiding is left to the reward callback, so a player whose ad gives nothing still has the offer.
// The callback may come late and captures this canvas, hence WhileAlive.
void FieldItemCanvas::TakeForAd(Ref<Button> button, RewardAction action) {
    if (!IsShowing()) return;
    PlayClick(button);
    if (action) action(WhileAlive(this, [this] { HideUI(); }));
}

void FieldItemCanvas::Describe(Fields& fields) {
    panelSwitch.Describe(fields);
    fields("titleTexts", titleTexts)("icon", icon)("descriptionPanel", descriptionPanel)("countPanel", countPanel);
    fields("beforeAfterPanel", beforeAfterPanel)("bg", bg)("closeButton", closeButton)("tokenButton", tokenButton);
    fields("tokenCostText", tokenCostText)("freeButton", freeButton)("getButton", getButton);
    fields("rewardFreeButton", rewardFreeButton)("rewardX2Button", rewardX2Button);
}

}  // namespace Velmora
