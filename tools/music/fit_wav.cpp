// Fits a rendered 16-bit PCM WAV to its score: lq_wavfit IN OUT FIT, FIT the file lq_midi
// wrote beside the MIDI file, "SECONDS MODE GAIN":
//   loop: what rings on past SECONDS is folded back onto the start, so the clip loops
//         without a gap or a click (the tail of the last bar sounds over the first);
//   end:  the clip rings on for kRingSeconds after SECONDS, the last 0.4 s faded out.
// GAIN scales the samples, clipped to 16 bits. Only the canonical header
// fluidsynth writes (RIFF, "fmt " of 16 bytes, then "data") is read.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr double kRingSeconds = 1.5;

struct Wav {
    uint16_t channels = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

bool read(const char* path, Wav& wav) {
    std::ifstream in(path, std::ios::binary);
    char header[44];
    if (!in.read(header, 44) || std::memcmp(header, "RIFF", 4) || std::memcmp(header + 36, "data", 4)) return false;
    uint16_t bits;
    std::memcpy(&wav.channels, header + 22, 2);
    std::memcpy(&wav.rate, header + 24, 4);
    std::memcpy(&bits, header + 34, 2);
    if (bits != 16 || wav.channels == 0) return false;
    std::vector<char> rest((std::istreambuf_iterator<char>(in)), {});
    wav.samples.resize(rest.size() / 2);
    std::memcpy(wav.samples.data(), rest.data(), wav.samples.size() * 2);
    return true;
}

void put32(std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
void put16(std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }

bool write(const char* path, const Wav& wav, const std::vector<float>& mixed) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t bytes = static_cast<uint32_t>(mixed.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, wav.channels);
    put32(out, wav.rate);
    put32(out, wav.rate * wav.channels * 2);
    put16(out, static_cast<uint16_t>(wav.channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (float v : mixed) put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f))));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: lq_wavfit IN OUT FIT\n";
        return 2;
    }
    double seconds = 0;
    std::string mode;
    float gain = 1;
    std::ifstream fit(argv[3]);
    if (!(fit >> seconds >> mode >> gain) || seconds <= 0) {
        std::cerr << "lq_wavfit: " << argv[3] << " is not SECONDS MODE GAIN\n";
        return 1;
    }
    Wav wav;
    if (!read(argv[1], wav)) {
        std::cerr << "lq_wavfit: " << argv[1] << " is not a 16-bit PCM WAV\n";
        return 1;
    }
    if (mode == "end") seconds += kRingSeconds;
    const size_t frames = static_cast<size_t>(seconds * wav.rate);
    const size_t length = frames * wav.channels;
    std::vector<float> mixed(length, 0.0f);
    if (mode == "loop") {
        for (size_t i = 0; i < wav.samples.size(); ++i) mixed[i % length] += wav.samples[i] * gain;
    } else if (mode == "end") {
        const size_t fade = static_cast<size_t>(0.4 * wav.rate) * wav.channels;
        for (size_t i = 0; i < std::min(length, wav.samples.size()); ++i) {
            const size_t left = length - i;
            mixed[i] = wav.samples[i] * gain * (left < fade ? static_cast<float>(left) / fade : 1.0f);
        }
    } else {
        std::cerr << "lq_wavfit: mode is loop or end, not " << mode << "\n";
        return 2;
    }
    return write(argv[2], wav, mixed) ? 0 : 1;
}
