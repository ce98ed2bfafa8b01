#pragma once
// Audio: clips, sound sources on objects, and the listener's master volume and pause.
//
// Contract
// - Main thread only.
// - Playback is timed by the frame's real time (not the time scale): a clip started during
//   a frame has played `t` seconds once `t` seconds of real frame time have passed after
//   that frame. isPlaying turns false on the first frame at which a non-looping clip's
//   length has passed. The timing is the same with a sound device and without one (headless
//   runs, or when no device opens): then nothing is heard.
// - Volume and mute change only what is heard, never the timing.
// - While the listener is paused every sound holds its place and still counts as playing;
//   sounds started meanwhile begin when it is unpaused.
// - Disabling a source (or deactivating its object) stops what it plays; destroying it too.
// - Clips are immutable once made; share them freely. Their data lives as long as the clip.
//   Resources::load<AudioClip>("Lacquer/Common Click") reads "<path>.wav" under
//   content/resources/ (integer or float PCM, ADPCM; mono or stereo); a missing or
//   malformed file logs one line and gives nullptr.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/scene.h"

namespace lq {

// Decoded sound: interleaved 32-bit float samples in [-1, 1].
class AudioClip {
public:
    // A clip from generated samples: `interleaved` holds samples() × `channels` values.
    // Returns nullptr and logs one line when `channels` is not 1 or 2, `frequency` is not
    // positive, or the sample count is not a whole number of frames.
    static std::shared_ptr<AudioClip> create(std::string name, std::vector<float> interleaved, int channels,
                                             int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // samples per second per channel
    int samples() const { return static_cast<int>(data_.size()) / channels_; }  // per channel
    float length() const {
        return static_cast<float>(samples()) / static_cast<float>(frequency_);
    }  // seconds
    std::span<const float> data() const { return data_; }

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
        : name_(std::move(name)), data_(std::move(data)), channels_(channels), frequency_(frequency) {}

    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
};

// A sound source on an object. Scene fields: "clip" (a resource path, e.g.
// "Lacquer/Common Click"; a missing path logs one line and leaves no clip), "playOnAwake",
// "loop", "volume", "mute". Handlers by name: "Play", "Stop", "PlayOneShot" (a clip).
class AudioSource : public Component {
public:
    static void describe(TypeBuilder<AudioSource>& t);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the clip playing (not the one-shots).
    void setClip(std::shared_ptr<AudioClip> clip);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool loop() const { return loop_; }
    void setLoop(bool loop);  // also applies to the clip playing now
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to [0, 1]
    bool mute() const { return mute_; }
    void setMute(bool mute);

    // Plays the clip from its start, restarting it if it plays. Nothing happens without a
    // clip, with an empty clip, or while the source is not active and enabled.
    void play();
    // Plays `clip` once over whatever the source plays, at the source's volume. Same
    // conditions as play().
    void playOneShot(std::shared_ptr<AudioClip> clip);
    // Stops the clip and every one-shot of this source.
    void stop();
    // True while the clip or any one-shot of this source sounds.
    bool isPlaying() const;

    // Play on awake happens at the source's start (before its first frame), so set-up code
    // of the same scene may still switch it off.
    void start() override;
    void onDisable() override;

private:
    float gain() const;
    void applyGain();
    uint64_t startVoice(std::shared_ptr<AudioClip> clip, bool loop);  // the voice, 0 if none

    std::shared_ptr<AudioClip> clip_;
    bool playOnAwake_ = true;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    uint64_t voice_ = 0;  // the clip's voice in the mixer, 0 when none
};

// The ear of the scene: master volume and pause over every source.
class AudioListener {
public:
    static float volume();                // [0, 1], 1 at start; kept for the run, across scenes
    static void setVolume(float volume);  // clamped to [0, 1]
    static bool pause();
    static void setPause(bool paused);
};

namespace codec_detail {
void readClip(const nlohmann::json& j, std::shared_ptr<AudioClip>& out, FieldContext& ctx);
}

// Scene field reader: a clip by resource path (Resources::load<AudioClip>). "" or null: no
// clip; a path with nothing behind it: no clip and one log line; not a string: a load error.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static void read(const nlohmann::json& j, std::shared_ptr<AudioClip>& v, FieldContext& c) {
        codec_detail::readClip(j, v, c);
    }
    static void remap(std::shared_ptr<AudioClip>&, const ObjectRemap&) {}
};

}  // namespace lq
