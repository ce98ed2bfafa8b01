/*
 * Checks the static helpers of Lacquer_AppController: mapping lengths between a 720 by 1280 layout
 * and the screen, starting sounds, and dragging an object by touch. The sound and drag tests stand
 * on GameFixture, which supplies the engine to step and the input to feed. The helpers depend on
 * static state such as the screen size, isSound and detaced, so a test sets what it relies on
 * before the call. Results are read from outside the helpers: the mixer's voices, the log and the
 * object's position.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Drawing.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/log.h"

namespace lq::test {
namespace {

using Convert = float (*)(float);

// The getM forms go from the layout to the screen and the getR forms go back: on a 1080 wide
// screen 720 becomes 1080, and 1080 becomes 720. The comparison is exact, with hex literals
// spelling out the floats, so regrouping the multiplications and divisions fails here even though
// the difference is one bit.
TEST(Conversions, MapTheReferenceLayoutInFloatsInTheWrittenOrder) {
    const struct {
        int width, height;
        const char* name;
        Convert convert;
        float value, expected;
    } cases[] = {
        // Whole screens map exactly, both ways.
        {720, 1280, "getMWidth", Lacquer_AppController::getMWidth, 720, 720},
        {720, 1280, "getMHeight", Lacquer_AppController::getMHeight, 1280, 1280},
        {720, 1280, "getRWidth", Lacquer_AppController::getRWidth, 720, 720},
        {720, 1280, "getRHeight", Lacquer_AppController::getRHeight, 1280, 1280},
        {1080, 1920, "getMWidth", Lacquer_AppController::getMWidth, 720, 1080},
        {1080, 1920, "getMHeight", Lacquer_AppController::getMHeight, 1280, 1920},
        {1080, 1920, "getRWidth", Lacquer_AppController::getRWidth, 1080, 720},
        {1080, 1920, "getRHeight", Lacquer_AppController::getRHeight, 1920, 1280},
        {1080, 2340, "getMWidth", Lacquer_AppController::getMWidth, 720, 1080},
        {1080, 2340, "getMHeight", Lacquer_AppController::getMHeight, 1280, 2340},
        {1080, 2340, "getRWidth", Lacquer_AppController::getRWidth, 1080, 720},
        {1080, 2340, "getRHeight", Lacquer_AppController::getRHeight, 2340, 1280},
        // Where x * 100 / 720 / 100 * screen and x * screen / 720 part in the last bit;
        // even the reference screen does not map 1.5 onto itself.
        {720, 1280, "getMWidth", Lacquer_AppController::getMWidth, 1.5f, 0x1.7ffffep+0f},
        {720, 1280, "getMHeight", Lacquer_AppController::getMHeight, 100.1f, 0x1.906668p+6f},
        {1080, 1920, "getMWidth", Lacquer_AppController::getMWidth, 1.5f, 0x1.1ffffep+1f},
        {1080, 1920, "getRHeight", Lacquer_AppController::getRHeight, 2.5f, 0x1.aaaaa8p+0f},
        {1080, 2340, "getRWidth", Lacquer_AppController::getRWidth, 0.7f, 0x1.dddddcp-2f},
        {1080, 2340, "getRHeight", Lacquer_AppController::getRHeight, 7.3f, 0x1.ff1ff4p+1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.name + " " +
                     std::to_string(c.value));
        // The one-argument forms are not told a size, so the screen has to be set before each
        // call.
        engine::setScreenSize(c.width, c.height);
        EXPECT_EQ(c.convert(c.value), c.expected);
    }
    // The screen size outlives the test, so it is put back for whatever runs next in the process.
    engine::setScreenSize(720, 1280);
}

// ---- sounds ---------------------------------------------------------------------------

struct Sounds : GameFixture {
    Sounds() {
        speaker = GameObject::create("speaker");
        source = speaker.addComponent<AudioSource>();
        // Keeps the source silent until a test plays it; otherwise a click could be heard that no
        // check started.
        source->setPlayOnAwake(false);
        source->setClip(clip("click", 1.0));
    }
    static std::shared_ptr<AudioClip> clip(const char* name, double seconds) {
        // At 1000 samples a second on one channel the sample count sets the length: 0.2 s gives
        // 200 zero samples. The content does not matter, since the tests read only clip names and
        // positions.
        return AudioClip::create(name, std::vector<float>(static_cast<size_t>(seconds * 1000)), 1, 1000);
    }
    // What plays: "click@0.5 chime@0" (clip and seconds played).
    static std::string voices() {
        std::string out;
        for (const auto& v : engine::AudioMixer::current()->voices()) {
            char at[32];
            // %g prints six significant digits, so tiny errors from adding up thirty frame times
            // vanish and the position reads 0.5.
            std::snprintf(at, sizeof at, "@%g", v.position);
            out += (out.empty() ? "" : " ") + v.clip + at;
        }
        return out;
    }
    // Thirty frames of 1/60 s. The click lasts a full second, so it is still playing when this
    // returns.
    void playHalfASecond() {
        source->play();
        for (int i = 0; i < 30; ++i) engine.step();
    }

    GameObject speaker;
    AudioSource* source = nullptr;
};

TEST_F(Sounds, SoundCheckStartsOnlyASilentSourceWhileSoundIsOn) {
    const struct {
        const char* name;
        void (*check)(GameObject);
        bool isSound, playing, active;
        const char* after;
    } cases[] = {
        {"starts", Lacquer_AppController::soundCheck, true, false, true, "click@0"},
        {"does not restart", Lacquer_AppController::soundCheck, true, true, true, "click@0.5"},
        {"sound off", Lacquer_AppController::soundCheck, false, false, true, ""},
        {"colour: starts", Lacquer_AppController::soundCheckOnColorAppear, true, false, true, "click@0"},
        {"colour: does not restart", Lacquer_AppController::soundCheckOnColorAppear, true, true, true,
         "click@0.5"},
        {"colour: sound off", Lacquer_AppController::soundCheckOnColorAppear, false, false, true, ""},
        {"colour: inactive", Lacquer_AppController::soundCheckOnColorAppear, true, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The object is made active first, so that an earlier case cannot leave it unable to play,
        // and then silenced. Only after any playing is it switched to the state the case asks for.
        speaker.setActive(true);
        source->stop();
        if (c.playing) playHalfASecond();
        speaker.setActive(c.active);
        Lacquer_AppController::isSound = c.isSound;
        c.check(speaker);
        EXPECT_EQ(voices(), c.after);
    }
}

// A missing AudioSource is tolerated by both checks: they return without starting a voice.
TEST_F(Sounds, SoundCheckWithoutASourceDoesNothing) {
    GameObject mute = GameObject::create("mute");
    Lacquer_AppController::soundCheck(mute);
    Lacquer_AppController::soundCheckOnColorAppear(mute);
    EXPECT_EQ(voices(), "");
}

TEST_F(Sounds, SoundCheckAndPlayOverlapsAndIgnoresTheSwitch) {
    playHalfASecond();
    Lacquer_AppController::isSound = false;
    // The chime joins the running click instead of replacing it, and it plays although isSound is
    // false, unlike with soundCheck.
    Lacquer_AppController::soundCheckAndPlay(speaker, clip("chime", 0.2));
    EXPECT_EQ(voices(), "click@0.5 chime@0");

    // The capture has to exist before the call whose message it should catch.
    log::Capture log;
    Lacquer_AppController::soundCheckAndPlay(GameObject::create("mute"), clip("chime", 0.2));
    EXPECT_TRUE(log.contains("soundCheckAndPlay: no AudioSource on \"mute\""));
}

// ---- dragStrat ------------------------------------------------------------------------

struct Drag : GameFixture {
    // One pointer event, at a world point.
    struct Event {
        enum Kind { Down, Move, Up, Cancel } kind;
        int finger;
        Vec2 world;
    };

    void SetUp() override {
        open("Lacquer_05 MatchingPlay");
        piece = box("Piece", {1, 1, 5});
    }
    // Each inner list is one frame's events; dragStrat runs once per frame.
    void run(const std::vector<std::vector<Event>>& frames) {
        for (const auto& events : frames) {
            for (const Event& e : events) {
                // Touches arrive in screen coordinates, so the world points of the table are
                // converted first. A cancel carries no position and ignores this one.
                const Vec2 at = screenOf(e.world);
                switch (e.kind) {
                    case Event::Down:
                        input().fingerDown(e.finger, at);
                        break;
                    case Event::Move:
                        input().fingerMove(e.finger, at);
                        break;
                    case Event::Up:
                        input().fingerUp(e.finger, at);
                        break;
                    case Event::Cancel:
                        input().fingerCancel(e.finger);
                        break;
                }
            }
            // The step comes before dragStrat so that the frame's events have become touches by
            // the time it looks.
            engine.step();
            Lacquer_AppController::dragStrat(piece);
        }
        // Both fingers are lifted whatever the case left down, so that the next case starts
        // without touches.
        input().fingerUp(1, {});
        input().fingerUp(2, {});
        for (int i = 0; i < 2; ++i) engine.step();  // every touch gone
        Physics2D::syncTransforms();
    }

    GameObject piece;
};

// In the first case the touch lands at (1.2, 0.9) on a piece at (1, 1), an offset of (-0.2, 0.1);
// moving to (2.2, -1.1) puts the piece at (2, -1). A drag also sets z to 0 as soon as it begins,
// so an end z of 5 shows that none ever started, while (1, 1, 0) shows one that started and was
// then held.
TEST_F(Drag, FollowsASingleTouchThatBeganOnTheObject) {
    using E = Event;
    const struct {
        const char* name;
        std::vector<std::vector<Event>> frames;
        Vec3 end;
    } cases[] = {
        {"began on it: follows keeping the offset, z 0",
         {{{E::Down, 1, {1.2f, 0.9f}}}, {{E::Move, 1, {2.2f, -1.1f}}}},
         {2, -1, 0}},
        {"began beside it, then moved over it",
         {{{E::Down, 1, {3, 3}}}, {{E::Move, 1, {1, 1}}}, {{E::Move, 1, {0.5f, 0.5f}}}},
         {1, 1, 5}},
        {"ended: the next touch elsewhere leaves it",
         {{{E::Down, 1, {1.2f, 0.9f}}},
          {{E::Move, 1, {2.2f, -1.1f}}},
          {{E::Up, 1, {2.2f, -1.1f}}},
          {},
          {{E::Down, 2, {-2, -2}}},
          {{E::Move, 2, {-3, -3}}}},
         {2, -1, 0}},
        {"canceled: the next touch elsewhere leaves it",
         {{{E::Down, 1, {1.2f, 0.9f}}},
          {{E::Move, 1, {2.2f, -1.1f}}},
          {{E::Cancel, 1, {}}},
          {},
          {{E::Down, 2, {-2, -2}}},
          {{E::Move, 2, {-3, -3}}}},
         {2, -1, 0}},
        {"a second finger holds it",
         {{{E::Down, 1, {1.2f, 0.9f}}}, {{E::Down, 2, {-4, -4}}}, {{E::Move, 1, {2.2f, -1.1f}}}},
         {1, 1, 0}},
        {"two fingers beginning together never start it",
         {{{E::Down, 1, {1.2f, 0.9f}}, {E::Down, 2, {-4, -4}}},
          {{E::Up, 2, {-4, -4}}},
          {{E::Move, 1, {2.2f, -1.1f}}}},
         {1, 1, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        piece.transform().setPosition({1, 1, 5});
        // Moves the collider to the reset position at once, so that the first touch is tested
        // against it there.
        Physics2D::syncTransforms();
        // This flag is static and dragStrat does not run while the touches are cleared away, so a
        // case that ends in mid-drag could otherwise affect the next one.
        Lacquer_AppController::detaced = false;
        run(c.frames);
        const Vec3 at = piece.transform().position();
        // x and y have been through screen coordinates and back, hence the tolerance; z is
        // compared exactly.
        EXPECT_NEAR(at.x, c.end.x, 1e-4);
        EXPECT_NEAR(at.y, c.end.y, 1e-4);
        EXPECT_EQ(at.z, c.end.z);
    }
}

}  // namespace
}  // namespace lq::test
