/*
 * Plays an occasional voice clip with two random draws: the first decides whether to speak, the
 * second picks the clip.
 */
#include "game/levels/Lacquer_RandomVoiceOver.h"

#include "game/state/Lacquer_AppController.h"
#include "platform/audio.h"
#include "platform/random.h"

namespace {
constexpr int kDraws = 10;
constexpr int kHighestSpeaking = 4;  // draws 0..4 speak: half of the calls
}  // namespace

void Lacquer_RandomVoiceOver::describe(lq::TypeBuilder<Lacquer_RandomVoiceOver>& t) {
    t.field("VoiceOver", &Lacquer_RandomVoiceOver::VoiceOver)
        .handler("RandomCall", &Lacquer_RandomVoiceOver::RandomCall);
}

void Lacquer_RandomVoiceOver::awake() { voiceOver = this; }

void Lacquer_RandomVoiceOver::RandomCall() {
    auto* source = gameObject().getComponent<lq::AudioSource>();
    // Tested before the draw, so a call during a playing line leaves isCalling and the current
    // clip as they were.
    if (!Lacquer_AppController::isSound || !source || source->isPlaying()) return;
    isCalling = lq::Random::range(0, kDraws);
    // The empty check also keeps the draw below from getting a range with no values.
    if (isCalling > kHighestSpeaking || VoiceOver.empty()) return;
    random = lq::Random::range(0, static_cast<int>(VoiceOver.size()));
    source->setClip(VoiceOver[random]);
    source->play();
}
