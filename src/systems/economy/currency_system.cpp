/*
 * Changes and reports the counts in two record lists: `current` for what the player holds and
 * `sumRecord` for the running total of income. Increases and decreases work out a clamped count
 * and pass it to `SetCurrency`, which stores it and then raises the interface events. Queries use
 * `FindCurrencyData` and leave the save untouched, while those changes use `GetCurrencyData`,
 * which adds a missing record.
 */
#include "systems/economy/currency_system.h"

#include <algorithm>

#include "base/utility/view_base_calculator.h"
#include "model/display/pop_up_parameter.h"
#include "model/economy/currency_definition.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"

namespace Velmora {
namespace {

CurrencySaveData* FindCurrencyData(const std::string& id, const RecordList<CurrencySaveData>& list) {
    const auto found = std::ranges::find(list, id, &CurrencySaveData::id);
    return found == list.end() ? nullptr : found->get();
}

/// Makes the record when there is none.
CurrencySaveData& GetCurrencyData(const std::string& id, RecordList<CurrencySaveData>& list) {
    if (CurrencySaveData* record = FindCurrencyData(id, list)) return *record;
    return *list.emplace_back(std::make_shared<CurrencySaveData>(id));
}

// The sum is made in 64 bits and then cut to the range from 0 to the largest int: 5 with -8 gives
// 0, and 2147483647 with 1 stays at 2147483647.
int Changed(int count, int64_t change) { return std::max(0, SaturateToInt(count + change)); }

}  // namespace

void CurrencySystem::SetupEvents() {
    gameEvent->onRefreshCurrencyUI.Add(this, &CurrencySystem::UpdateCurrencyUI);
    gameEvent->onSetCurrency.Add(this, &CurrencySystem::SetCurrency);
    gameEvent->onIncreaseCurrency.Add(this, &CurrencySystem::IncreaseCurrency);
    gameEvent->onDecreaseCurrency.Add(this, &CurrencySystem::DecreaseCurrency);
    gameEvent->onHasCurrencyCount.Add(this, &CurrencySystem::HasCurrencyCount);
    gameEvent->getCurrencyCount.Add(this, &CurrencySystem::GetCurrencyCount);
    gameEvent->onLoopFloor.Add(this, &CurrencySystem::LoopFloor);
}

void CurrencySystem::IncreaseCurrency(Ref<CurrencyDefinition> definition, int increment) {
    // Zero plays no sound and makes no record.
    if (increment == 0) return;
    PlaySE(Tuning().moneySoundClip);
    // `DecreaseCurrency` does not touch this total, so spending leaves it as it was.
    CurrencySaveData& sum = GetCurrencyData(definition->id, saveData->sumRecord);
    sum.count = Changed(sum.count, increment);
    SetCurrency(definition, Changed(GetCurrencyCount(definition), increment));
}

void CurrencySystem::DecreaseCurrency(Ref<CurrencyDefinition> definition, int decrement) {
    // The value is widened before it is negated, since the lowest int has no positive counterpart
    // in 32 bits.
    if (decrement != 0) SetCurrency(definition, Changed(GetCurrencyCount(definition), -int64_t{decrement}));
}

void CurrencySystem::SetCurrency(Ref<CurrencyDefinition> definition, int count) {
    // The count is stored before the events, so a listener that asks for it gets the new value. It
    // is stored as given: the clamping is done by the callers that use `Changed`.
    const int initialCount = std::exchange(GetCurrencyData(definition->id, saveData->current).count, count);
    if (count == initialCount) return;
    for (const Ref<CurrencyDefinition>& shown : Tuning().currencyDefinitions) {
        // Matching is by id. A currency that the tuning list lacks still changes, but without
        // counter or label.
        if (shown->id != definition->id) continue;
        gameEvent->onUpdateCurrencyUI(shown, initialCount, count, true);
        if (count < initialCount) continue;
        // Only a rise gets this far: from 120 to 150 the label shows a gain of 30.
        const int gain = Changed(count, -int64_t{initialCount});
        gameEvent->onShowPopUpUI(PopUpParameter{.icon = shown->IconBlackOutline(),
                                                .text = "+" + ViewBaseCalculator::TranslateShortAmount(gain)});
    }
}

bool CurrencySystem::HasCurrencyCount(Ref<CurrencyDefinition> definition, int targetCount) {
    // A target of zero or less is met even by a currency that has no record.
    return targetCount <= 0 || GetCurrencyCount(definition) >= targetCount;
}

int CurrencySystem::GetCurrencyCount(Ref<CurrencyDefinition> definition) {
    const CurrencySaveData* record = FindCurrencyData(definition->id, saveData->current);
    return record ? record->count : 0;
}

void CurrencySystem::UpdateCurrencyUI() {
    for (const Ref<CurrencyDefinition>& definition : Tuning().currencyDefinitions)
        if (const CurrencySaveData* record = FindCurrencyData(definition->id, saveData->current))
            gameEvent->onUpdateCurrencyUI(definition, record->count, record->count, false);
}

void CurrencySystem::LoopFloor() {
    // Only the coins in hand go; the income total and the other currencies stay. The count is
    // written directly, so this raises no counter or label event.
    if (CurrencySaveData* record = FindCurrencyData(FixedIds::coin, saveData->current)) record->count = 0;
}

}  // namespace Velmora
