#pragma once
// The mixer behind platform/audio.h.
//
// Every playing sound is a voice with a position in seconds. The mixer advances the voices
// by the frame's real time at the start of each frame (Input phase), ends those whose clip
// has run out and wraps looping ones; that is the timing sources report, with or without a
// device. With a device (SDL2_mixer), each voice also sounds on its own mixer channel,
// started, stopped, paused and turned up or down with its voice; the device is never asked
// whether a sound still plays, so both modes time alike.
//
// Implemented: WAV clips, generated clips, loop, volume, mute, master volume, pause.
// Not implemented: OGG and other compressed formats, pitch, panning, 3D placement, seeking.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace lq::engine {

class Engine;

enum class AudioOutput {
    None,    // no device: voices are timed and nothing is heard (headless runs, tests)
    Device,  // SDL2_mixer on the default device; if it cannot open, as None with one log line
};

struct AudioSettings {
    AudioOutput output = AudioOutput::None;
    int frequency = 44100;    // device samples per second
    int bufferFrames = 1024;  // device buffer; smaller is lower latency, more wake-ups
};

// Registers the ".wav" clip loader and adds the mixer's advance to the Input phase
// (AudioSource is registered with the other component types, src/app/component_types.cpp). Call once per engine, before the first scene loads; the mixer lives as long as
// the engine, and with it the listener's volume and pause.
void installAudio(Engine& engine, AudioSettings settings = {});

// Reads a WAV file into a clip named after the file; nullptr when it is not a WAV file we
// can read (the caller logs). More than two channels are mixed down to stereo.
std::shared_ptr<AudioClip> decodeWav(const std::string& file);

class AudioMixer {
public:
    explicit AudioMixer(const AudioSettings& settings);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The mixer of the running engine, or nullptr when audio is not installed.
    static AudioMixer* current();

    bool hasDevice() const { return device_ != nullptr; }

    // Starts `clip` (not empty) for `source`; returns the voice's id (never 0).
    uint64_t play(ComponentId source, std::shared_ptr<const AudioClip> clip, bool loop, float gain);
    void stopVoice(uint64_t voice);
    void stopSource(ComponentId source);
    bool voicePlaying(uint64_t voice) const;
    bool sourcePlaying(ComponentId source) const;
    void setLoop(uint64_t voice, bool loop);
    void setSourceGain(ComponentId source, float gain);

    float masterVolume() const { return master_; }
    void setMasterVolume(float volume);
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    // Moves every voice on by `seconds` of real time (nothing while paused).
    void advance(double seconds);

    // What plays now, in start order, for tests and the state dump.
    struct VoiceInfo {
        std::string clip;
        double position = 0;  // seconds into the clip
        float gain = 0;       // what is heard: source gain × master volume
        bool loop = false;
    };
    std::vector<VoiceInfo> voices() const;

private:
    struct Voice {
        uint64_t id = 0;
        ComponentId source;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        float gain = 1;
        bool loop = false;
        int channel = -1;  // device channel, -1 without a device
    };
    class Device;

    void release(Voice& voice);
    void stopIf(const std::function<bool(const Voice&)>& ends);
    Voice* find(uint64_t voice);
    const Voice* find(uint64_t voice) const;

    std::vector<Voice> voices_;
    std::unique_ptr<Device> device_;
    uint64_t nextId_ = 1;
    float master_ = 1;
    bool paused_ = false;
};

}  // namespace lq::engine
