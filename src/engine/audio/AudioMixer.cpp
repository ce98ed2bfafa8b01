/*
 * Keeps a list of voices and times them by its own clock, while an optional SDL2_mixer device
 * makes the sound. play adds a voice, advance moves the positions and ends voices that have
 * reached their clip's length, and each stop goes through stopIf, which gives the channel back
 * before erasing the voice. When no device is open, device_ is null and channels stay at -1, yet
 * timing and queries work the same way.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/audio/Audio.h"
#include "platform/log.h"

namespace lq::engine {

// ---------------------------------------------------------------- device

// One SDL2_mixer channel per voice. We pick the channel numbers ourselves and free one only
// when its voice ends in our timing, so a channel the device finished early is never handed
// to another voice while ours still refers to it.
class AudioMixer::Device {
public:
    static std::unique_ptr<Device> open(const AudioSettings& settings) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::warning(std::string("audio: no sound device (") + SDL_GetError() +
                         "); sounds are timed but silent");
            return nullptr;
        }
        if (Mix_OpenAudio(settings.frequency, MIX_DEFAULT_FORMAT, 2, settings.bufferFrames) != 0) {
            log::warning(std::string("audio: no sound device (") + Mix_GetError() +
                         "); sounds are timed but silent");
            // Balances the SDL_InitSubSystem above, because no Device exists yet whose destructor
            // would do it.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        auto device = std::unique_ptr<Device>(new Device);
        // chunkFor converts to what the mixer reports here, not to what the settings asked for.
        Mix_QuerySpec(&device->frequency_, &device->format_, &device->channels_);
        return device;
    }

    ~Device() {
        // Order matters: channels stop before their chunks are freed, and the chunks go before the
        // mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [key, sound] : sounds_) Mix_FreeChunk(sound.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The channel now sounding `clip`, or -1 when the clip cannot be converted.
    int start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain, bool paused) {
        Mix_Chunk* chunk = chunkFor(clip);
        if (!chunk) return -1;
        const int channel = takeChannel();
        Mix_Volume(channel, volumeOf(gain));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        // Pausing all channels only reaches those already playing, so a voice begun during a pause
        // has to be paused on its own.
        if (paused) Mix_Pause(channel);
        return channel;
    }

    void release(int channel) {
        Mix_HaltChannel(channel);
        free_.push_back(channel);
    }

    void setGain(int channel, float gain) { Mix_Volume(channel, volumeOf(gain)); }

    void setPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

    // A voice switched to looping after its start: the channel played it once; go on.
    void keepLooping(int channel, const std::shared_ptr<const AudioClip>& clip) {
        // A channel that is still playing is left alone. One that has run out starts again from
        // the beginning of the clip.
        if (Mix_Playing(channel)) return;
        if (Mix_Chunk* chunk = chunkFor(clip)) Mix_PlayChannel(channel, chunk, -1);
    }

private:
    // One converted clip, cached under the clip's address. The weak reference lets chunkFor see
    // that the clip is gone without keeping it alive.
    struct Sound {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> pcm;  // the clip in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };

    Device() = default;

    // MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64; gains outside 0 to 1 are clamped.
    static int volumeOf(float gain) {
        return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    // Grows the pool when no channel is free. With 8 allocated, the count becomes 16 and channels
    // 15 down to 8 are pushed, so 8 is handed out first.
    int takeChannel() {
        if (free_.empty()) {
            const int before = Mix_AllocateChannels(-1);
            const int after = std::max(8, before * 2);
            Mix_AllocateChannels(after);
            for (int c = after - 1; c >= before; --c) free_.push_back(c);
        }
        const int channel = free_.back();
        free_.pop_back();
        return channel;
    }

    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip) {
        // Clips nobody holds any more cannot be playing: their voices hold them.
        for (auto it = sounds_.begin(); it != sounds_.end();) {
            if (it->second.clip.expired()) {
                // The chunk is freed before the erase, which destroys the pcm buffer it points
                // into.
                Mix_FreeChunk(it->second.chunk);
                it = sounds_.erase(it);
            } else {
                ++it;
            }
        }
        // The sweep above has to come first: a new clip can be allocated at a dead clip's address,
        // and the old entry would then match it.
        if (auto it = sounds_.find(clip.get()); it != sounds_.end()) return it->second.chunk;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                              format_, static_cast<Uint8>(channels_), frequency_) < 0) {
            log::error("audio: cannot convert '" + clip->name() + "' for the device: " + SDL_GetError());
            return nullptr;
        }
        const auto bytes = static_cast<int>(clip->data().size_bytes());
        Sound sound;
        sound.clip = clip;
        sound.pcm.resize(static_cast<size_t>(bytes) * std::max(cvt.len_mult, 1));
        std::memcpy(sound.pcm.data(), clip->data().data(), static_cast<size_t>(bytes));
        cvt.buf = sound.pcm.data();
        cvt.len = bytes;
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
            log::error("audio: cannot convert '" + clip->name() + "' for the device: " + SDL_GetError());
            return nullptr;
        }
        // The chunk borrows the buffer, so Mix_FreeChunk leaves pcm to its vector. After a
        // conversion the length is len_cvt, as the vector may be larger than the result.
        sound.chunk =
            Mix_QuickLoad_RAW(sound.pcm.data(), static_cast<Uint32>(cvt.needed ? cvt.len_cvt : bytes));
        if (!sound.chunk) return nullptr;
        // Moving the vector keeps its heap buffer where it is, so the chunk's pointer stays valid
        // inside the map.
        return sounds_.emplace(clip.get(), std::move(sound)).first->second.chunk;
    }

    std::map<const AudioClip*, Sound> sounds_;
    std::vector<int> free_;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
};

// ---------------------------------------------------------------- mixer

namespace {

AudioMixer* gMixer = nullptr;

// The cast keeps the fraction: 11025 samples at 44100 Hz give 0.25, not 0.
double secondsOf(const AudioClip& clip) { return static_cast<double>(clip.samples()) / clip.frequency(); }

}  // namespace

AudioMixer::AudioMixer(const AudioSettings& settings) {
    if (settings.output == AudioOutput::Device) device_ = Device::open(settings);
    gMixer = this;
}

AudioMixer::~AudioMixer() {
    for (Voice& v : voices_) release(v);
    voices_.clear();
    // Left alone when a later mixer has already taken the slot.
    if (gMixer == this) gMixer = nullptr;
}

AudioMixer* AudioMixer::current() { return gMixer; }

// The clip must be non-null and not empty, since advance reads its length and divides by it for
// loops; AudioSource::startVoice checks both. If the device cannot convert the clip, the voice is
// still added and timed with channel -1.
uint64_t AudioMixer::play(ComponentId source, std::shared_ptr<const AudioClip> clip, bool loop, float gain) {
    Voice v;
    v.id = nextId_++;
    v.source = source;
    v.clip = std::move(clip);
    v.loop = loop;
    v.gain = gain;
    if (device_) v.channel = device_->start(v.clip, loop, gain * master_, paused_);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// Resetting the channel to -1 makes a second release of the same voice harmless.
void AudioMixer::release(Voice& voice) {
    if (device_ && voice.channel >= 0) device_->release(voice.channel);
    voice.channel = -1;
}

AudioMixer::Voice* AudioMixer::find(uint64_t voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

const AudioMixer::Voice* AudioMixer::find(uint64_t voice) const {
    return const_cast<AudioMixer*>(this)->find(voice);
}

// The predicate runs twice for each voice, so it must answer the same both times and must not look
// at the channel, which release changes in between.
void AudioMixer::stopIf(const std::function<bool(const Voice&)>& ends) {
    for (Voice& v : voices_)
        if (ends(v)) release(v);
    std::erase_if(voices_, ends);
}

void AudioMixer::stopVoice(uint64_t voice) {
    stopIf([voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::stopSource(ComponentId source) {
    stopIf([source](const Voice& v) { return v.source == source; });
}

bool AudioMixer::voicePlaying(uint64_t voice) const { return voice != 0 && find(voice) != nullptr; }

bool AudioMixer::sourcePlaying(ComponentId source) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == source; });
}

// The device is not told. After a switch to looping, advance restarts the channel through
// keepLooping; after a switch away from it, the channel goes on until the voice reaches the clip's
// end and is released.
void AudioMixer::setLoop(uint64_t voice, bool loop) {
    if (Voice* v = find(voice)) v->loop = loop;
}

void AudioMixer::setSourceGain(ComponentId source, float gain) {
    for (Voice& v : voices_) {
        if (v.source != source) continue;
        // Stored without the master volume, so setMasterVolume can recompute the product: a gain
        // of 0.5 under a master of 0.5 sounds at 0.25.
        v.gain = gain;
        if (device_ && v.channel >= 0) device_->setGain(v.channel, gain * master_);
    }
}

void AudioMixer::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    if (!device_) return;
    for (const Voice& v : voices_)
        if (v.channel >= 0) device_->setGain(v.channel, v.gain * master_);
}

void AudioMixer::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (device_) device_->setPaused(paused);
}

void AudioMixer::advance(double seconds) {
    if (paused_) return;
    for (Voice& v : voices_) {
        v.position += seconds;
        if (!v.loop) continue;
        // Wraps instead of resetting, so the overshoot is kept: a 2 second clip at 1.9 advanced by
        // 0.3 reaches 2.2 and continues at 0.2.
        v.position = std::fmod(v.position, secondsOf(*v.clip));
        if (device_ && v.channel >= 0) device_->keepLooping(v.channel, v.clip);
    }
    stopIf([](const Voice& v) { return !v.loop && v.position >= secondsOf(*v.clip); });
}

std::vector<AudioMixer::VoiceInfo> AudioMixer::voices() const {
    std::vector<VoiceInfo> out;
    out.reserve(voices_.size());
    for (const Voice& v : voices_) out.push_back({v.clip->name(), v.position, v.gain * master_, v.loop});
    return out;
}

}  // namespace lq::engine
