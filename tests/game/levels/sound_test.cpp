// The sound switches and players: the music toggle changes the game's sound flag and the
// master volume, the sound buttons only the volume; voice lines speak on half of the calls;
// a two-clip sound plays its second clip once the first has stopped.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../state/GameFixture.h"
#include "game/levels/Lacquer_BgMusic.h"
#include "game/levels/Lacquer_MusicCheck.h"
#include "game/levels/Lacquer_RandomVoiceOver.h"
#include "game/levels/Lacquer_SettingSound.h"
#include "game/levels/Lacquer_SoundCallingOnAwake.h"
#include "game/levels/Lacquer_playsound.h"
#include "game/levels/SOUNDBTN.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

std::shared_ptr<AudioClip> clip(const char* name, float seconds) {
    return AudioClip::create(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f), 1, 1000);
}

struct Sound : GameFixture {
    void SetUp() override { open("Lacquer_05 MatchingPlay"); }
    // The volume, val and IsDialog are static, so they outlive the scene. Without this reset a
    // test that ends muted or with a dialog open would change the starting state of the next one.
    ~Sound() override {
        AudioListener::setVolume(1);
        SOUNDBTN::val = 2;
        Lacquer_AppController::IsDialog = false;
    }
    // Children keep the order of these calls, which matters where a test reads them back by index
    // with child(0) and child(1).
    static GameObject child(GameObject parent, const char* name) {
        GameObject o = GameObject::create(name);
        o.transform().setParent(parent.transform(), false);
        return o;
    }
    // The sound on/off pair, after its first frame.
    SOUNDBTN* soundPair() {
        GameObject pair = GameObject::create("Pair");
        auto* buttons = pair.addComponent<SOUNDBTN>();
        buttons->soundOnBtn = child(pair, "OnBtn");
        buttons->soundOffBtn = child(pair, "OffBtn");
        engine.step();
        return buttons;
    }
    // Play-on-awake is switched off so that any playing a test sees was started by the component
    // under test. The clip may be null, as for voice lines, which bring their own.
    static AudioSource* source(GameObject o, std::shared_ptr<AudioClip> c) {
        auto* s = o.addComponent<AudioSource>();
        s->setPlayOnAwake(false);
        s->setClip(std::move(c));
        return s;
    }
    // Steps whole frames at 60 a second and drops a fraction: 0.5 gives 30 frames, 0.6 gives 36.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.step();
    }
};

TEST_F(Sound, TheMusicToggleSwitchesFlagAndVolumeUnlessADialogIsOpen) {
    GameObject button = GameObject::create("Music");
    auto* music = button.addComponent<Lacquer_MusicCheck>();
    music->On = child(button, "On");
    music->off = child(button, "Off");

    // An open dialog blocks the toggle completely: neither the flag nor the volume moves.
    Lacquer_AppController::IsDialog = true;
    music->Music();
    EXPECT_TRUE(Lacquer_AppController::isSound);
    EXPECT_EQ(AudioListener::volume(), 1);

    Lacquer_AppController::IsDialog = false;
    music->Music();
    EXPECT_FALSE(Lacquer_AppController::isSound);
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_TRUE(music->off.activeSelf());
    EXPECT_FALSE(music->On.activeSelf());
    music->Music();
    EXPECT_TRUE(Lacquer_AppController::isSound);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_TRUE(music->On.activeSelf());

    // A toggle made while the flag is off starts with its source off and shows "off".
    Lacquer_AppController::isSound = false;
    // Built inactive so that the source and both pictures are in place before the component first
    // wakes and reads the flag.
    GameObject later = GameObject::create("Later");
    later.setActive(false);
    source(later, clip("tap", 0.1f));
    auto* second = later.addComponent<Lacquer_MusicCheck>();
    second->On = child(later, "On");
    second->off = child(later, "Off");
    later.setActive(true);
    EXPECT_FALSE(later.getComponent<AudioSource>()->enabled());
    EXPECT_TRUE(second->off.activeSelf());

    log::Capture log_;
    // On and off are unset here, so the call has no pictures to switch and must end in a log line
    // instead of a crash.
    GameObject::create("Bare").addComponent<Lacquer_MusicCheck>()->SetMusicImg(true);
    EXPECT_TRUE(log_.contains("Error SetMusicImg(bool isMusicOff)"));
}

