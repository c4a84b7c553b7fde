// The sighted player's eyes: the one way by which anything about the floor reaches it. After every frame they look at
// the picture as a person would. A square of the floor, with whatever lies on it, or a thing such as a pad, a cart or a
// piece becomes known once its middle has been inside the camera's view, in front of the camera, clear of the interface
// drawn over the world and of any solid body before it, for a reaction time on end. What is known stays known until the
// floor changes. Texts come from what the screen reports, and the guide arrow, while it is drawn, is seen as far as it
// runs on screen.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "drive/autoplay/sight.h"
#include "drive/driven_game.h"

namespace Velmora {

class Camera;

class Eyes final : public Auto::Sight {
public:
    /// Between a thing's coming into view and the player's knowing of it.
    static constexpr double reactionSeconds = 0.3;

    explicit Eyes(DrivenGame& game) : game(game) {}

    /// Looks at the picture of the frame that has just run.
    void Look();

    bool HasSeen(Vec3 point) const override;
    bool HasSeen(const Entity& thing) const override;
    bool HasRead(const std::string& text) const override;
    std::optional<Vec3> GuideArrowExit() const override { return arrowExit; }

    /// The guide arrow on the ground, from the player's feet to where the stretch of it just ahead of him points.
    struct Arrow {
        Vec3 tail{0}, head{0};
    };
    /// While the arrow is drawn and some of it is on screen, once it has been so for a reaction time.
    std::optional<Arrow> GuideArrow() const { return arrowSeen.isKnown ? arrowNow : std::nullopt; }
    /// Whether the thing is in view in the picture of this frame, with no memory of what was seen before.
    bool IsInSight(const Entity& thing) const;

    int Discoveries() const override { return discoveries; }
    std::string Account() const override;
    int SquaresSeen() const;
    int SquareCount() const { return static_cast<int>(squares.size()); }

private:
    struct Glimpse {
        double since = -1;
        bool isKnown = false;

        /// True when this look makes it known.
        bool Update(bool isInView, double now);
    };
    struct Watched {
        Ref<Entity> thing;
        Glimpse glimpse;
    };

    void BeginFloor(const std::string& floor);
    /// `ownRadius` is how far across from the point a ray may end and still have reached it. A ray that ends on `own`,
    /// or on a part of it, has reached it too; without `own`, so has one that ends on what stands on the point's
    /// square.
    bool IsInView(Vec3 point, float ownRadius, const SceneObject* own = nullptr) const;
    bool IsOnScreen(Vec3 point) const;
    void LookAtFloor(double now);
    void LookAtThings(double now);
    void ReadTexts(double now);
    void FollowGuideArrow(double now);
    int IndexAt(Vec3 point) const;

    DrivenGame& game;
    std::string floorID;
    Vec2Int corner{0}, size{0};
    std::vector<Glimpse> squares;
    std::unordered_map<const Entity*, Watched> things;
    std::map<std::string, Glimpse> texts;
    Glimpse arrow, arrowSeen;
    std::optional<Vec3> arrowExit;
    std::optional<Arrow> arrowNow;
    int discoveries = 0;

    // Of the current look.
    Ref<Camera> camera;
    std::vector<Rect> cover;
};

/// While it lives, the eyes look at every frame, after whoever watched the game before; then that one alone does again.
class LookingOn {
public:
    LookingOn(DrivenGame& game, Eyes& eyes);
    LookingOn(const LookingOn&) = delete;
    ~LookingOn();

private:
    DrivenGame& game;
    std::function<void()> before;
};

/// A text as `Sight::HasRead` takes it.
std::string OneLine(std::string text);

}  // namespace Velmora
