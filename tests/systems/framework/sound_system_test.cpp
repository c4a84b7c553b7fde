/*
 * Plays test clips in the real game and checks limits, fades and the choice of music on the audio
 * sources themselves. Sounds are asked for through the game's events, as its own code would do,
 * and waits are set against the length of the one-beat clips.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "model/components/sound_component.h"
#include "model/definitions/floor_definition.h"
#include "model/save/player_save_data.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

struct Sound : testing::Test {
    Ref<AudioSource> Play(const char* clip, bool isLoop = false, bool isFade = false, bool isEnforce = false) {
        return game.Hub().onPlaySE(Assets::Find<AudioClip>(clip), nullptr, 0, isLoop, isFade, isEnforce);
    }
    AudioSource& Music() { return *game.First<SoundComponent>().bgm; }

    // With a limit of 2 a third play is already refused, and a list of one tune makes the choice
    // of default music certain.
    Playtest game{{.content = R"({
        "TestTick": {"type": "AudioClip", "extends": "TestNote"},
        "TestTock": {"type": "AudioClip", "extends": "TestNote"},
        "TestNote": {"abstract": true, "beats": 1, "tracks": [{"instrument": {}}]},
        "ResourcesData": {"maxSeCount": 2, "bgmClipList": ["TestTick"]}})"}};
};

TEST_F(Sound, EachClipHasItsOwnLimitAndFinishedSourcesAreReused) {
    const Ref<AudioSource> first = Play("TestTick");
    EXPECT_TRUE(Play("TestTick"));
    EXPECT_FALSE(Play("TestTick"));
    // Enforcing passes the limit that has just refused the same clip.
    EXPECT_TRUE(Play("TestTick", false, false, true));
    EXPECT_TRUE(Play("TestTock"));
    game.Wait(1.1f);
    EXPECT_TRUE(Play("TestTick") == first);
    EXPECT_TRUE(first->IsPlaying());
}

TEST_F(Sound, TheFirstLoopOfASceneFadesInAndLoopsUntilStopped) {
    game.Hub().onChangeSEVolume(0.6f);
    const Ref<AudioSource> hum = Play("TestTock", true, true);
    EXPECT_EQ(hum->volume, 0);
    // The wait outlasts the clip several times over, so a source that still plays must have
    // looped. It also leaves the fade time to reach the volume set above.
    game.Wait(3.2f);
    EXPECT_TRUE(hum->IsPlaying());
    EXPECT_FLOAT_EQ(hum->volume, 0.6f);
    game.Hub().onStopLoopSE(hum, true);
    game.Wait(0.3f);
    EXPECT_EQ(hum->volume, 0);
    game.Wait(1);
    EXPECT_FALSE(hum->IsPlaying());
}

TEST_F(Sound, TheFloorsOwnMusicWaitsForTheSecondLaunchAndPlaysAtTheSavedVolume) {
    game.Hub().getCurrentFloorDefinition()->bgm = Assets::Find<AudioClip>("TestTock");
    game.Hub().onChangeBGMVolume(0.2f);
    for (const auto& [logins, tune] : {std::pair{1, "TestTick"}, {2, "TestTock"}}) {
        game.Saved<PlayerInfoSaveData>().loginCount = logins;
        // The tune is chosen as the scene loads, so the login count has to be set first. `Music`
        // looks the component up on each call because handles into the old scene turn null.
        game.ReloadScene();
        game.Wait(1.1f);
        EXPECT_EQ(Music().clip->assetName, tune);
        EXPECT_FLOAT_EQ(Music().volume, 0.2f);
    }
}

}  // namespace
}  // namespace Velmora
