/*
 * Finds utilities by their runtime type, so asking for a base class of a listed one finds nothing.
 */
#include "core/utility_presenter.h"

#include "base/type_registry.h"
#include "engine/engine.h"

namespace Velmora {

Ref<IUtilityPresenter> CoreSettingsInstance::FindUtility(TypeId type) const {
    for (const Ref<IUtilityPresenter>& utility : utilityPresenters)
        if (Engine::Current().Types().Of(*utility).id == type) return utility;
    return {};
}

}  // namespace Velmora
