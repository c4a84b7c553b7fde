#include <gtest/gtest.h>

#include "engine/render/sight_lines.h"
#include "model/components/player_input_component.h"
#include "support/playtest.h"
#include "views/world/keep_in_sight.h"

namespace Velmora {
namespace {

std::vector<Ref<MeshRenderer>> FadedParts(const Playtest& game) {
    std::vector<Ref<MeshRenderer>> faded;
    const Ref<Entity> lift = game.Find("MoneyExchangerComponent").at(0);
    for (const Ref<MeshRenderer>& part : lift->sceneObject->GetAllInChildren<MeshRenderer>())
        if (part->fade < 1) faded.push_back(part);
    return faded;
}

TEST(KeepInSight, WhatHidesThePlayerFadesAndComesBackOnceHeHasWalkedOn) {
    // The lift stands a cell nearer to the camera than the player, and is taller than he is.
    Playtest game{". . . . .", ". . P . .", ". . L . ."};
    const Ref<KeepInSight> keeper = game.Entities().GetFirst<PlayerGroup>()->sceneObject->Get<KeepInSight>();

    // Without the fading every frame loses him.
    keeper->SetEnabled(false);
    game.stats = {};
    game.Wait(0.5f);
    EXPECT_EQ(game.stats.playerHiddenFrames, 30);
    EXPECT_TRUE(FadedParts(game).empty());

    // With it the lift gives way within a few frames, and only the parts in front of him.
    keeper->SetEnabled(true);
    game.stats = {};
    game.Wait(0.5f);
    EXPECT_LE(game.stats.playerHiddenFrames, 3);
    const std::vector<Ref<MeshRenderer>> faded = FadedParts(game);
    ASSERT_FALSE(faded.empty());
    for (const Ref<MeshRenderer>& part : faded) EXPECT_FALSE(SightLines::IsSolid(*part)) << part->Self().Path();
    EXPECT_LT(faded.size(),
              game.Find("MoneyExchangerComponent").at(0)->sceneObject->GetAllInChildren<MeshRenderer>().size());

    game.stats = {};
    game.Walk(Playtest::Cell(4, 0));
    game.Wait(0.5f);
    EXPECT_TRUE(FadedParts(game).empty());
    EXPECT_EQ(game.stats.playerHiddenFrames, 0);
}

}  // namespace
}  // namespace Velmora
