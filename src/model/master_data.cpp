/*
 * Finds master data by class, as told by the current engine's type registry.
 */
#include "model/master_data.h"

#include "base/type_registry.h"
#include "engine/engine.h"

namespace Velmora {
namespace {

TypeId ClassOf(const AMasterData& data) { return Engine::Current().Types().Of(data).id; }

}  // namespace

// The first entry of the class wins. Empty entries are skipped, and an empty reference means that
// none was found.
Ref<AMasterData> IMasterDataContainer::GetData(TypeId type) const {
    for (const Ref<AMasterData>& data : AllData())
        if (data && ClassOf(*data) == type) return data;
    return {};
}

std::vector<TypeId> IMasterDataContainer::allImplementedMasterTypes() const {
    std::vector<TypeId> types;
    for (const Ref<AMasterData>& data : AllData())
        if (data) types.push_back(ClassOf(*data));
    return types;
}

}  // namespace Velmora
