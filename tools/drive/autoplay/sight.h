// What the player may know of the floor. The autoplayer plays without one and knows everything; the sighted player
// hands it one through which every fact about the floor passes, so that it knows only what has been on screen.
#pragma once

#include <optional>
#include <string>

#include "base/math.h"

namespace Velmora {
class Entity;
}

namespace Velmora::Auto {

class Sight {
public:
    virtual ~Sight() = default;

    /// The square of the floor at that point, and whatever stands on it.
    virtual bool HasSeen(Vec3 point) const = 0;
    /// A thing with a place of its own: a pad, a cart, a piece lying about.
    virtual bool HasSeen(const Entity& thing) const = 0;
    /// A text of the interface, such as the quest's, with line breaks as spaces.
    virtual bool HasRead(const std::string& text) const = 0;
    /// Where the guide arrow runs off the screen, while it is drawn and does.
    virtual std::optional<Vec3> GuideArrowExit() const = 0;
    /// Grows by one whenever a thing becomes known.
    virtual int Discoveries() const = 0;
    /// How much of the floor has been seen, for the floor's report.
    virtual std::string Account() const = 0;
};

}  // namespace Velmora::Auto
