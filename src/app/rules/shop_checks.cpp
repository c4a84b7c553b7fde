/*
 * Compares the shop's cards with the offers in the data. CheckShop passes in the amounts and
 * prices that the four TNT cards print, and each card leads to its offer: a TNT card by its
 * itemId, a daily card by a direct reference. A card that is missing or leads to no offer ends its
 * own check, and the other cards are still gone through.
 */
#include <algorithm>

#include "app/rules/rule_checks.h"
#include "model/definitions/shop_offers.h"
#include "model/economy/currency_definition.h"
#include "model/game_constants.h"
#include "model/missions/rewards.h"
#include "model/resources_data.h"
#include "views/menus/shop/shop_panel.h"

namespace Velmora {
namespace {

/// The section that the token counter scrolls to.
constexpr size_t tokenSection = 4;

// False for an empty reward as well as for one of another type.
template <class Reward>
bool Is(const Owned<ARewardItemAttribute>& reward) {
    return dynamic_cast<const Reward*>(reward.Get()) != nullptr;
}

/// A card that costs no tokens is paid for with an ad.
void CheckTntCard(Ref<ShopGoodsPanel> card, int amount, int tokens, const ResourcesData& data,
                  const Findings& findings) {
    if (!findings.Require(static_cast<bool>(card), "needs all four TNT cards")) return;
    const auto goods = std::ranges::find_if(data.shopFreeItemAttributes, [&](Ref<ShopFreeItemAttribute> entry) {
        return entry && entry->id == card->itemId;
    });
    if (!findings.Require(goods != data.shopFreeItemAttributes.end(),
                          "the itemId \"{}\" is not in shopFreeItemAttributes", card->itemId))
        return;
    const ShopFreeItemAttribute& terms = **goods;
    const bool isInTokens = terms.currencyDefinition && terms.currencyDefinition->id == FixedIds::token;
    // The type is tested before getAmount is read, because an empty reward stops there. With
    // tokens at 0, neither the currency nor costCount is looked at; for 10 TNT at 300 tokens,
    // getAmount must be 10, costCount 300 and the currency the token.
    findings.Require(Is<Reward_TNT>(terms.rewardItemAttribute) && terms.rewardItemAttribute->getAmount == amount &&
                         (tokens == 0 || (isInTokens && terms.costCount == tokens)),
                     "\"{}\" must give what its card prints: {} TNT for {}", terms.id, amount,
                     tokens == 0 ? "an ad" : fmt::format("{} tokens", tokens));
}

void CheckDailyCard(Ref<ShopGoodsPanel_DailyOffer> card, const ResourcesData& data, const Findings& findings) {
    if (!findings.Require(card && card->dailyOfferAttribute, "needs three daily cards, each with its offer")) return;
    const Ref<DailyOfferAttribute> offer = card->dailyOfferAttribute;
    // A count of 1 rules out an offer that is listed twice as well as one that is not listed.
    findings.Require(card->itemId == offer->id && std::ranges::count(data.dailyOfferAttributes, offer) == 1,
                     "\"{}\" must be its card's itemId and be in dailyOfferAttributes", offer->id);
    findings.Require(Is<Reward_TNT>(offer->rewardItemAttribute) || Is<Reward_Currency>(offer->rewardItemAttribute),
                     "\"{}\" must give TNT or a currency, since nothing else pays here", offer->id);
}

}  // namespace

void CheckShop(const ShopPanel& shop, const ResourcesData& data, const Findings& findings) {
    // The two numbers are the TNT given and its price in tokens, and must change together with the
    // card's print.
    CheckTntCard(shop.tntFreePanel, 1, 0, data, findings);
    CheckTntCard(shop.tntTokenFreePanel, 1, 40, data, findings);
    CheckTntCard(shop.tntTokenFreePanel2, 10, 300, data, findings);
    CheckTntCard(shop.tntTokenFreePanel3, 25, 600, data, findings);
    for (const auto& card : {shop.dailyOffer1Panel, shop.dailyOffer2Panel, shop.dailyOffer3Panel})
        CheckDailyCard(card, data, findings);
    const auto& sections = shop.shopEachRootPanels;
    // The size is tested first, as index 4 exists only in a list of five sections or more.
    findings.Require(sections.size() > tokenSection && sections[tokenSection] && shop.token200Panel &&
                         shop.token200Panel->Self().IsChildOf(&sections[tokenSection]->Self()),
                     "the tokens must be the section at index {}", tokenSection);
}

}  // namespace Velmora
