// Keep the two counters of the top bar in step with the floor group's coin and with the tokens.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

struct CoinUIComponent;
struct TokenUIComponent;

class CoinUISystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void SetCurrency(Ref<CurrencyDefinition> currency);

    Ref<CoinUIComponent> component;
};

class TokenUISystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);

    Ref<TokenUIComponent> component;
};

}  // namespace Velmora
