/*
 * Connects audio source components, and the listener's volume and pause, to the mixer of the
 * running engine, which holds the actual voices. A source keeps in voice_ only the voice begun by
 * play(); one-shots go through the same startVoice() but are afterwards reached by the source's
 * component id, which is how gain changes, stop() and isPlaying() cover them too. installAudio()
 * has to run first: without a mixer nothing sounds and isPlaying() is false.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/resources/ResourceStore.h"
#include "platform/log.h"

namespace lq {

namespace {

engine::AudioMixer* mixer() {
    engine::AudioMixer* m = engine::AudioMixer::current();
    if (!m) log::error("audio: not installed in this engine");
    return m;
}

}  // namespace

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .field("loop", &AudioSource::loop_)
        .field("volume", &AudioSource::volume_)
        .field("mute", &AudioSource::mute_)
        .handler("Play", &AudioSource::play)
        .handler("Stop", &AudioSource::stop)
        .handler("PlayOneShot", &AudioSource::playOneShot);
}

// Setting the clip already held returns early, so its sound goes on. Another clip ends the voice
// play() started but leaves one-shots sounding, and does not start by itself.
void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (voice_)
        if (auto* m = mixer()) m->stopVoice(voice_);
    voice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (voice_)
        if (auto* m = mixer()) m->setLoop(voice_, loop);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyGain();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyGain();
}

// volume_ is also bound directly as a field in describe(), which bypasses the clamp in
// setVolume(), so the range is enforced again here: a stored 1.5 plays at 1.
float AudioSource::gain() const { return mute_ ? 0.0f : std::clamp(volume_, 0.0f, 1.0f); }

void AudioSource::applyGain() {
    // Asks for the mixer directly, not through mixer(), so that changing volume without audio
    // installed logs no error.
    if (auto* m = engine::AudioMixer::current()) m->setSourceGain(id(), gain());
}

uint64_t AudioSource::startVoice(std::shared_ptr<AudioClip> clip, bool loop) {
    // 0 means no voice was started; the mixer's own ids are never 0, so callers can test voice_ as
    // a flag.
    if (!clip || clip->samples() == 0 || !isActiveAndEnabled()) return 0;
    auto* m = mixer();
    return m ? m->play(id(), std::move(clip), loop, gain()) : 0;
}

void AudioSource::play() {
    if (voice_)
        if (auto* m = mixer()) m->stopVoice(voice_);
    voice_ = startVoice(clip_, loop_);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip) { startVoice(std::move(clip), false); }

void AudioSource::stop() {
    // Ending by source id, not by voice_, silences running one-shots as well.
    voice_ = 0;
    if (auto* m = engine::AudioMixer::current()) m->stopSource(id());
}

bool AudioSource::isPlaying() const {
    auto* m = engine::AudioMixer::current();
    return m && m->sourcePlaying(id());
}

void AudioSource::start() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

float AudioListener::volume() {
    auto* m = mixer();
    return m ? m->masterVolume() : 1.0f;
}

void AudioListener::setVolume(float volume) {
    if (auto* m = mixer()) m->setMasterVolume(volume);
}

bool AudioListener::pause() {
    auto* m = mixer();
    return m && m->paused();
}

void AudioListener::setPause(bool paused) {
    if (auto* m = mixer()) m->setPaused(paused);
}

}  // namespace lq

namespace lq::engine {

void installAudio(Engine& engine, AudioSettings settings) {
    engine.resources().registerLoader(typeid(AudioClip), ".wav", [](const std::string& file) {
        return std::shared_ptr<void>(decodeWav(file));
    });
    engine.resources().prefetchField("clip", typeid(AudioClip));
    auto mixer = std::make_shared<AudioMixer>(settings);
    // The lambda's shared_ptr is what keeps the mixer alive, as long as the engine keeps the
    // system. `last` changes between frames, hence mutable.
    engine.addSystem(Phase::Input, [mixer, &engine, last = engine.clock().unscaledTime]() mutable {
        // Real frame time, from the double clock so long runs do not drift.
        const double now = engine.clock().unscaledTime;
        mixer->advance(now - last);
        last = now;
    });
}

}  // namespace lq::engine
