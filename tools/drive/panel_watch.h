// Counts the panels that the game opens of its own accord and that stop play: a pop-up, an ad or a menu that comes up
// over the whole screen while the player only walks, or straight after another panel has closed. One that comes up
// soon after a tap, with no panel closed since, was asked for, as a menu behind its button is. A panel that leaves
// the world free to walk in, as a pad's menu does, cuts nobody off.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class LocalAdCard;
class PanelSwitch;

class PanelWatch {
public:
    /// After each frame; gives the names of the panels that opened in it unasked.
    std::vector<std::string> Look(double now);
    /// A tap or a press has just landed.
    void NoteTap(double now);

private:
    struct Watched {
        Ref<Behaviour> owner;
        /// Null for the ad card.
        const PanelSwitch* panelSwitch = nullptr;
        bool wasOpen = false;
    };

    void Rescan(bool countsOpenOnes);
    /// Whether a walk could find a panel that the last one did not: a switch has been made or a scene loaded since. The
    /// ad card, which has no switch, comes with its scene.
    bool MayHaveNewPanels() const;
    bool IsOpen(const Watched& watched) const;

    struct Opening {
        Ref<Behaviour> panel;
        /// Until when it may still cover the screen, as its blocker fades in.
        double until;
    };

    std::vector<Watched> watched;
    uint64_t switchesAtScan = 0;
    std::vector<Ref<Scene>> scenesAtScan;
    std::vector<Opening> unasked;
    double nextScan = 0;
    bool hasScanned = false;
    double lastTap = -1e9;
    bool hasClosedSinceTap = false;
};

}  // namespace Velmora
