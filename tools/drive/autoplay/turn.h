// One decision of the autoplayer: all that it knows at that moment, and the means to act. An errand either leaves the
// turn alone and answers false, or plays and answers true, after which the turn is out of date.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "drive/autoplay/floor_report.h"
#include "drive/autoplay/hands.h"
#include "drive/autoplay/survey.h"

namespace Velmora {
class Entity;
struct NaturalResourceCollectorComponent;
}  // namespace Velmora

namespace Velmora::Auto {

class Sight;

/// What lasts from turn to turn on one floor.
struct Visit {
    FloorReport report;
    /// What the player knows of the floor; everything when null.
    const Sight* sight = nullptr;
    /// Squares where an errand failed, and until when they are left alone.
    std::map<int, double> shunnedUntil;
    /// Squares from which the player has looked around, and found nothing more to see.
    std::set<int> lookedFrom;
    /// The quest and its progress, and when that last changed.
    std::pair<std::string, int> questMark;
    double questMarkTime = 0;
};

/// Pieces on the player's back or in a cart, and what they are worth in fuel and in coins.
struct Load {
    int coalPieces = 0, orePieces = 0;
    float fuel = 0, coins = 0;

    void Add(const DropItemAttribute& piece);
};

struct Turn {
    Turn(DrivenGame& game, Hands& hands, Visit& visit);

    /// Names the errand under way, for the report.
    void Begin(Activity activity, const std::string& detail = {});
    void Shun(int square);
    /// Reachable, and neither it nor its first obstacle is shunned.
    bool IsWithinReach(int square) const;
    float SecondsTo(Vec3 point) const { return routes.To(survey.IndexAt(point)).seconds; }
    int Room() const;
    /// Whether the player knows of the thing or the square at that point.
    bool Sees(const Entity& thing) const;
    bool Sees(Vec3 point) const;
    /// Who plays, for the trace.
    const char* Player() const;
    int FreeMiners() const;

    DrivenGame& game;
    Hands& hands;
    Visit& visit;

    Ref<NaturalResourceCollectorComponent> carrier;
    Pace pace;
    Survey survey;
    /// From the player.
    Routes routes;

    Load carried, carted;
    float coins = 0;
    /// What the drill still lacks.
    float fuelWanted = 0;
    bool isClear = false;
    /// Where to stand; nothing while the building is hidden or done with.
    std::optional<Vec3> drill, lift, workshop, tent;
};

}  // namespace Velmora::Auto
