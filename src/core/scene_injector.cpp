/*
 * Collects the reference fields a presenter offers and runs three passes over them: save store,
 * utilities, master data. The fields refer to the presenter's own members, so assigning through
 * them fills the presenter directly.
 */
#include "core/scene_injector.h"

#include "base/log.h"
#include "base/type_registry.h"
#include "core/scene_presenter.h"
#include "core/utility_presenter.h"
#include "engine/engine.h"
#include "model/master_data.h"

namespace Velmora {

void SceneInjector::InjectAll(Ref<AScenePresenter> presenter) const {
    // Presents DescribeInjected under the name Describe, which keeps the injected fields apart
    // from those the presenter describes for itself.
    struct {
        AScenePresenter& presenter;
        void Describe(Fields& fields) { presenter.DescribeInjected(fields); }
    } injected{*presenter};
    std::vector<Field> fields = Fields::Of(injected);
    // The passes below read each field as a reference, so other kinds have to go first.
    std::erase_if(fields, [](const Field& field) { return field.type->kind != FieldKind::Ref; });

    if (!TryInjectSaveData(fields)) Log::Warning("SaveData injection failed");
    InjectUtilities(fields);
    InjectMasterDatas(fields);
}

// Needs both the name and the type to match, and stops at the first such field. A store that is
// already set is kept and still counts as success.
bool SceneInjector::TryInjectSaveData(const std::vector<Field>& fields) const {
    for (const Field& field : fields) {
        if (field.name != "saveData" || field.type->target != TypeOf<SaveData>()) continue;
        if (!field.As<AnyRef>().GetObject()) field.As<AnyRef>() = settings->saveData;
        return true;
    }
    return false;
}

void SceneInjector::InjectUtilities(const std::vector<Field>& fields) const {
    // A field whose type matches no utility keeps its value.
    for (const Field& field : fields)
        if (const Ref<IUtilityPresenter> utility = settings->FindUtility(field.type->target))
            field.As<AnyRef>() = utility;
}

void SceneInjector::InjectMasterDatas(const std::vector<Field>& fields) const {
    for (const RegisteredType* type : Engine::Current().Types().Implementations<AMasterData>())
        for (const Field& field : fields)
            if (field.type->target == type->id) field.As<AnyRef>() = settings->masterDataContainer->GetData(type->id);
}

}  // namespace Velmora
