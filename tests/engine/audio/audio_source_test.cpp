/*
 * Drives AudioSource and AudioListener by stepping frames of 1/60 s, then reads the mixer's list
 * of voices to see what is sounding, how far along it is and how loud. A source can own one voice
 * for its clip and further voices for one-shots, and it counts as playing while one of them is
 * left. Voices stand in the list in the order they were started, which the index checks depend on.
 * Finished or stopped voices leave the list.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "platform/time.h"

namespace lq::test {
namespace {

// Frames are 1/60 s: a 0.51 s clip still plays after 30 frames (0.5 s) and not after 31.
constexpr double kClipSeconds = 0.51;
constexpr int kLastPlayingFrame = 30;

// GoogleTest builds a new instance for each test. Members are built in order, so the audio fixture
// exists before the clip is made.
struct Audio : ::testing::Test {
    AudioFixture f;
    std::shared_ptr<AudioClip> clip = tone("main", kClipSeconds);
};

TEST_F(Audio, PlaysForTheClipsLengthInRealTimeThenStops) {
    AudioSource* s = f.source(clip);
    Time::setTimeScale(0);  // audio runs on real time
    s->play();
    EXPECT_TRUE(s->isPlaying());
    f.frames(kLastPlayingFrame);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(f.mixer().voices().at(0).position, 0.5, 1e-9);
    // Frame 31 is at 31/60 = 0.517 s, past the 0.51 s length. The voice is then removed, not
    // merely marked as finished.
    f.frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(f.mixer().voices().empty());
}

TEST_F(Audio, LoopKeepsPlayingAndEndsItsCycleWhenSwitchedOff) {
    AudioSource* s = f.source(clip);
    s->setLoop(true);
    s->play();
    f.frames(120);  // 2 s = three cycles and 0.47 s
    ASSERT_TRUE(s->isPlaying());
    EXPECT_NEAR(f.mixer().voices().at(0).position, 0.47, 1e-9);
    // Switching the loop off does not cut the current cycle. From 0.47 s, two frames reach 0.503 s
    // and the third reaches 0.52 s, beyond the end.
    s->setLoop(false);
    f.frames(2);  // 0.503 s
    EXPECT_TRUE(s->isPlaying());
    f.frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, OneShotsPlayOverTheClipAndLeaveItRunning) {
    AudioSource* s = f.source(clip);
    s->play();
    f.frames(6);
    // Two one-shots of the same name do not replace each other: with the clip they make three
    // voices.
    s->playOneShot(tone("click", 0.05));
    s->playOneShot(tone("click", 0.05));
    ASSERT_EQ(f.mixer().voices().size(), 3u);
    // Three frames would land right on the 0.05 s end of the clicks, so a fourth is needed to be
    // clearly past it.
    f.frames(4);  // the clicks (0.067 s) are over, the clip is at 0.167 s
    ASSERT_EQ(f.mixer().voices().size(), 1u);
    EXPECT_EQ(f.mixer().voices()[0].clip, "main");
    EXPECT_NEAR(f.mixer().voices()[0].position, 10 / 60.0, 1e-9);

    // Restarting the clip leaves a one-shot alone; the one-shot alone counts as playing.
    s->playOneShot(tone("long", 2));
    // play() drops the clip's old voice and adds a new one at position 0. That puts "main" behind
    // "long", at index 1.
    s->play();
    ASSERT_EQ(f.mixer().voices().size(), 2u);
    EXPECT_EQ(f.mixer().voices()[1].clip, "main");
    EXPECT_EQ(f.mixer().voices()[1].position, 0);
    // The restarted clip ends here, and the 2 s one-shot moves up to index 0 and keeps isPlaying()
    // true.
    f.frames(kLastPlayingFrame + 1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(f.mixer().voices().at(0).clip, "long");
}

TEST_F(Audio, StopEndsEverythingTheSourcePlaysAndPlayStartsOver) {
    AudioSource* s = f.source(clip);
    AudioSource* other = f.source(clip);
    s->play();
    s->playOneShot(tone("click", 1));
    other->play();
    f.frames(10);
    // The 1 s one-shot would still have most of its length to go, so isPlaying() turns false only
    // if stop() ends it along with the clip.
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    s->play();
    // Had play() resumed, the clip would now be at 40 frames, or 0.667 s, and over.
    f.frames(kLastPlayingFrame);
    EXPECT_TRUE(s->isPlaying());  // from the start again, not from 10 frames in
}

TEST_F(Audio, PausedListenerHoldsEverySoundInPlace) {
    AudioSource* s = f.source(clip);
    s->play();
    f.frames(15);
    AudioListener::setPause(true);
    EXPECT_TRUE(AudioListener::pause());
    AudioSource* late = f.source(tone("late", 0.1));
    // A sound started during the pause still gets a voice and counts as playing, but waits at
    // position 0.
    late->play();
    // Ten seconds is far longer than both clips, so they survive only because the pause stops
    // their clocks.
    f.frames(600);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(late->isPlaying());
    EXPECT_NEAR(f.mixer().voices().at(0).position, 0.25, 1e-9);
    EXPECT_EQ(f.mixer().voices().at(1).position, 0);

    AudioListener::setPause(false);
    // The first clip goes from 0.25 s to 0.5 s and is still on; the late one has had 0.25 s and
    // its 0.1 s are over.
    f.frames(kLastPlayingFrame - 15);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(late->isPlaying());
    f.frames(1);
    EXPECT_FALSE(s->isPlaying());
}

// The gain is master times volume, each limited to 0..1, or 0 when muted. For master 2 and volume
// -1 that is 1 * 0 = 0, and 0.5 with 0.5 gives 0.25.
TEST_F(Audio, VolumeAndMuteChangeWhatIsHeardNotTheTiming) {
    struct Case {
        float master, volume;
        bool mute;
        float heard;
    } cases[] = {
        {1, 1, false, 1}, {0, 1, false, 0},  {1, 0.5f, false, 0.5f}, {0.5f, 0.5f, false, 0.25f},
        {1, 1, true, 0},  {2, -1, false, 0}, {-3, 0.8f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "master " << c.master << " volume " << c.volume << " mute " << c.mute);
        AudioSource* s = f.source(clip);
        s->play();
        // The settings are changed after play() and read without a frame between, so they must
        // reach a voice that is already running.
        AudioListener::setVolume(c.master);
        s->setVolume(c.volume);
        s->setMute(c.mute);
        EXPECT_FLOAT_EQ(AudioListener::volume(), std::clamp(c.master, 0.0f, 1.0f));
        EXPECT_FLOAT_EQ(f.mixer().voices().at(0).gain, c.heard);
        // Silent voices keep time too: with a gain of 0 the clip still ends at frame 31.
        f.frames(kLastPlayingFrame);
        EXPECT_TRUE(s->isPlaying());
        f.frames(1);
        EXPECT_FALSE(s->isPlaying());
        GameObject::destroy(s->gameObject());
        // Destruction is carried out at the end of a frame, so one is run before the next case
        // adds its source.
        f.frames(1);
    }
}

TEST_F(Audio, PlayOnAwakeStartsAtTheFirstFrameOnlyIfStillSet) {
    GameObject on = GameObject::create("on");
    auto* playing = on.addComponent<AudioSource>();
    // Play on awake is on by default, so this source needs no further call.
    playing->setClip(clip);
    GameObject off = GameObject::create("off");
    auto* quiet = off.addComponent<AudioSource>();
    quiet->setClip(clip);
    quiet->setPlayOnAwake(false);  // set-up code switching it off before the first frame
    EXPECT_FALSE(playing->isPlaying());
    f.frames(1);
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());

    // Only the first enable plays by itself.
    on.setActive(false);
    EXPECT_FALSE(playing->isPlaying());
    on.setActive(true);
    f.frames(1);
    EXPECT_FALSE(playing->isPlaying());
}

TEST_F(Audio, DisabledSourcesAndClipChangesStopTheClip) {
    AudioSource* s = f.source(clip);
    s->play();
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->play();
    EXPECT_FALSE(s->isPlaying());  // a disabled source plays nothing
    s->setEnabled(true);

    // The clip and a one-shot run together so that setClip() can be seen to end the first and
    // leave the second.
    s->play();
    s->playOneShot(tone("click", 1));
    s->setClip(tone("next", 1));
    ASSERT_EQ(f.mixer().voices().size(), 1u);
    EXPECT_EQ(f.mixer().voices()[0].clip, "click");

    // Neither a source without a clip nor a one-shot without samples adds a voice; the one counted
    // is the earlier click.
    s->setClip(nullptr);
    s->play();
    s->playOneShot(AudioClip::create("empty", {}, 1, 1000));
    EXPECT_EQ(f.mixer().voices().size(), 1u);

    GameObject::destroy(s->gameObject());
    f.frames(1);
    EXPECT_TRUE(f.mixer().voices().empty());
}

// sendMessage() returns how many components took the message. "Stop" must end the one-shot as well
// as the clip for the last check to hold.
TEST_F(Audio, HandlersByNameReachTheSource) {
    AudioSource* s = f.source(clip);
    EXPECT_EQ(s->gameObject().sendMessage("Play"), 1);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject().sendMessage("PlayOneShot", tone("click", 1));
    s->gameObject().sendMessage("Stop");
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace lq::test
