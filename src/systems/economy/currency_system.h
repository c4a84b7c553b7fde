// The only owner of the player's coins and tokens. Every change is announced to the counters, and a gain also floats up
// as a label. Counts saturate, so a fortune never wraps round to nothing.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

struct CurrenciesSaveData;

class CurrencySystem final : public AGameSystem {
public:
    explicit CurrencySystem(std::shared_ptr<CurrenciesSaveData> saveData) : saveData(std::move(saveData)) {}

    void SetupEvents() override;
    void SystemSetupBeforeStart() override { UpdateCurrencyUI(); }

private:
    void IncreaseCurrency(Ref<CurrencyDefinition> definition, int increment);
    void DecreaseCurrency(Ref<CurrencyDefinition> definition, int decrement);
    /// Every change of a held count ends here.
    void SetCurrency(Ref<CurrencyDefinition> definition, int count);
    bool HasCurrencyCount(Ref<CurrencyDefinition> definition, int targetCount);
    int GetCurrencyCount(Ref<CurrencyDefinition> definition);
    void UpdateCurrencyUI();
    void LoopFloor();

    std::shared_ptr<CurrenciesSaveData> saveData;
};

}  // namespace Velmora
