/*
 * Decodes WAV files into AudioClip objects that hold interleaved float samples, mono or stereo, at
 * the file's own rate. decodeWav loads the bytes through SDL, converts them and passes the samples
 * to AudioClip::create, which checks their shape before constructing the clip. readClip is the way
 * in from JSON: it reads a path and asks Resources for the clip.
 */
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace lq {

std::shared_ptr<AudioClip> AudioClip::create(std::string name, std::vector<float> interleaved, int channels,
                                             int frequency) {
    // The channel range is tested first, so the modulo never divides by zero. Five samples in two
    // channels leave one over and are refused; an empty vector passes.
    if (channels < 1 || channels > 2 || frequency <= 0 || interleaved.size() % channels != 0) {
        log::error("audio: clip '" + name + "' has " + std::to_string(interleaved.size()) + " samples, " +
                   std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz; not made");
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(interleaved), channels, frequency));
}

namespace codec_detail {

void readClip(const nlohmann::json& j, std::shared_ptr<AudioClip>& out, FieldContext& ctx) {
    out = nullptr;
    if (j.is_null()) return;
    std::string path;
    readString(j, path, ctx);
    if (!path.empty()) out = Resources::load<AudioClip>(path);
}

}  // namespace codec_detail
}  // namespace lq

namespace lq::engine {

namespace {

// Frees the SDL buffer on every return path of decodeWav.
struct WavBuffer {
    Uint8* bytes = nullptr;
    ~WavBuffer() { SDL_FreeWAV(bytes); }
};

}  // namespace

std::shared_ptr<AudioClip> decodeWav(const std::string& file) {
    SDL_AudioSpec spec{};
    WavBuffer wav;
    Uint32 length = 0;
    // SDL reads the file format without an audio device; only the core library is needed.
    if (!SDL_LoadWAV(file.c_str(), &spec, &wav.bytes, &length)) return nullptr;
    const int channels = std::min<int>(spec.channels, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, channels, spec.freq) < 0)
        return nullptr;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input.
    std::vector<Uint8> work(static_cast<size_t>(length) * std::max(cvt.len_mult, 1));
    std::memcpy(work.data(), wav.bytes, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    // A frame cut short at the end of the data is dropped rather than refusing the file.
    const size_t floats = bytes / sizeof(float) / channels * channels;
    // In stereo, 30 bytes hold 7 whole floats, then 7 / 2 * 2 = 6, which is 3 frames.
    std::vector<float> samples(floats);
    std::memcpy(samples.data(), work.data(), floats * sizeof(float));
    return AudioClip::create(std::filesystem::path(file).stem().string(), std::move(samples), channels,
                             spec.freq);
}

}  // namespace lq::engine
