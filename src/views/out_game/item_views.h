// Views of out-game items: a currency that counts up to its amount, and the grid of the inventory.
#pragma once

#include <vector>

#include "base/color.h"
#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class GridLayout;
class Image;
class Text;
struct CurrencyModel;
struct InventoryItemModel;
struct ItemSaveData;

class AItemView : public Behaviour {
public:
    Ref<Image> icon;
    Ref<Text> amountText;

    void Describe(Fields& fields) override { fields("icon", icon)("amountText", amountText); }

protected:
    AItemView() = default;
};

class CurrencyView final : public AItemView {
public:
    Ref<CurrencyModel> showCurrencyModel;
    /// A factor on the speed: at 1 a change takes about a second.
    float updateDuration = 1;

    void Setup(int initAmount);
    void OnChangedCurrencyAmount(int newAmount);
    void UpdateUI(float deltaTime);
    bool IsUpdating() const { return isUpdating; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void SetText(int amount);

    /// In single precision a small step would be lost on a large amount.
    double currentViewedAmount = 0;
    /// Where the last count ended, and where this one will.
    int prevAmount = 0;
    int currentAmount = 0;
    double span = 0;
    bool isUpdating = false;
};

class InventoryItemView final : public AItemView {
public:
    Color maxCountColor;

    void UpdateView(const InventoryItemModel& model, int amount);
    void Describe(Fields& fields) override;
};

class InventoryView final : public Behaviour {
public:
    struct Cell {
        Ref<InventoryItemModel> model;
        Ref<InventoryItemView> view;
    };

    Ref<GridLayout> gridLayoutGroup;
    Ref<InventoryItemView> inventoryItemViewBase;
    std::vector<Cell> inventoryViewInstances;

    void UpdateView(ItemSaveData& itemSaveData);
    void Describe(Fields& fields) override;
};

}  // namespace Velmora
