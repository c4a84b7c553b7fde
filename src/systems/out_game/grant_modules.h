// Applies grants. Ask the factory for a grant's module, and call `Grant` with the hub of the current scene.
#pragma once

#include <memory>

#include "base/object.h"
#include "model/declarations.h"

namespace Velmora {

class CoreSettingsInstance;
struct AGrantType;

struct IGrantModule {
    virtual ~IGrantModule() = default;
    virtual void Grant(GameEvent& gameEvent) = 0;
};

class GrantModuleFactory {
public:
    explicit GrantModuleFactory(Ref<CoreSettingsInstance> settings) : settings(settings) {}

    /// The module keeps a copy of the grant. Throws for a kind of grant that has no module.
    std::unique_ptr<IGrantModule> Create(const AGrantType& grantData) const;

private:
    Ref<CoreSettingsInstance> settings;
};

}  // namespace Velmora
