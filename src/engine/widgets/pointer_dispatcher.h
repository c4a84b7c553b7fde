// Follows each finger from its landing to its lift, and tells the widgets under it.
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/widgets/pointer.h"

namespace Velmora {

class PointerDispatcher {
public:
    void Dispatch();
    bool IsOverUI(int fingerId) const;

private:
    /// A finger that landed on something that catches touches.
    struct Press {
        PointerEventData event;
        Ref<Behaviour> dragHandler;
        bool isInside = true;
        bool isDragging = false;
        bool isLifted = false;
    };

    void Begin(const Touch& touch);
    static void Follow(Press& press, const Touch& touch);
    static void Drag(Press& press);
    static void Release(Press& press, bool isClick);

    std::vector<Press> presses;
};

}  // namespace Velmora
