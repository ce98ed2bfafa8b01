// Synthesises the game's sounds as 16-bit mono WAV files under the folder given as the only
// argument, at their resource paths ("Lacquer/Common Click" -> "<dir>/Lacquer/Common Click.wav").
// The output is the same on every run: noise comes from a fixed-seed generator of our own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<double>;

// Fixed-seed noise in [-1, 1]: the standard library's distributions may differ between versions.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t state_;
};

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }
double at(size_t i) { return static_cast<double>(i) / kRate; }

// A decaying sine partial added at `start` seconds.
void bell(Samples& out, double start, double hz, double amplitude, double decay) {
    for (size_t i = static_cast<size_t>(start * kRate); i < out.size(); ++i) {
        const double t = at(i) - start;
        const double attack = std::min(1.0, t / 0.004);  // no click at the onset
        out[i] += amplitude * attack * std::exp(-t / decay) * std::sin(kTau * hz * t);
    }
}

// A short burst of noise through a one-pole low-pass; `brightness` in (0, 1].
void burst(Samples& out, Noise& noise, double start, double length, double amplitude, double brightness) {
    double low = 0;
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t last = std::min(out.size(), first + static_cast<size_t>(length * kRate));
    for (size_t i = first; i < last; ++i) {
        const double t = at(i - first) / length;
        low += brightness * (noise.next() - low);
        out[i] += amplitude * std::pow(1 - t, 3) * low;
    }
}

Samples click() {
    Samples s = silence(0.06);
    Noise noise(7);
    bell(s, 0, 1900, 0.5, 0.008);
    burst(s, noise, 0, 0.01, 0.3, 0.9);
    return s;
}

// Bristles over a nail: noise whose brightness rises and falls with a soft envelope.
Samples brushSwish() {
    Samples s = silence(0.45);
    Noise noise(11);
    double low = 0, lower = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = at(i) / 0.45;
        const double shape = std::sin(std::numbers::pi * t);
        const double cutoff = 0.05 + 0.25 * shape;
        low += cutoff * (noise.next() - low);
        lower += cutoff * (low - lower);
        s[i] = 0.9 * shape * shape * (low - 0.5 * lower);
    }
    return s;
}

// Two bright metallic ticks: the blades meeting, then the tip snapping off.
Samples clipSnip() {
    Samples s = silence(0.2);
    Noise noise(23);
    for (double start : {0.0, 0.07}) {
        burst(s, noise, start, 0.025, 0.6, 0.8);
        bell(s, start, 3400, 0.25, 0.015);
        bell(s, start, 5100, 0.12, 0.01);
    }
    return s;
}

// A camera shutter: two short clacks of bright noise with a metallic ring, then the wind-on.
Samples shutter() {
    Samples s = silence(0.35);
    Noise noise(31);
    burst(s, noise, 0, 0.03, 0.7, 0.85);
    bell(s, 0, 2600, 0.2, 0.02);
    burst(s, noise, 0.06, 0.04, 0.55, 0.7);
    bell(s, 0.06, 1800, 0.15, 0.025);
    burst(s, noise, 0.14, 0.18, 0.12, 0.35);
    return s;
}

// A rising pair of soft bell notes.
Samples stepDone() {
    Samples s = silence(0.9);
    for (auto [start, hz] : {std::pair{0.0, 880.0}, std::pair{0.12, 1318.5}}) {
        bell(s, start, hz, 0.35, 0.25);
        bell(s, start, hz * 2.01, 0.08, 0.12);  // a slightly sharp overtone gives the shimmer
    }
    return s;
}

// Applause: many short claps at random times, loudest in the middle, under a happy arpeggio.
Samples cheer() {
    Samples s = silence(2.0);
    Noise noise(42);
    for (int i = 0; i < 160; ++i) {
        const double start = 0.9 * (noise.next() + 1);
        const double swell = std::sin(std::numbers::pi * std::min(1.0, start / 1.8));
        burst(s, noise, start, 0.018, 0.25 * (0.4 + 0.6 * swell), 0.5 + 0.3 * (noise.next() + 1) / 2);
    }
    for (auto [start, hz] : {std::pair{0.0, 523.25}, std::pair{0.1, 659.25}, std::pair{0.2, 783.99},
                             std::pair{0.3, 1046.5}})
        bell(s, start, hz, 0.18, 0.3);
    return s;
}

// The classic pick-up: a short note and a longer one a fourth above.
Samples coin() {
    Samples s = silence(0.5);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = at(i);
        const double hz = t < 0.07 ? 987.77 : 1318.5;
        const double env = t < 0.07 ? 1.0 : std::exp(-(t - 0.07) / 0.12);
        const double phase = kTau * hz * t;
        s[i] = 0.3 * env * std::min(1.0, t / 0.003) * (std::sin(phase) + 0.3 * std::sin(3 * phase));
    }
    return s;
}

// A lit marker's sparkle: three quick high bell notes, falling.
Samples twinkle() {
    Samples s = silence(0.6);
    for (auto [start, hz] : {std::pair{0.0, 2637.0}, std::pair{0.06, 2093.0}, std::pair{0.12, 1760.0}})
        bell(s, start, hz, 0.18, 0.12);
    return s;
}

void put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string wav(const Samples& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // integer PCM
    put(out, 1, 2);  // mono
    put(out, kRate, 4);
    put(out, kRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (double v : samples) {
        const auto q = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        put(out, static_cast<uint16_t>(q), 2);
    }
    return out;
}

struct Sound {
    const char* path;
    std::function<Samples()> make;
};

const Sound kSounds[] = {
    {"Lacquer/Common Click", click},        {"Lacquer/Sounds/Brush Swish", brushSwish},
    {"Lacquer/Sounds/Clip Snip", clipSnip}, {"Lacquer/Sounds/Step Done", stepDone},
    {"Lacquer/Sounds/Cheer", cheer},        {"Lacquer/Sounds/Coin", coin},
    {"Lacquer/Sounds/Shutter", shutter},    {"Lacquer/Sounds/Twinkle", twinkle},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lq_sounds OUTPUT_DIR\n");
        return 2;
    }
    namespace fs = std::filesystem;
    for (const Sound& sound : kSounds) {
        const fs::path file = fs::path(argv[1]) / (std::string(sound.path) + ".wav");
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << wav(sound.make());
        if (!out.flush()) {
            std::fprintf(stderr, "lq_sounds: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
