// A grant is one thing that the player is given as a package: time without ads, a timed field item, miners or an
// out-game item. These records only describe it; a grant module applies it.
#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/selectable_reference.h"
#include "engine/assets/asset.h"
#include "model/declarations.h"

namespace Velmora {

struct AItemModel;

struct AGrantIconDefGroup : Object {
protected:
    AGrantIconDefGroup() = default;
};

struct GrantIconDefGroup_NoAds : AGrantIconDefGroup {
    Ref<Sprite> noAdsIcon;

    void Describe(Fields& fields) override { fields("noAdsIcon", noAdsIcon); }
};

/// The icons of the kinds of grant that have no model to take one from.
struct GrantIconDefinitions : Asset {
    std::vector<SelectableReference<AGrantIconDefGroup>> defs;

    template <class T>
    const T* GetIconDefGroup() const {
        for (const auto& group : defs)
            if (const T* typed = dynamic_cast<const T*>(group.Get())) return typed;
        return nullptr;
    }
    std::vector<const std::type_info*> GetImplementedGroupTypes() const;
    void Describe(Fields& fields) override { fields("defs", defs); }
};

struct IGrantTypeCountable {
    virtual ~IGrantTypeCountable() = default;
    virtual bool IsShowAmount() const { return true; }
    virtual std::string AmountStr() const = 0;

    int amount = 0;
};

struct AGrantType : Object, IGrantTypeCountable {
    static constexpr int keepAmount = INT_MIN;

    std::string additionalData;

    virtual void InjectDatasFromSheet(int newAmount, std::string newAdditionalData);
    /// A grant of the same kind and model. What is not given stays as it is.
    std::unique_ptr<AGrantType> Copy(int newAmount = keepAmount,
                                     std::optional<std::string> newAdditionalData = {}) const;
    virtual Ref<Sprite> GetIcon(const GrantIconDefinitions& grantIconDefinitions) = 0;
    std::string GetAmount() const { return std::to_string(amount); }
    virtual std::string GetAdditionalData() const { return additionalData; }
    std::string AmountStr() const override { return GetAmount(); }

    void Describe(Fields& fields) override { fields("amount", amount)("additionalData", additionalData); }

private:
    virtual std::unique_ptr<AGrantType> Clone() const = 0;
};

/// The amount is in seconds, and 0 is for good.
struct GrantType_NoAds final : AGrantType {
    /// Remembered by `GetIcon`, for the timer.
    Ref<Sprite> icon;

    Ref<Sprite> GetIcon(const GrantIconDefinitions& grantIconDefinitions) override;
    bool IsShowAmount() const override { return false; }
    std::string AmountStr() const override { return {}; }
    void Describe(Fields& fields) override;

private:
    std::unique_ptr<AGrantType> Clone() const override { return std::make_unique<GrantType_NoAds>(*this); }
};

/// A pickaxe or a vehicle, for the amount in seconds.
struct GrantType_FieldItem final : AGrantType {
    Ref<AFieldItem> model;

    Ref<Sprite> GetIcon(const GrantIconDefinitions&) override;
    void Describe(Fields& fields) override;

private:
    std::unique_ptr<AGrantType> Clone() const override { return std::make_unique<GrantType_FieldItem>(*this); }
};

struct GrantType_Miner final : AGrantType {
    Ref<Sprite> GetIcon(const GrantIconDefinitions&) override { return {}; }

private:
    std::unique_ptr<AGrantType> Clone() const override { return std::make_unique<GrantType_Miner>(*this); }
};

/// It has no extra text of its own: its model's id stands in.
struct GrantType_Item final : AGrantType {
    Ref<AItemModel> model;

    void InjectDatasFromSheet(int newAmount, std::string) override { amount = newAmount; }
    Ref<Sprite> GetIcon(const GrantIconDefinitions&) override;
    std::string GetAdditionalData() const override;
    std::string AmountStr() const override;
    void Describe(Fields& fields) override { fields("model", model)("amount", amount); }

private:
    std::unique_ptr<AGrantType> Clone() const override { return std::make_unique<GrantType_Item>(*this); }
};

}  // namespace Velmora
