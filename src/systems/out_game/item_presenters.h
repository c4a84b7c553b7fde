// The presenters of out-game items, which add and take items and keep their views current. They live for the whole run
// in `OutGameUtility`, so they ask the store for the record at each use: deleting the save replaces it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/utility_presenter.h"
#include "model/save/item_save_data.h"

namespace Velmora {

class CurrencyView;
class GameEvent;
class InventoryView;

class CurrencyPresenter final : public IUpdatable {
public:
    explicit CurrencyPresenter(Ref<SaveData> saveData, std::vector<Ref<CurrencyView>> views = {});

    /// Credits the in-game currency. The out-game count does not change.
    void Add(GameEvent& gameEvent, Ref<CurrencyModel> targetModel, int addCount);
    /// Takes nothing when there is too little.
    void Consume(Ref<CurrencyModel> targetModel, int consumeCount);
    void OnUpdate(float deltaTime) override;

private:
    Ref<SaveData> saveData;
    std::vector<Ref<CurrencyView>> views;
};

class InventoryPresenter {
public:
    explicit InventoryPresenter(Ref<SaveData> saveData, Ref<InventoryView> inventoryView = {});

    InventoryFlowResultCode Add(Ref<InventoryItemModel> itemModel, int amount);
    InventoryConsumeResultCode Consume(Ref<InventoryItemModel> itemModel, int amount);

private:
    void RefreshView();

    Ref<SaveData> saveData;
    Ref<InventoryView> inventoryView;
};

struct IOutGamePresenter {
    virtual ~IOutGamePresenter() = default;
    virtual void Initialize(CoreSettingsInstance& coreSettingsInstance) = 0;
};

class ItemPresenter final : public IOutGamePresenter, public IUpdatable {
public:
    std::optional<CurrencyPresenter> currencyPresenter;
    std::optional<InventoryPresenter> inventoryPresenter;

    void Initialize(CoreSettingsInstance& coreSettingsInstance) override;
    void OnUpdate(float deltaTime) override { currencyPresenter->OnUpdate(deltaTime); }
};

class OutGameUtility final : public IUtilityPresenter, public IUpdatable {
public:
    Task<> SetupAsync(Ref<CoreSettingsInstance> settingsInstance) override;
    void OnUpdate(float deltaTime) override;

    /// Null when there is none.
    template <class T>
    T* GetPresenter() const {
        for (const auto& presenter : outGamePresenters)
            if (T* typed = dynamic_cast<T*>(presenter.get())) return typed;
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<IOutGamePresenter>> outGamePresenters;
    std::vector<IUpdatable*> updatablePresenters;
};

}  // namespace Velmora