TEST_F(Sound, SoundButtonsTurnOnlyTheVolumeAndTheSettingsLineFollows) {
    SOUNDBTN* buttons = soundPair();
    EXPECT_TRUE(buttons->soundOnBtn.activeSelf()) << "val 2 at launch shows as on";
    EXPECT_FALSE(buttons->soundOffBtn.activeSelf());

    buttons->SoundOff();
    EXPECT_EQ(SOUNDBTN::val, 0);
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_TRUE(Lacquer_AppController::isSound) << "effects still play, unheard";
    EXPECT_TRUE(buttons->soundOffBtn.activeSelf());

    GameObject line = GameObject::create("SettingsLine");
    line.setActive(false);
    // The component gets no references, so it depends on child order: child 0 is shown for on,
    // child 1 for off.
    child(line, "SoundOn");
    child(line, "SoundOff");
    line.addComponent<Lacquer_SettingSound>();
    line.setActive(true);
    EXPECT_FALSE(line.transform().child(0).gameObject().activeSelf());
    EXPECT_TRUE(line.transform().child(1).gameObject().activeSelf());

    buttons->SoundOn();
    EXPECT_EQ(SOUNDBTN::val, 1);
    EXPECT_EQ(AudioListener::volume(), 1);
    // Switching the object off and on makes it read the sound state afresh, as when a settings
    // panel is reopened.
    line.setActive(false);
    line.setActive(true);
    EXPECT_TRUE(line.transform().child(0).gameObject().activeSelf());
}

// Another switch beside the pair (the music toggle) moves the volume: the pair shows what is
// heard from the next frame on, whatever val says.
TEST_F(Sound, ThePairShowsTheVolumeAnotherSwitchSet) {
    SOUNDBTN* buttons = soundPair();
    // The volume is 1 before the loop, so starting at 0 makes each of the three rounds a real
    // change: off, on, off.
    for (const float volume : {0.0f, 1.0f, 0.0f}) {
        SCOPED_TRACE(volume);
        AudioListener::setVolume(volume);
        engine.step();
        EXPECT_EQ(buttons->soundOnBtn.activeSelf(), volume == 1);
        EXPECT_EQ(buttons->soundOffBtn.activeSelf(), volume != 1);
    }
    // val has kept its launch value through all three changes, so the pictures can only have
    // followed the volume.
    EXPECT_EQ(SOUNDBTN::val, 2);
}

