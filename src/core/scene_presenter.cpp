/*
 * Offers the save store under the exact name that the injector looks for.
 */
#include "core/scene_presenter.h"

#include "base/fields.h"

namespace Velmora {

void AScenePresenter::DescribeInjected(Fields& fields) { fields("saveData", saveData); }

}  // namespace Velmora
