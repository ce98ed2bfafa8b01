#pragma once
// An engine with audio installed over a fresh content folder, and generated clips.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/temp_dir.h"
#include "platform/audio.h"
#include "platform/scene.h"

namespace lq::test {

// A sine tone of `seconds` at 1,000 samples per second, so lengths are exact in samples.
inline std::shared_ptr<AudioClip> tone(std::string name, double seconds) {
    constexpr int kRate = 1000;
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * kRate)));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.3f);
    return AudioClip::create(std::move(name), std::move(samples), 1, kRate);
}

// A WAV file: PCM of `bits` per sample, `values` interleaved (as stored, little-endian).
inline std::string wavBytes(int channels, int rate, int bits, const std::vector<int32_t>& values) {
    std::string out;
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(values.size()) * bits / 8;
    out += "RIFF";
    put(36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    out += "data";
    put(dataBytes, 4);
    for (int32_t v : values) put(static_cast<uint32_t>(v), bits / 8);
    return out;
}

struct AudioFixture {
    explicit AudioFixture(engine::AudioSettings settings = {}) : engine(config(content)) {
        std::filesystem::create_directories(content.path() / "resources" / "Test");
        engine.registry().add<AudioSource>("AudioSource");
        engine::installAudio(engine, settings);
    }
    static engine::EngineConfig config(const TempDir& dir) {
        engine::EngineConfig c;
        c.contentDir = dir.path().string();
        return c;
    }

    void write(const std::string& resourceFile, const std::string& bytes) {
        writeFile(content.path() / "resources" / resourceFile, bytes);
    }

    // A source on a new object, not playing on awake, so a test starts it itself.
    AudioSource* source(std::shared_ptr<AudioClip> clip) {
        auto* s = GameObject::create("speaker").addComponent<AudioSource>();
        s->setPlayOnAwake(false);
        s->setClip(std::move(clip));
        return s;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }

    engine::AudioMixer& mixer() { return *engine::AudioMixer::current(); }

    TempDir content;
    engine::Engine engine;
};

}  // namespace lq::test