// The play loop follows the music toggle while it lives; the volume does not bring it back.
TEST_F(Sound, TheMusicStopsAndStartsWithTheToggle) {
    GameObject button = GameObject::create("Music");
    auto* toggle = button.addComponent<Lacquer_MusicCheck>();
    toggle->On = child(button, "On");
    toggle->off = child(button, "Off");
    GameObject loop = GameObject::create("Loop");
    loop.setActive(false);
    // Five seconds is far longer than the test runs, so silence means the loop was stopped and not
    // that it ran out.
    AudioSource* s = source(loop, clip("loop", 5));
    loop.addComponent<Lacquer_BgMusic>();
    loop.setActive(true);
    ASSERT_TRUE(s->isPlaying());
    toggle->Music();
    engine.step();
    EXPECT_FALSE(s->isPlaying());
    // The toggle had also muted the volume. Raising it alone leaves isSound false, which shows
    // that the loop obeys the flag.
    AudioListener::setVolume(1);
    run(0.5f);
    EXPECT_FALSE(s->isPlaying());
    toggle->Music();
    engine.step();
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(Sound, AVoiceLineSpeaksExactlyOnTheDrawsUpToFour) {
    GameObject voice = GameObject::create("Voice");
    AudioSource* s = source(voice, nullptr);
    auto* lines = voice.addComponent<Lacquer_RandomVoiceOver>();
    lines->VoiceOver = {clip("wow", 0.5f), clip("great", 0.5f)};
    EXPECT_EQ(Lacquer_RandomVoiceOver::voiceOver.get(), lines);
    // A fixed seed makes the 40 draws the same on every run.
    Random::seed(7);
    int spoke = 0;
    for (int call = 0; call < 40; ++call) {
        // A line still playing would make RandomCall return without drawing, so each round starts
        // from silence and gets its own draw.
        s->stop();
        lines->RandomCall();
        EXPECT_EQ(s->isPlaying(), lines->isCalling <= 4) << "draw " << lines->isCalling;
        if (s->isPlaying()) {
            // random holds the index of the line just chosen, so it must match the clip on the
            // source.
            EXPECT_EQ(s->clip(), lines->VoiceOver[lines->random]);
        }
        spoke += s->isPlaying();
    }
    // About 20 of the 40 calls should speak. The wide bounds only rule out a voice that hardly
    // ever or nearly always speaks.
    EXPECT_GT(spoke, 5);
    EXPECT_LT(spoke, 35);

    while (!s->isPlaying()) lines->RandomCall();
    const int before = lines->isCalling;
    lines->RandomCall();
    EXPECT_EQ(lines->isCalling, before) << "a line that plays is not cut by another draw";
    s->stop();
    Lacquer_AppController::isSound = false;
    // Ten calls, because one silent call proves little: with half of the draws speaking, ten
    // silent ones by luck would be 1 in 1024.
    for (int call = 0; call < 10; ++call) lines->RandomCall();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sound, ATwoClipSoundPlaysItsSecondClipOncePerEnable) {
    GameObject o = GameObject::create("Badge");
    o.setActive(false);
    AudioSource* s = source(o, clip("first", 0.5f));
    auto* image = o.addComponent<Image>();
    // Starts disabled so that the later check can see the change to the second clip turn it on.
    image->setEnabled(false);
    auto* sound = o.addComponent<Lacquer_SoundCallingOnAwake>();
    sound->useTwo = true;
    sound->au = clip("second", 0.5f);
    o.setActive(true);
    engine.step();
    EXPECT_EQ(s->clip()->name(), "first");
    EXPECT_TRUE(s->isPlaying());
    // The first clip lasts 30 frames, so 36 more carry the sound a few frames into the second. The
    // next 36 outlast that one too, and a repeat would still be heard at the end.
    run(0.6f);
    EXPECT_EQ(s->clip()->name(), "second");
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(image->enabled());
    run(0.6f);
    EXPECT_FALSE(s->isPlaying()) << "the second clip plays once";

    // Without the flag nothing starts; a one-clip sound plays through soundCheck.
    o.setActive(false);
    // The flag is cleared while the object is inactive because the sound starts on enable, and
    // that is the moment the flag has to be respected.
    Lacquer_AppController::isSound = false;
    o.setActive(true);
    EXPECT_FALSE(s->isPlaying());
    GameObject music = GameObject::create("Music");
    music.setActive(false);
    source(music, clip("loop", 1));
    music.addComponent<Lacquer_BgMusic>();
    music.setActive(true);
    EXPECT_FALSE(music.getComponent<AudioSource>()->isPlaying());
}

TEST_F(Sound, AHeldButtonSoundStopsOnRelease) {
    GameObject o = GameObject::create("Dryer");
    auto* held = o.addComponent<Lacquer_playsound>();
    held->PlaySoundOnDown();  // no source: nothing
    // The five-second clip cannot end by itself between press and release, so the silence
    // afterwards comes from StopSoundOnUp.
    held->Audio = source(o, clip("whirr", 5));
    held->PlaySoundOnDown();
    EXPECT_TRUE(held->Audio->isPlaying());
    held->StopSoundOnUp();
    EXPECT_FALSE(held->Audio->isPlaying());
}

}  // namespace
}  // namespace lq::test
