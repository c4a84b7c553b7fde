// Holds what the host has fed, and turns it into the state of one frame.
#pragma once

#include <deque>
#include <set>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace Velmora {

class InputModule final : public EngineModule {
public:
    struct TouchEvent {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };
    /// What lasts for one frame only.
    struct Strokes {
        std::vector<std::string> pressedKeys;
        std::string typedText;
        float wheel = 0;
        Vec2 wheelPosition{0};
    };

    Vec2Int screenSize{540, 960};
    std::vector<Touch> touches;
    std::deque<TouchEvent> fedTouches;
    Strokes strokes, fedStrokes;
    std::set<std::string, std::less<>> heldKeys, fedHeldKeys;
    std::string clipboard;
    Signal<void(const std::string&)> onClipboardSet;
    NetworkReachability reachability = NetworkReachability::LocalAreaNetwork;

    void BeginFrame() override;

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const TouchEvent& event);
};

}  // namespace Velmora
