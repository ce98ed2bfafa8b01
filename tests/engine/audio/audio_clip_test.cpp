/*
 * Covers clips from file to playback: WAV decoding, clips named in a prefab, clips made from
 * samples, and voices on a real or missing output device. The files are written into the fixture's
 * own content folder and then loaded by resource path. Failures are checked by counting captured
 * log lines, one for each bad clip or device. The device tests choose SDL's driver through the
 * environment, which has to be set before the fixture opens the sound.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "AudioFixture.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace lq::test {
namespace {

// Each test gets its own fixture and content folder, so files of one test are not seen by another.
struct Clips : ::testing::Test {
    AudioFixture f;
};

// 16-bit samples are signed and divided by 32768, so 16384 becomes 0.5. 8-bit ones are unsigned
// around 128, so 192 becomes (192 - 128) / 128 = 0.5 and 0 becomes -1.
TEST_F(Clips, WavFilesLoadAsFloatSamples) {
    struct Case {
        const char* name;
        int channels, bits;
        std::vector<int32_t> stored;
        std::vector<float> expected;
    } cases[] = {
        {"Mono16", 1, 16, {0, 16384, -32768, 32767}, {0, 0.5f, -1, 32767 / 32768.0f}},
        {"Stereo8", 2, 8, {128, 0, 192, 255}, {0, -1, 0.5f, 127 / 128.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.write(std::string("Test/") + c.name + ".wav", wavBytes(c.channels, 8000, c.bits, c.stored));
        auto clip = Resources::load<AudioClip>(std::string("Test/") + c.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), 8000);
        // Samples are counted per channel: the four stored values of Stereo8 make two samples,
        // while `data` still holds all four.
        EXPECT_EQ(clip->samples(), static_cast<int>(c.stored.size()) / c.channels);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(clip->samples()) / 8000);
        ASSERT_EQ(clip->data().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip->data()[i], c.expected[i], 1e-4) << i;
        EXPECT_EQ(Resources::load<AudioClip>(std::string("Test/") + c.name), clip);  // cached
    }
}

TEST_F(Clips, MoreThanTwoChannelsAreMixedDownToStereo) {
    // 400 interleaved values in four channels are 100 samples. The mix changes the channel count
    // but not the length.
    f.write("Test/Quad.wav", wavBytes(4, 8000, 16, std::vector<int32_t>(4 * 100, 1000)));
    auto clip = Resources::load<AudioClip>("Test/Quad");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 100);
}

TEST_F(Clips, MalformedWavFilesLogOneLineAndGiveNoClip) {
    const std::string valid = wavBytes(1, 8000, 16, {1, 2, 3, 4});
    std::string noChannels = valid;
    // Byte 22 is the low byte of the little-endian channel count. The count is 1, so clearing this
    // byte makes it 0.
    noChannels[22] = 0;
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Empty", ""},
        {"NotRiff", "this is not a sound file at all, only text"},
        {"HeaderCut", valid.substr(0, 20)},
        {"NoChannels", noChannels},
        {"NoData", valid.substr(0, 36)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.write(std::string("Test/") + c.name + ".wav", c.bytes);
        // Made anew for each case, so the count below covers this load alone.
        log::Capture capture;
        EXPECT_FALSE(Resources::load<AudioClip>(std::string("Test/") + c.name));
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains(std::string("Test/") + c.name));
    }
}

TEST_F(Clips, SceneFieldReadsAClipByPathAndAMissingOneLeavesNone) {
    f.write("Test/Beep.wav", wavBytes(1, 1000, 16, std::vector<int32_t>(510, 0)));
    f.write("Test/Speakers.prefab", R"({ "object": { "name": "Speakers", "children": [
        { "name": "found", "components": [ { "type": "AudioSource", "fields": {
            "clip": "Test/Beep", "loop": true, "volume": 0.5, "mute": true, "playOnAwake": false } } ] },
        { "name": "lost", "components": [ { "type": "AudioSource", "fields": { "clip": "Test/Nothing" } } ] },
        { "name": "none", "components": [ { "type": "AudioSource", "fields": { "clip": null } } ] } ] } })");
    log::Capture capture;
    GameObject speakers = GameObject::instantiate(Resources::loadPrefab("Test/Speakers"));
    ASSERT_TRUE(speakers);
    // The one line is for the path that leads nowhere. A null clip is a valid choice and logs
    // nothing.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Test/Nothing"));

    auto* found = speakers.transform().find("found").gameObject().getComponent<AudioSource>();
    ASSERT_TRUE(found->clip());
    EXPECT_EQ(found->clip()->samples(), 510);
    EXPECT_TRUE(found->loop());
    EXPECT_FLOAT_EQ(found->volume(), 0.5f);
    EXPECT_TRUE(found->mute());
    EXPECT_FALSE(found->playOnAwake());
    EXPECT_FALSE(speakers.transform().find("lost").gameObject().getComponent<AudioSource>()->clip());
    EXPECT_FALSE(speakers.transform().find("none").gameObject().getComponent<AudioSource>()->clip());

    // The lost one plays on awake: with no clip that is silence, not a failure.
    f.frames(1);
    EXPECT_FALSE(speakers.transform().find("lost").gameObject().getComponent<AudioSource>()->isPlaying());
}

// In order: no channels, more than two channels, nine values that do not divide into stereo pairs,
// and a rate of zero, which would leave the length undefined.
TEST_F(Clips, GeneratedClipsRefuseImpossibleShapes) {
    struct Case {
        size_t values;
        int channels, frequency;
    } cases[] = {{10, 0, 1000}, {10, 3, 1000}, {9, 2, 1000}, {10, 1, 0}};
    for (const Case& c : cases) {
        log::Capture capture;
        EXPECT_FALSE(AudioClip::create("bad", std::vector<float>(c.values), c.channels, c.frequency));
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    auto stereo = AudioClip::create("ok", std::vector<float>(10), 2, 1000);
    ASSERT_TRUE(stereo);
    // Ten values in two channels are five samples, and 5 / 1000 is 0.005 s.
    EXPECT_EQ(stereo->samples(), 5);
    EXPECT_FLOAT_EQ(stereo->length(), 0.005f);
}

// The output device: SDL's dummy driver opens without hardware; an unknown driver fails
// the way a phone without sound would.
struct DriverScope {
    // SDL reads this variable when audio is opened, so the scope must be created before the
    // fixture. The final 1 replaces a value that is already set.
    explicit DriverScope(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    ~DriverScope() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(AudioDevice, DeviceVoicesTimeLikeHeadlessOnes) {
    DriverScope driver("dummy");
    AudioFixture f({.output = engine::AudioOutput::Device});
    ASSERT_TRUE(f.mixer().hasDevice());
    AudioSource* s = f.source(tone("main", 0.51));
    AudioSource* looping = f.source(tone("loop", 0.2));
    looping->setLoop(true);
    looping->play();
    s->play();
    for (int i = 0; i < 40; ++i) s->playOneShot(tone("click", 0.02));  // more than the first channels
    AudioListener::setVolume(0.5f);
    AudioListener::setPause(true);
    f.frames(10);
    // The ten paused frames do not count towards any voice. The main clip lasts 0.51 s, or 30.6
    // frames, so it still plays after 30 running frames and has ended after 31.
    AudioListener::setPause(false);
    f.frames(30);
    EXPECT_TRUE(s->isPlaying());
    f.frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    // Turning looping off lets the current pass finish. A pass of 0.2 s is 12 frames, so after 31
    // frames the third pass has 5 left, and 13 more are enough from any point in a pass.
    looping->setLoop(false);
    f.frames(13);
    EXPECT_FALSE(looping->isPlaying());
}

TEST(AudioDevice, NoDeviceLogsOnceAndKeepsTheTiming) {
    DriverScope driver("no-such-driver");
    // Capturing starts before the fixture is built, because the missing device is reported while
    // audio is being installed.
    log::Capture capture;
    AudioFixture f({.output = engine::AudioOutput::Device});
    EXPECT_FALSE(f.mixer().hasDevice());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("audio: no sound device"));
    AudioSource* s = f.source(tone("main", 0.51));
    s->play();
    f.frames(30);
    EXPECT_TRUE(s->isPlaying());
    f.frames(1);
    EXPECT_FALSE(s->isPlaying());
    // Playing without a device adds no further lines.
    EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace
}  // namespace lq::test
