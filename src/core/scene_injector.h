// Fills the fields that a scene presenter lists in `DescribeInjected`: the save store by name, and utilities and master
// data by their exact type.
#pragma once

#include <vector>

#include "base/fields.h"

namespace Velmora {

class AScenePresenter;
class CoreSettingsInstance;

class SceneInjector {
public:
    explicit SceneInjector(Ref<CoreSettingsInstance> settings) : settings(settings) {}

    void InjectAll(Ref<AScenePresenter> presenter) const;

private:
    bool TryInjectSaveData(const std::vector<Field>& fields) const;
    void InjectUtilities(const std::vector<Field>& fields) const;
    void InjectMasterDatas(const std::vector<Field>& fields) const;

    Ref<CoreSettingsInstance> settings;
};

}  // namespace Velmora
