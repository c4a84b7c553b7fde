/*
 * Follows a clip of one second through starting, looping, one-shots, a late speaker and placing in
 * the world, by running frames and asking the source whether it plays. A mock speaker hands out
 * voice numbers, and a later Stop must carry the number that Start returned. The source keeps its
 * own time, so it also plays with no speaker attached.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/time.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using testing::_;
using testing::Return;

constexpr const char* content = R"({
  "Second": {"type": "AudioClip", "tempo": 120, "beats": 2},
  "Halved": {"type": "AudioMixer", "parameters": {"Volume": -6.0206}},
  "Source": {"AudioSource": {"clip": "Second"}},
  "Placed": {"AudioSource": {"clip": "Second", "loop": true, "spatialBlend": 1, "spread": 180, "mixer": "Halved"}},
  "Camera": {"position": [0, 30, -30], "rotation": [45, 0, 0], "AudioListener": {}}
})";

struct MockSpeaker : Speaker {
    MOCK_METHOD(VoiceId, Start, (const AudioClip&, bool, StereoGain), (override));
    MOCK_METHOD(void, Stop, (VoiceId), (override));
    void SetGain(VoiceId, StereoGain gain) override { lastGain = gain; }

    StereoGain lastGain;
};

struct AudioWithSpeaker : testing::Test {
    AudioWithSpeaker() {
        // A speaker that answers 0 has no voice to spare, and is asked again for a loop.
        ON_CALL(speaker, Start).WillByDefault(Return(1));
        Host host = game.engine->GetHost();
        host.speaker = &speaker;
        game.engine.reset();
        game.engine = std::make_unique<Engine>(host, game.content);
    }

    // Declared before the engine, which holds a pointer to it: members are destroyed in reverse
    // order, so the speaker outlives the engine.
    testing::NiceMock<MockSpeaker> speaker;
    TestEngine game{content};
};

TEST(AudioSource, PlaysOnEachActivationForTheClipsLengthEvenWhileTimeIsStopped) {
    TestEngine game(content);
    Time::SetScale(0);
    const Ref<AudioSource> source = game.Spawn("Source")->Get<AudioSource>();
    // Two beats at 120 a minute last one second. 57 frames are 0.95 of it, and the six that follow
    // make 1.05.
    game.RunFrames(57);
    EXPECT_TRUE(source->IsPlaying());
    game.RunFrames(6);
    EXPECT_FALSE(source->IsPlaying());

    source->Self().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->Self().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());

    source->Stop();
    source->loop = true;
    source->PlayOneShot(source->clip);
    EXPECT_TRUE(source->IsPlaying());
    game.RunFrames(63);
    EXPECT_FALSE(source->IsPlaying()) << "a one-shot never loops";
}

TEST_F(AudioWithSpeaker, ClearingTheLoopFlagLetsThePassFinish) {
    EXPECT_CALL(speaker, Start(_, true, _)).WillOnce(Return(7));
    const Ref<AudioSource> source = game.Spawn("Source")->Get<AudioSource>();
    source->loop = true;
    game.RunSeconds(2.5f);
    // The third pass runs from 2 to 3 seconds, so the source still plays at 2.9 and has ended at
    // 3.1.
    source->loop = false;
    game.RunSeconds(0.4f);
    EXPECT_TRUE(source->IsPlaying());

    EXPECT_CALL(speaker, Stop(7));
    game.RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioWithSpeaker, ALateLoopFlagIsHeardAndDestructionEndsTheLoop) {
    const testing::InSequence inOrder;
    EXPECT_CALL(speaker, Start(_, false, _)).WillOnce(Return(1));
    EXPECT_CALL(speaker, Start(_, true, _)).WillOnce(Return(2));
    // Once Stop has an expectation, a call with another number fails the test, so the first voice
    // has to run out without being stopped.
    EXPECT_CALL(speaker, Stop(2));
    const Ref<SceneObject> object = game.Spawn("Source");
    game.RunSeconds(0.5f);
    object->Get<AudioSource>()->loop = true;
    game.RunSeconds(2);
    Destroy(object);
    game.RunFrames(2);
    // Checked before the fixture is torn down, so that a Stop sent only at the engine's end does
    // not count.
    testing::Mock::VerifyAndClearExpectations(&speaker);
}

TEST(AudioSource, ALoopThatBeganBeforeTheSpeakerIsHeardOnceItIsAttached) {
    TestEngine game(content);
    // A strict mock fails on a call that is not expected, which proves that the single sound is
    // not started late.
    testing::StrictMock<MockSpeaker> speaker;
    const Ref<AudioSource> loop = game.Spawn("Source")->Get<AudioSource>();
    loop->loop = true;
    const Ref<AudioSource> single = game.Spawn("Source")->Get<AudioSource>();
    game.RunSeconds(0.3f);

    EXPECT_CALL(speaker, Start(_, true, _)).WillOnce(Return(4));
    game.engine->AttachSpeaker(&speaker);
    game.RunSeconds(0.3f);
    EXPECT_TRUE(single->IsPlaying()) << "a single sound goes on unheard";
    EXPECT_CALL(speaker, Stop(4));
    Destroy(&loop->Self());
    game.RunFrames(2);
    // The speaker is declared after the engine and is destroyed first, so the engine has to let go
    // of it here.
    game.engine->AttachSpeaker(nullptr);
}

TEST_F(AudioWithSpeaker, PlacedSoundsAreHeardFromTheGroundThatTheCameraLooksAt) {
    game.Spawn("Camera");
    const Ref<SceneObject> placed = game.Spawn("Placed");
    // The camera stands 30 up and 30 back and looks down at 45 degrees, so it looks at the origin,
    // where both ears get the same. What is left there is the mixer's share: 10^(-6.0206 / 20) =
    // 0.5.
    const std::pair<Vec3, StereoGain> cases[] = {{{0, 0, 0}, {0.5f, 0.5f}},
                                                 {{7, 0, 0}, {0.25f, 0.5f}},
                                                 {{0, 0, 15.5f}, {0.125f, 0.125f}},
                                                 {{-30, 0, 0}, {0, 0}}};
    for (const auto& [position, gain] : cases) {
        placed->SetPosition(position);
        game.RunFrames(2);
        EXPECT_NEAR(speaker.lastGain.left, gain.left, 0.001f) << position.x << ", " << position.z;
        EXPECT_NEAR(speaker.lastGain.right, gain.right, 0.001f) << position.x << ", " << position.z;
    }
}

}  // namespace
}  // namespace Velmora
