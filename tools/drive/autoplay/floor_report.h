// Where the autoplayer's time on a floor went, told in one line for whoever balances the floors.
#pragma once

#include <array>
#include <string>

namespace Velmora {
class DrivenGame;
}

namespace Velmora::Auto {

/// Only the sighted player explores.
enum class Activity { Coal, Ore, Hauling, Shopping, Repairs, Chests, Waiting, Leaving, Exploring };
const char* NameOf(Activity activity);

class FloorReport {
public:
    explicit FloorReport(double now) : start(now), lastSwitch(now) {}

    void Switch(Activity next, double now);
    /// Notes how things stand, since by the time of the line the floor is gone.
    void Observe(const DrivenGame& game);
    /// Empty when the floor was never seen.
    std::string Line(double now);
    Activity Current() const { return activity; }
    double Seconds(Activity of) const { return seconds[static_cast<size_t>(of)]; }

    int setbacks = 0, cartLoads = 0, rides = 0, itemsTaken = 0;
    /// What a sighted player saw of the floor; nothing for the autoplayer, whose line begins otherwise too.
    std::string sightings;

private:
    double start, lastSwitch;
    double clearTime = -1, firstPurchaseTime = -1;
    Activity activity = Activity::Waiting;
    std::array<double, static_cast<size_t>(Activity::Exploring) + 1> seconds{};
    std::string floor, standing;
};

}  // namespace Velmora::Auto
