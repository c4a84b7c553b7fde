// Master data are content assets that are looked up by their class. Start-up builds a container over the settings'
// list, and a utility may replace it with one of its own.
#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace Velmora {

class AMasterData : public Asset {
protected:
    AMasterData() = default;
};

class IMasterDataContainer {
public:
    virtual ~IMasterDataContainer() = default;

    /// The first entry that is a `T` or derives from it.
    template <class T>
    Ref<T> GetData() const {
        for (const Ref<AMasterData>& data : AllData())
            if (Ref<T> typed = data.template As<T>()) return typed;
        return {};
    }
    /// The first entry of exactly this registered class.
    Ref<AMasterData> GetData(TypeId type) const;
    /// The class of each entry, in order.
    std::vector<TypeId> allImplementedMasterTypes() const;

    /// In order of precedence. Null entries are skipped by the look-ups.
    virtual std::vector<Ref<AMasterData>> AllData() const = 0;
};

class DefaultMasterDataContainer : public IMasterDataContainer {
public:
    explicit DefaultMasterDataContainer(std::vector<Ref<AMasterData>> datas) : datas(std::move(datas)) {}

    std::vector<Ref<AMasterData>> AllData() const override { return datas; }

    std::vector<Ref<AMasterData>> datas;
};

}  // namespace Velmora
