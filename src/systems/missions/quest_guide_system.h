// Leads the player with the scene's guide arrow where the current quest, or what he carries, sends him:
// - to the pad of the drill, the lift, the workshop or the tent when a full pack, fuel or ore in hand, or a purchase
//   calls for it (`PlaceToGo`). A full pack, and a purchase that the coins do not pay for (which leads to ore), take
//   the arrow even from a quest's own response, and give it back once that is over. Once he has bought a miner at the
//   tent, out of its area and back, as it sells one a stay;
// - else to the nearest stone that the quest still needs, including stones whose cells have not been made yet, right up
//   to it: a newcomer does not tell the stones that a quest means from the others. It takes the arrow away once the
//   need is met, and stands aside while a quest's own response holds the arrow. When walls, water or other stones close
//   off every such stone, to the first stone or broken bridge on the way through them (`DigWay`).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "systems/framework/game_system.h"
#include "systems/missions/dig_way.h"
#include "systems/missions/quest_lead.h"
#include "systems/missions/stone_need.h"
#include "views/world/way_memo.h"

namespace Velmora {

struct AMissionSaveData;
struct NaturalResourceData;
struct ProxyCell;

class QuestGuideSystem final : public AGameSystem, public IUpdateSystem {
public:
    /// How often the floor is looked over.
    static constexpr float GLANCE_SECONDS = 0.25f;
    /// How long a need for stones must last before the arrow is shown, so that one that comes and goes as drops fly in
    /// does not make it flicker.
    static constexpr float NEED_SECONDS = 1;
    /// A nearer stone takes the arrow over only when it is nearer by this much.
    static constexpr float RETARGET_MARGIN = 2;
    /// How many of the nearest stones are weighed by the walk to them.
    static constexpr int REACH_CANDIDATES = 6;
    /// How often the stones beyond those are looked over while none of those can be walked up to. Each look costs a
    /// search for a way for each stone, and on a large floor that cannot be walked up to it is made again and again.
    static constexpr float FAR_SEARCH_SECONDS = 4;
    /// How near to a stone the walk must end for him to mine it from there.
    static constexpr float REACH = 2.2f;
    /// How far beyond the tent's area the lead goes once a miner has been bought there: the area sells one a stay.
    static constexpr float STEP_OUT = 2.5f;
    /// How near to that place ground must be for it to lead there.
    static constexpr float OUT_GROUND = 0.5f;

    QuestGuideSystem(Ref<FloorDefinition> floorDefinition, std::shared_ptr<FloorSaveData> floor)
        : floorDefinition(floorDefinition), floor(std::move(floor)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    struct Candidate {
        Vec2Int cell{0};
        Vec3 position{0};
        float distance = 0;
    };

    /// A response's aim that a full pack took over.
    struct Borrowed {
        Ref<Transform> origin, target;
    };

    void Follow(Ref<AMissionDefinition> quest, std::shared_ptr<AMissionSaveData> progress);
    void Forget();
    Holding Held() const;
    int Remaining() const;
    /// Whether the coins pay for the purchase that the quest asks for; true for any other quest.
    bool CanAfford() const;
    /// The pad of a place, when it is there and open.
    Ref<SceneObject> PadOf(Place place) const;
    /// Once he has bought a miner and still stands in the tent's area, which sells the next only to a new stay, a place
    /// just outside it; else nothing.
    Ref<SceneObject> WayOutOfTent();
    std::optional<StoneNeed> Need(const Holding& holding) const;
    /// The nearest stone that is needed, or the one led to while it is not much further; nothing when none is left.
    std::optional<Candidate> Nearest(const StoneNeed& need, Vec3 from);
    /// Of the nearest few by the crow's flight, the one with the shortest walk up to it; when none can be walked up to,
    /// the `FarChoice`.
    std::optional<Candidate> NearestReachable(std::vector<Candidate> candidates, Vec3 from);
    /// A stone led to when none of the nearest few can be walked up to: a needed one further off, or one of any kind
    /// that is the first to mine on the way to one.
    struct FarChoice {
        Candidate candidate;
        bool isInTheWay = false;
    };
    using StandIns = std::vector<std::pair<std::shared_ptr<ProxyCell>, Ref<NaturalResourceData>>>;
    /// The cells of stones not made yet at the first look. The floor's list of cells is long, and fixed for the scene.
    const StandIns& UnspawnedStones();
    /// Every stone that still stands, made or not, by `DigWay::KeyOf` its middle.
    std::unordered_map<int64_t, Vec2Int> Obstacles();
    /// The first stone to mine, or bridge to mend, on the way through them to one that no walk reaches, when he can
    /// walk up to it.
    std::optional<FarChoice> StoneToMineTowards(Vec3 from, const Candidate& beyond);
    /// The length of the walk up to a stone; nothing when he cannot get beside it.
    std::optional<float> WalkTo(Vec3 from, Vec3 stone);
    /// The arrow's, once there is one: it looks for the way to the stone led to from where he stands, as this does.
    WayMemo& Ways();
    /// The stones that no walk from `from` gets beside, as far as they have been found out.
    std::set<std::array<float, 3>>& OutOfReach(Vec3 from);
    bool HoldsArrow() const;
    void PointAtStone(const Candidate& stone, bool mayBorrow);
    /// `mayBorrow` lets it take the arrow from a quest's response.
    void PointAt(Ref<SceneObject> place, bool mayBorrow);
    void Release();

    Ref<FloorDefinition> floorDefinition;
    std::shared_ptr<FloorSaveData> floor;
    Ref<AMissionDefinition> quest;
    std::shared_ptr<AMissionSaveData> progress;
    /// What the arrow points at when it leads to a stone; it stands on the chosen stone.
    Ref<SceneObject> mark;
    /// What it points at to lead him out of the tent's area.
    Ref<SceneObject> wayOut;
    /// What this system last aimed the arrow at: the mark or a pad.
    Ref<SceneObject> pointed;
    std::optional<Borrowed> borrowed;
    std::optional<Vec2Int> target;
    std::optional<StandIns> unspawnedStones;
    DigWay digWay;
    /// Each glance weighs the walks to the same stones, which stay as they were while he stands mining. Used until
    /// there is an arrow.
    WayMemo ways;
    /// Where the ground near a stone cannot be walked to, the search for the way there goes over all the ground that
    /// can be before it gives up, and that costs the most on a large floor, where the nearest few stones are often
    /// closed off by others. Whether a walk gets beside a stone hangs not on where it starts but on the stretch of
    /// ground that it starts on, so a stone that was out of reach stays so while the ground stays as it was and each
    /// start is in sight of the one before it, which keeps to the same stretch.
    std::set<std::array<float, 3>> outOfReach;
    int outOfReachGround = -1;
    std::optional<Vec3> outOfReachFrom, outOfReachStart;
    float sinceGlance = 0;
    /// What was led to when none of the nearest few could be walked up to, and the time since it was looked for.
    std::optional<FarChoice> farChoice;
    float sinceFarSearch = FAR_SEARCH_SECONDS;
    float needSeconds = 0;
};

}  // namespace Velmora
