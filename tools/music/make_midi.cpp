// Turns a score of ours into a standard MIDI file: lq_midi SCORE OUT.mid OUT.fit
//
// Score lines ('#' starts a comment):
//   tempo BPM                                    quarter notes per minute, once, first
//   fit loop|end GAIN                            how lq_wavfit trims the rendering (written to
//                                                OUT.fit as "SECONDS MODE GAIN", SECONDS the
//                                                score's length; default "loop 1")
//   track NAME program P [channel C] [volume V]  starts a voice (General MIDI program 0-127;
//                                                channel 9 is the drum kit)
//   NOTES                                        tokens of the current track, in order:
//     PITCH[+PITCH...]:BEATS[:VELOCITY]  one note or a chord, e.g. C5:1, C4+E4+G4:2, F#3:0.5:70
//     r:BEATS                            a rest
//   Pitches are a letter, an optional # or b and an octave (C4 is middle C, MIDI 60); drums
//   may be written as MIDI numbers (36:1).
// Every track starts at beat 0. The file ends where the longest track ends, so a loop
// rendered from it comes back round on the beat. Errors name the line and exit 1.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kTicksPerBeat = 480;

struct Event {
    uint32_t tick;
    int order;  // note-offs before note-ons at the same tick
    std::vector<uint8_t> bytes;
};

[[noreturn]] void fail(int line, const std::string& what) {
    std::cerr << "lq_midi: line " << line << ": " << what << "\n";
    std::exit(1);
}

int pitchOf(const std::string& text, int line) {
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) return std::stoi(text);
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') fail(line, "bad pitch '" + text + "'");
    int pitch = kSteps[text[0] - 'A'];
    size_t i = 1;
    if (i < text.size() && text[i] == '#') ++pitch, ++i;
    else if (i < text.size() && text[i] == 'b') --pitch, ++i;
    if (i >= text.size()) fail(line, "pitch '" + text + "' has no octave");
    const int midi = (std::stoi(text.substr(i)) + 1) * 12 + pitch;
    if (midi < 0 || midi > 127) fail(line, "pitch '" + text + "' is out of range");
    return midi;
}

std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, by);) parts.push_back(part);
    return parts;
}

struct Track {
    int channel = 0;
    uint32_t tick = 0;
};

class Score {
public:
    void tempo(double bpm) {
        const uint32_t micros = static_cast<uint32_t>(60'000'000.0 / bpm);
        events_.push_back({0, 0, {0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)}});
    }
    void track(int program, int channel, int volume) {
        track_ = Track{channel, 0};
        const uint8_t c = static_cast<uint8_t>(channel);
        events_.push_back({0, 1, {uint8_t(0xC0 | c), uint8_t(program)}});
        events_.push_back({0, 1, {uint8_t(0xB0 | c), 7, uint8_t(volume)}});
        started_ = true;
    }
    void token(const std::string& tok, int line) {
        if (!started_) fail(line, "notes before the first track");
        const auto parts = split(tok, ':');
        if (parts.size() < 2 || parts.size() > 3) fail(line, "bad token '" + tok + "'");
        const uint32_t length = static_cast<uint32_t>(std::stod(parts[1]) * kTicksPerBeat + 0.5);
        const int velocity = parts.size() == 3 ? std::stoi(parts[2]) : 90;
        if (parts[0] != "r") {
            const uint8_t c = static_cast<uint8_t>(track_.channel);
            for (const std::string& p : split(parts[0], '+')) {
                const uint8_t pitch = static_cast<uint8_t>(pitchOf(p, line));
                events_.push_back({track_.tick, 2, {uint8_t(0x90 | c), pitch, uint8_t(velocity)}});
                events_.push_back({track_.tick + length, 0, {uint8_t(0x80 | c), pitch, 0}});
            }
        }
        track_.tick += length;
        end_ = std::max(end_, track_.tick);
    }
    double seconds() const { return end_ / double(kTicksPerBeat) * 60.0 / bpm_; }
    void setBpm(double bpm) { bpm_ = bpm; }
    std::vector<uint8_t> midi() {
        std::stable_sort(events_.begin(), events_.end(),
                         [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
        std::vector<uint8_t> body;
        uint32_t now = 0;
        for (const Event& e : events_) {
            delta(body, e.tick - now);
            now = e.tick;
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
        delta(body, end_ - now);
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, kTicksPerBeat >> 8, kTicksPerBeat & 0xFF,
                                     'M', 'T', 'r', 'k'};
        const uint32_t n = static_cast<uint32_t>(body.size());
        file.insert(file.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        file.insert(file.end(), body.begin(), body.end());
        return file;
    }

private:
    static void delta(std::vector<uint8_t>& out, uint32_t ticks) {
        uint8_t bytes[5];
        int n = 0;
        bytes[n++] = ticks & 0x7F;
        while (ticks >>= 7) bytes[n++] = 0x80 | (ticks & 0x7F);
        while (n) out.push_back(bytes[--n]);
    }

    std::vector<Event> events_;
    Track track_;
    uint32_t end_ = 0;
    double bpm_ = 120;
    bool started_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: lq_midi SCORE OUT.mid OUT.fit\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "lq_midi: cannot read " << argv[1] << "\n";
        return 1;
    }
    Score score;
    std::string fitMode = "loop";
    double fitGain = 1;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        if (word == "tempo") {
            double bpm = 0;
            if (!(words >> bpm) || bpm <= 0) fail(number, "tempo needs a positive number");
            score.tempo(bpm);
            score.setBpm(bpm);
        } else if (word == "fit") {
            if (!(words >> fitMode >> fitGain) || (fitMode != "loop" && fitMode != "end"))
                fail(number, "fit needs loop or end and a gain");
        } else if (word == "track") {
            std::string name, key;
            int program = -1, channel = 0, volume = 100;
            words >> name;
            for (int value; words >> key >> value;) {
                if (key == "program") program = value;
                else if (key == "channel") channel = value;
                else if (key == "volume") volume = value;
                else fail(number, "unknown track setting '" + key + "'");
            }
            if (program < 0 || program > 127 || channel < 0 || channel > 15 || volume < 0 || volume > 127)
                fail(number, "track needs program 0-127, channel 0-15, volume 0-127");
            score.track(program, channel, volume);
        } else {
            do score.token(word, number);
            while (words >> word);
        }
    }
    const auto bytes = score.midi();
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream fit(argv[3]);
    fit << score.seconds() << " " << fitMode << " " << fitGain << "\n";
    return out && fit ? 0 : 1;
}
