// For a system that wants canvases handed to it by type, through `MasterSystem::SetupUI`.
#pragma once

#include "base/fields.h"

namespace Velmora {

struct ISystemUseUI {
    virtual ~ISystemUseUI() = default;
    /// The handles to fill.
    virtual std::vector<Field> CanvasSlots() = 0;
};

template <class T>
struct ISystemUseOneUI : ISystemUseUI {
    Ref<T> canvas1;

    std::vector<Field> CanvasSlots() override { return {FieldOf(canvas1)}; }
};

template <class T1, class T2>
struct ISystemUseTwoUI : ISystemUseUI {
    Ref<T1> canvas1;
    Ref<T2> canvas2;

    std::vector<Field> CanvasSlots() override { return {FieldOf(canvas1), FieldOf(canvas2)}; }
};

}  // namespace Velmora
