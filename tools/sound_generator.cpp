// Synthesises every sound clip of the game as 16-bit 44.1 kHz mono WAV files:
//
//   sound_generator <output directory>
//
// The clips are built from layered partials, envelopes, filtered noise and
// pitch sweeps, with fixed seeds, so every build writes the same bytes. Tool
// loops and music wrap around seamlessly: whatever rings past the loop's end
// is folded back into its start.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// ---------------------------------------------------------------- basics

// A mono signal. Loops index it modulo its length so tails wrap around.
struct Signal {
    std::vector<float> samples;
    bool wraps = false;

    explicit Signal(double seconds, bool loop = false)
        : samples(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), wraps(loop) {}

    size_t size() const { return samples.size(); }
    double seconds() const { return double(size()) / kRate; }

    // Adds `value` at sample `i`; past the end it wraps (loops) or is dropped.
    void add(long i, double value) {
        const long n = static_cast<long>(size());
        if (wraps)
            i = ((i % n) + n) % n;
        else if (i < 0 || i >= n)
            return;
        samples[static_cast<size_t>(i)] += static_cast<float>(value);
    }
};

// Small deterministic generator (xorshift64*), one per clip.
class Noise {
  public:
    explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    // Uniform in [-1, 1).
    double next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const uint64_t v = state_ * 0x2545F4914F6CDD1Dull;
        return double(v >> 11) / double(1ull << 52) - 1.0;
    }
    double uniform(double lo, double hi) { return lo + (next() + 1.0) * 0.5 * (hi - lo); }

  private:
    uint64_t state_;
};

// Biquad filter (RBJ cookbook) whose centre can move sample by sample.
class Filter {
  public:
    enum class Kind { LowPass, HighPass, BandPass };
    Filter(Kind kind, double q) : kind_(kind), q_(q) {}

    double process(double x, double freq) {
        if (freq != freq_) tune(freq);
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    void tune(double freq) {
        freq_ = freq;
        const double w = kTwoPi * std::clamp(freq, 20.0, kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2.0 * q_), c = std::cos(w);
        const double a0 = 1.0 + alpha;
        switch (kind_) {
            case Kind::LowPass:
                b0_ = b2_ = (1.0 - c) / 2.0 / a0;
                b1_ = (1.0 - c) / a0;
                break;
            case Kind::HighPass:
                b0_ = b2_ = (1.0 + c) / 2.0 / a0;
                b1_ = -(1.0 + c) / a0;
                break;
            case Kind::BandPass:
                b0_ = alpha / a0;
                b1_ = 0.0;
                b2_ = -alpha / a0;
                break;
        }
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    Kind kind_;
    double q_;
    double freq_ = -1.0;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack then exponential decay: the shape of struck and plucked things.
double strike(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Smooth rise, hold and fall over `length` seconds: bowed, blown and rubbed things.
double swell(double t, double length, double rise, double fall) {
    if (t < 0.0 || t > length) return 0.0;
    const double in = rise > 0.0 ? std::min(1.0, t / rise) : 1.0;
    const double out = fall > 0.0 ? std::min(1.0, (length - t) / fall) : 1.0;
    const double s = std::min(in, out);
    return s * s * (3.0 - 2.0 * s);
}

double noteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// ---------------------------------------------------------------- voices

// One partial of a tone: frequency ratio to the fundamental, level, and how
// much faster than the tone's envelope it dies away (1 = same).
struct Partial {
    double ratio;
    double level;
    double decayScale = 1.0;
};

// A pitched, struck tone whose pitch glides from `hz` to `endHz` with time
// constant `glide`; partials decay with their own speed.
struct Tone {
    double start = 0.0;
    double hz = 440.0;
    double endHz = 0.0;  // 0: no glide
    double glide = 0.05;
    double attack = 0.003;
    double decay = 0.2;
    double length = 1.0;  // rendered seconds
    double level = 0.5;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // in semitones
    std::vector<Partial> partials{{1.0, 1.0}};
    // Held notes (pads) rise over `attack`, hold, and fade over `decay` at the end.
    bool held = false;
};

// One period of a sine, read with linear interpolation: the clips need
// millions of sine values and the build should not wait for them.
class SineTable {
  public:
    SineTable() {
        for (int i = 0; i <= kSize; ++i) table_[i] = std::sin(kTwoPi * i / kSize);
    }
    // `cycles` is the phase in whole turns, 0 <= cycles < 1.
    double at(double cycles) const {
        const double x = cycles * kSize;
        const int i = static_cast<int>(x);
        return table_[i] + (table_[i + 1] - table_[i]) * (x - i);
    }

  private:
    static constexpr int kSize = 4096;
    double table_[kSize + 1];
};

double sine(double cycles) {
    static const SineTable table;
    return table.at(cycles);
}

void render(Signal& out, const Tone& tone) {
    const long first = std::lround(tone.start * kRate);
    const long count = std::lround(tone.length * kRate);
    const long attack = std::max(1L, std::lround(tone.attack * kRate));
    struct Voice {
        double ratio, level, phase = 0.0, fall, gain = 1.0;
    };
    std::vector<Voice> voices;
    for (const Partial& p : tone.partials)
        voices.push_back({p.ratio, p.level, 0.0,
                          tone.held ? 1.0 : std::exp(-p.decayScale / (tone.decay * kRate)), 1.0});
    const double glideFall = std::exp(-1.0 / (tone.glide * kRate));
    double glide = 1.0;  // what is left of the pitch glide
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        double hz = tone.hz;
        if (tone.endHz > 0.0) {
            hz = tone.endHz + (tone.hz - tone.endHz) * glide;
            glide *= glideFall;
        }
        if (tone.vibratoDepth > 0.0)
            hz *=
                std::pow(2.0, tone.vibratoDepth / 12.0 * sine(std::fmod(tone.vibratoHz * t, 1.0)));
        const double rise = tone.held    ? swell(t, tone.length, tone.attack, tone.decay)
                            : i < attack ? double(i) / attack
                                         : 1.0;
        double v = 0.0;
        bool audible = false;
        for (Voice& voice : voices) {
            const double f = hz * voice.ratio;
            if (i >= attack) voice.gain *= voice.fall;
            // Below -80 dB a partial is gone; skipping it saves most of the work.
            if (f >= kRate * 0.45 || voice.gain < 1e-4) continue;
            audible = true;
            voice.phase += f / kRate;
            voice.phase -= std::floor(voice.phase);
            v += voice.level * voice.gain * sine(voice.phase);
        }
        // A short fade at the end keeps a truncated tail from clicking.
        const double tail = std::min(1.0, (tone.length - t) / 0.01);
        out.add(first + i, tone.level * rise * v * tail);
        if (!audible) break;
    }
}

// A burst of filtered noise with a moving centre frequency.
struct Hiss {
    double start = 0.0;
    double length = 0.2;
    Filter::Kind kind = Filter::Kind::BandPass;
    double q = 1.0;
    std::function<double(double)> centre = [](double) { return 2000.0; };
    std::function<double(double)> envelope = [](double) { return 1.0; };
    double level = 0.3;
    uint64_t seed = 1;
};

void render(Signal& out, const Hiss& hiss) {
    Noise noise(hiss.seed);
    Filter filter(hiss.kind, hiss.q);
    const long first = std::lround(hiss.start * kRate);
    const long count = std::lround(hiss.length * kRate);
    // Noise that runs through a whole loop would jump where the loop wraps:
    // it runs on a little past the end and fades out there while its start
    // fades in (equal power, as the two stretches of noise are unrelated).
    const bool seamless = out.wraps && count >= static_cast<long>(out.size());
    const long fade = seamless ? kRate / 20 : 0;
    double centre = 0.0;
    for (long i = 0; i < count + fade; ++i) {
        const double t = double(i) / kRate;
        // The centre moves slowly enough to be followed every 16 samples.
        if (i % 16 == 0) centre = hiss.centre(t);
        double v = filter.process(noise.next(), centre) * hiss.level * hiss.envelope(t);
        if (i < fade) v *= std::sin(0.5 * kPi * double(i) / fade);
        if (i >= count) v *= std::cos(0.5 * kPi * double(i - count) / fade);
        out.add(first + i, v);
    }
}

// ---------------------------------------------------------------- finishing

// Removes any DC offset, scales to the given peak and softens the edges of
// one-shots (loops have no edges).
void finish(Signal& s, double peak) {
    double mean = 0.0;
    for (float v : s.samples) mean += v;
    mean /= double(std::max<size_t>(1, s.size()));
    double top = 0.0;
    for (float& v : s.samples) {
        v = static_cast<float>(v - mean);
        top = std::max(top, double(std::fabs(v)));
    }
    const double gain = top > 0.0 ? peak / top : 0.0;
    const size_t n = s.size();
    const size_t edge = std::min<size_t>(n / 4, kRate / 500);  // 2 ms
    for (size_t i = 0; i < n; ++i) {
        double g = gain;
        if (!s.wraps) {
            if (i < edge) g *= double(i) / edge;
            if (n - 1 - i < edge) g *= double(n - 1 - i) / edge;
        }
        s.samples[i] = static_cast<float>(s.samples[i] * g);
    }
}

void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                       char(v >> 24)};
    out.write(b, 4);
}

// Canonical 44-byte-header PCM WAV, the layout the game reads lengths from.
bool writeWav(const std::filesystem::path& file, const Signal& s) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    std::vector<char> pcm(dataBytes);
    for (size_t i = 0; i < s.size(); ++i) {
        const long v = std::lround(std::clamp(double(s.samples[i]), -1.0, 1.0) * 32767.0);
        const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
        pcm[2 * i] = char(u & 0xff);
        pcm[2 * i + 1] = char(u >> 8);
    }
    out.write(pcm.data(), static_cast<std::streamsize>(pcm.size()));
    return static_cast<bool>(out);
}

// ---------------------------------------------------------------- one-shots

// Bell-like partials (slightly stretched, upper ones dying first).
std::vector<Partial> bell() {
    return {{1.0, 1.0}, {2.0, 0.45, 1.6}, {3.01, 0.22, 2.4}, {4.2, 0.12, 3.5}, {5.43, 0.06, 5.0}};
}

// A small wooden or plastic body: inharmonic modes of a struck bar.
std::vector<Partial> bar() {
    return {{1.0, 1.0}, {2.76, 0.5, 2.0}, {5.4, 0.25, 3.5}};
}

// Thin metal: many close, slowly beating modes.
std::vector<Partial> metal() {
    return {{1.0, 1.0}, {1.59, 0.7, 1.2}, {2.14, 0.55, 1.5}, {2.3, 0.45, 1.7}, {3.5, 0.3, 2.5}};
}

Signal click() {
    Signal s(0.09);
    render(s, Tone{.hz = 1900,
                   .endHz = 1100,
                   .glide = 0.008,
                   .attack = 0.001,
                   .decay = 0.018,
                   .length = 0.09,
                   .level = 0.8,
                   .partials = bar()});
    render(s, Hiss{.length = 0.012,
                   .q = 1.2,
                   .centre = [](double) { return 4200.0; },
                   .envelope = [](double t) { return strike(t, 0.0005, 0.003); },
                   .level = 0.9,
                   .seed = 11});
    return s;
}

Signal drop() {
    Signal s(0.32);
    // A droplet's cavity rings with a pitch that rises as it closes.
    render(s, Tone{.start = 0.01,
                   .hz = 380,
                   .endHz = 1250,
                   .glide = 0.035,
                   .attack = 0.002,
                   .decay = 0.06,
                   .length = 0.3,
                   .level = 0.9,
                   .partials = {{1.0, 1.0}, {2.0, 0.15, 2.0}}});
    render(s, Hiss{.length = 0.04,
                   .q = 0.8,
                   .centre = [](double) { return 5200.0; },
                   .envelope = [](double t) { return strike(t, 0.001, 0.008); },
                   .level = 0.35,
                   .seed = 12});
    return s;
}

Signal ingredientIn() {
    Signal s(0.55);
    // A soft body lands, bounces once and settles against the machine's wall.
    render(s, Tone{.hz = 210,
                   .endHz = 95,
                   .glide = 0.04,
                   .attack = 0.002,
                   .decay = 0.09,
                   .length = 0.4,
                   .level = 0.9,
                   .partials = {{1.0, 1.0}, {1.5, 0.3, 1.5}}});
    render(s, Tone{.start = 0.16,
                   .hz = 170,
                   .endHz = 100,
                   .glide = 0.03,
                   .attack = 0.002,
                   .decay = 0.05,
                   .length = 0.3,
                   .level = 0.45});
    render(s, Hiss{.length = 0.5,
                   .kind = Filter::Kind::LowPass,
                   .q = 0.9,
                   .centre = [](double t) { return 2400.0 * std::exp(-t / 0.12) + 300.0; },
                   .envelope =
                       [](double t) {
                           return strike(t, 0.002, 0.05) + 0.5 * strike(t - 0.16, 0.002, 0.04);
                       },
                   .level = 0.6,
                   .seed = 13});
    return s;
}

Signal placing() {
    Signal s(0.3);
    render(s, Tone{.hz = 620,
                   .attack = 0.001,
                   .decay = 0.045,
                   .length = 0.25,
                   .level = 0.7,
                   .partials = bar()});
    render(s, Tone{.start = 0.07,
                   .hz = 760,
                   .attack = 0.001,
                   .decay = 0.06,
                   .length = 0.22,
                   .level = 0.55,
                   .partials = bar()});
    render(s, Hiss{.length = 0.1,
                   .q = 2.0,
                   .centre = [](double) { return 2600.0; },
                   .envelope =
                       [](double t) {
                           return strike(t, 0.0005, 0.006) + 0.8 * strike(t - 0.07, 0.0005, 0.006);
                       },
                   .level = 0.5,
                   .seed = 14});
    return s;
}

Signal success() {
    Signal s(1.0);
    // A rising major arpeggio of bells with a shimmer over it.
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        render(s, Tone{.start = 0.07 * i,
                       .hz = noteHz(notes[i]),
                       .attack = 0.002,
                       .decay = i == 3 ? 0.35 : 0.18,
                       .length = 1.0 - 0.07 * i,
                       .level = i == 3 ? 0.55 : 0.4,
                       .partials = bell()});
    render(s, Hiss{.start = 0.15,
                   .length = 0.8,
                   .kind = Filter::Kind::HighPass,
                   .q = 0.7,
                   .centre = [](double) { return 7000.0; },
                   .envelope = [](double t) { return swell(t, 0.8, 0.1, 0.6) * 0.5; },
                   .level = 0.25,
                   .seed = 15});
    return s;
}

Signal lid() {
    Signal s(0.4);
    render(s, Tone{.hz = 880,
                   .attack = 0.001,
                   .decay = 0.06,
                   .length = 0.4,
                   .level = 0.55,
                   .partials = metal()});
    render(s, Tone{.hz = 140,
                   .endHz = 90,
                   .glide = 0.03,
                   .attack = 0.001,
                   .decay = 0.05,
                   .length = 0.3,
                   .level = 0.7});
    render(s, Hiss{.length = 0.03,
                   .q = 1.5,
                   .centre = [](double) { return 3000.0; },
                   .envelope = [](double t) { return strike(t, 0.0005, 0.005); },
                   .level = 0.6,
                   .seed = 16});
    return s;
}

Signal finishClip() {
    Signal s(0.9);
    // A rising sweep of air that ends on a bright chime.
    render(s, Hiss{.length = 0.5,
                   .q = 3.0,
                   .centre = [](double t) { return 500.0 * std::pow(10.0, t / 0.5); },
                   .envelope = [](double t) { return swell(t, 0.5, 0.35, 0.1); },
                   .level = 0.8,
                   .seed = 17});
    render(s, Tone{.start = 0.42,
                   .hz = noteHz(88),
                   .attack = 0.002,
                   .decay = 0.3,
                   .length = 0.48,
                   .level = 0.5,
                   .partials = bell()});
    render(s, Tone{.start = 0.45,
                   .hz = noteHz(95),
                   .attack = 0.002,
                   .decay = 0.25,
                   .length = 0.45,
                   .level = 0.35,
                   .partials = bell()});
    return s;
}

Signal reward() {
    Signal s(1.2);
    // The classic two-step coin chime, then a little glitter.
    render(s, Tone{.hz = noteHz(83),
                   .attack = 0.001,
                   .decay = 0.08,
                   .length = 0.1,
                   .level = 0.5,
                   .partials = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.2}}});
    render(s, Tone{.start = 0.09,
                   .hz = noteHz(88),
                   .attack = 0.001,
                   .decay = 0.4,
                   .length = 1.1,
                   .level = 0.55,
                   .partials = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.2}}});
    Noise pick(18);
    for (int i = 0; i < 7; ++i)
        render(s, Tone{.start = 0.2 + 0.09 * i + pick.uniform(0.0, 0.03),
                       .hz = noteHz(96 + int(pick.uniform(0.0, 8.0))),
                       .attack = 0.001,
                       .decay = 0.09,
                       .length = 0.3,
                       .level = 0.18 - 0.015 * i,
                       .partials = bell()});
    return s;
}

Signal cream() {
    Signal s(0.5);
    // A soft squelch: low, resonant noise whose filter wobbles open and shut.
    render(s, Hiss{.length = 0.45,
                   .kind = Filter::Kind::LowPass,
                   .q = 5.0,
                   .centre =
                       [](double t) {
                           return 350.0 + 900.0 * std::exp(-t / 0.2) *
                                              (0.6 + 0.4 * std::sin(kTwoPi * 11.0 * t));
                       },
                   .envelope = [](double t) { return swell(t, 0.45, 0.04, 0.3); },
                   .level = 0.9,
                   .seed = 19});
    render(s, Tone{.hz = 240,
                   .endHz = 420,
                   .glide = 0.12,
                   .attack = 0.02,
                   .decay = 0.12,
                   .length = 0.4,
                   .level = 0.25});
    return s;
}

Signal breakClip() {
    Signal s(0.6);
    render(s, Hiss{.length = 0.05,
                   .kind = Filter::Kind::HighPass,
                   .q = 0.7,
                   .centre = [](double) { return 1800.0; },
                   .envelope = [](double t) { return strike(t, 0.0003, 0.01); },
                   .level = 1.0,
                   .seed = 20});
    // Crumbs snapping off after the main crack.
    Noise pick(21);
    for (int i = 0; i < 6; ++i) {
        const double at = 0.03 + pick.uniform(0.0, 0.25);
        render(s, Hiss{.start = at,
                       .length = 0.02,
                       .q = 2.0,
                       .centre = [f = pick.uniform(2500.0, 6000.0)](double) { return f; },
                       .envelope = [](double t) { return strike(t, 0.0002, 0.003); },
                       .level = 0.5,
                       .seed = 30u + uint64_t(i)});
    }
    render(s, Tone{.hz = 160,
                   .endHz = 70,
                   .glide = 0.05,
                   .attack = 0.001,
                   .decay = 0.08,
                   .length = 0.4,
                   .level = 0.7});
    return s;
}

Signal tin() {
    Signal s(0.6);
    render(s, Tone{.hz = 1760,
                   .attack = 0.001,
                   .decay = 0.16,
                   .length = 0.6,
                   .level = 0.5,
                   .partials = metal()});
    render(s, Tone{.start = 0.05,
                   .hz = 1760 * 1.004,
                   .attack = 0.001,
                   .decay = 0.1,
                   .length = 0.5,
                   .level = 0.2,
                   .partials = metal()});
    return s;
}

Signal failure() {
    Signal s(0.8);
    // Two sagging notes, soft and rounded, so a wrong answer does not sting.
    const std::vector<Partial> soft = {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.12}};
    render(s, Tone{.hz = noteHz(64),
                   .endHz = noteHz(63),
                   .glide = 0.2,
                   .attack = 0.02,
                   .decay = 0.25,
                   .length = 0.3,
                   .level = 0.5,
                   .partials = soft});
    render(s, Tone{.start = 0.28,
                   .hz = noteHz(60),
                   .endHz = noteHz(58),
                   .glide = 0.4,
                   .attack = 0.02,
                   .decay = 0.3,
                   .length = 0.52,
                   .level = 0.55,
                   .vibratoHz = 6.0,
                   .vibratoDepth = 0.25,
                   .partials = soft});
    return s;
}

Signal sparkle() {
    Signal s(0.7);
    Noise pick(22);
    for (int i = 0; i < 9; ++i)
        render(s, Tone{.start = 0.05 * i,
                       .hz = noteHz(91 + int(pick.uniform(0.0, 12.0))),
                       .attack = 0.001,
                       .decay = 0.08,
                       .length = 0.25,
                       .level = 0.3,
                       .partials = bell()});
    return s;
}

// ---------------------------------------------------------------- tool loops

// Loops last a whole number of their own rhythm, so the wrap is on the beat.

Signal motor() {
    Signal s(2.0, true);
    // A small electric motor: a buzzing fundamental (a whole number of cycles
    // per loop) with a rattle modulating it, over some air noise.
    const double hz = 118.0, rattle = 24.0;
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        phase += kTwoPi * hz / kRate;
        double v = 0.0;
        for (int h = 1; h <= 12; ++h) v += std::sin(h * phase) / h * (h % 2 ? 1.0 : 0.6);
        v *= 0.75 + 0.25 * std::sin(kTwoPi * rattle * t);
        s.samples[i] += static_cast<float>(0.35 * v);
    }
    render(s, Hiss{.length = 2.0,
                   .q = 0.9,
                   .centre = [](double) { return 1500.0; },
                   .level = 0.35,
                   .seed = 40});
    return s;
}

Signal pouring() {
    Signal s(2.4, true);
    render(s, Hiss{.length = 2.4,
                   .q = 1.4,
                   .centre = [](double t) { return 1300.0 + 400.0 * std::sin(kTwoPi * t / 1.2); },
                   .envelope = [](double t) { return 0.8 + 0.2 * std::sin(kTwoPi * 5.0 * t); },
                   .level = 0.7,
                   .seed = 41});
    // Bubbles: tiny rising chirps scattered through the stream.
    Noise pick(42);
    for (int i = 0; i < 22; ++i) {
        const double hz = pick.uniform(500.0, 1100.0);
        render(s, Tone{.start = pick.uniform(0.0, 2.4),
                       .hz = hz,
                       .endHz = hz * 1.8,
                       .glide = 0.02,
                       .attack = 0.002,
                       .decay = 0.025,
                       .length = 0.08,
                       .level = pick.uniform(0.15, 0.35)});
    }
    return s;
}

Signal shaking() {
    Signal s(1.6, true);
    // Eight shakes per loop, alternating strong and light like a wrist.
    for (int i = 0; i < 8; ++i)
        render(s, Hiss{.start = 0.2 * i,
                       .length = 0.18,
                       .kind = Filter::Kind::HighPass,
                       .q = 0.8,
                       .centre = [](double) { return 4500.0; },
                       .envelope = [](double t) { return swell(t, 0.18, 0.03, 0.14); },
                       .level = i % 2 ? 0.5 : 0.9,
                       .seed = 50u + uint64_t(i)});
    return s;
}

Signal applying() {
    Signal s(2.0, true);
    // Two soft brush strokes, the second a little brighter (the return
    // stroke), over the faint rustle of bristles that never quite stops.
    render(s, Hiss{.length = 2.0,
                   .q = 1.1,
                   .centre = [](double) { return 3200.0; },
                   .level = 0.09,
                   .seed = 59});
    for (int i = 0; i < 2; ++i)
        render(s, Hiss{.start = 1.0 * i,
                       .length = 1.0,
                       .q = 1.1,
                       .centre = [i](double t) { return (i ? 3600.0 : 2900.0) + 800.0 * t; },
                       .envelope = [](double t) { return swell(t, 1.0, 0.3, 0.5); },
                       .level = 0.5,
                       .seed = 60u + uint64_t(i)});
    return s;
}

Signal grating() {
    Signal s(1.2, true);
    // Fast rasps of the colour piece over the grater's teeth.
    for (int i = 0; i < 12; ++i)
        render(s, Hiss{.start = 0.1 * i,
                       .length = 0.09,
                       .q = 4.0,
                       .centre = [](double t) { return 2200.0 + 6000.0 * t; },
                       .envelope = [](double t) { return strike(t, 0.004, 0.03); },
                       .level = 0.9,
                       .seed = 70u + uint64_t(i)});
    return s;
}

Signal timer() {
    Signal s(2.0, true);
    // A kitchen timer: tick, tock, tick, tock.
    for (int i = 0; i < 4; ++i) {
        const double hz = i % 2 ? 1500.0 : 2000.0;
        render(s, Tone{.start = 0.5 * i,
                       .hz = hz,
                       .attack = 0.0005,
                       .decay = 0.012,
                       .length = 0.08,
                       .level = 0.7,
                       .partials = bar()});
        render(s, Hiss{.start = 0.5 * i,
                       .length = 0.01,
                       .q = 2.0,
                       .centre = [hz](double) { return hz * 2.0; },
                       .envelope = [](double t) { return strike(t, 0.0003, 0.002); },
                       .level = 0.5,
                       .seed = 80u + uint64_t(i)});
    }
    return s;
}

Signal secondApplicator() {
    Signal s(2.0, true);
    // A sponge dabbing: four soft, damp pats.
    for (int i = 0; i < 4; ++i) {
        render(s, Hiss{.start = 0.5 * i,
                       .length = 0.3,
                       .kind = Filter::Kind::LowPass,
                       .q = 3.0,
                       .centre = [](double t) { return 1800.0 * std::exp(-t / 0.06) + 400.0; },
                       .envelope = [](double t) { return strike(t, 0.008, 0.07); },
                       .level = 0.9,
                       .seed = 90u + uint64_t(i)});
        render(s, Tone{.start = 0.5 * i,
                       .hz = 190,
                       .endHz = 150,
                       .glide = 0.05,
                       .attack = 0.006,
                       .decay = 0.05,
                       .length = 0.2,
                       .level = 0.3});
    }
    return s;
}

Signal hands() {
    Signal s(1.6, true);
    // Palms rubbing back and forth: four strokes of warm, breathy noise.
    render(s, Hiss{.length = 1.6,
                   .q = 0.9,
                   .centre = [](double) { return 1200.0; },
                   .level = 0.07,
                   .seed = 99});
    for (int i = 0; i < 4; ++i)
        render(s, Hiss{.start = 0.4 * i,
                       .length = 0.4,
                       .q = 0.9,
                       .centre = [i](double t) { return (i % 2 ? 1300.0 : 1000.0) + 600.0 * t; },
                       .envelope = [](double t) { return swell(t, 0.4, 0.15, 0.2); },
                       .level = 0.63,
                       .seed = 100u + uint64_t(i)});
    return s;
}

Signal melting() {
    Signal s(3.0, true);
    // A low simmer with slow, heavy bubbles rising through melted wax.
    render(s, Hiss{.length = 3.0,
                   .kind = Filter::Kind::LowPass,
                   .q = 0.7,
                   .centre = [](double) { return 700.0; },
                   .level = 0.5,
                   .seed = 110});
    Noise pick(111);
    for (int i = 0; i < 14; ++i) {
        const double hz = pick.uniform(180.0, 380.0);
        render(s, Tone{.start = pick.uniform(0.0, 3.0),
                       .hz = hz,
                       .endHz = hz * 1.6,
                       .glide = 0.05,
                       .attack = 0.004,
                       .decay = 0.05,
                       .length = 0.2,
                       .level = pick.uniform(0.2, 0.45)});
    }
    // Now and then a tiny crackle.
    for (int i = 0; i < 10; ++i)
        render(s, Hiss{.start = pick.uniform(0.0, 3.0),
                       .length = 0.01,
                       .q = 2.0,
                       .centre = [](double) { return 5000.0; },
                       .envelope = [](double t) { return strike(t, 0.0002, 0.002); },
                       .level = 0.3,
                       .seed = 120u + uint64_t(i)});
    return s;
}

Signal bubbling() {
    Signal s(2.0, true);
    Noise pick(130);
    for (int i = 0; i < 26; ++i) {
        const double hz = pick.uniform(400.0, 900.0);
        render(s, Tone{.start = pick.uniform(0.0, 2.0),
                       .hz = hz,
                       .endHz = hz * 2.0,
                       .glide = 0.015,
                       .attack = 0.002,
                       .decay = 0.02,
                       .length = 0.07,
                       .level = pick.uniform(0.3, 0.6)});
    }
    return s;
}

Signal spraying() {
    Signal s(1.5, true);
    // Three puffs of a fine mist spray.
    for (int i = 0; i < 3; ++i)
        render(s, Hiss{.start = 0.5 * i,
                       .length = 0.35,
                       .kind = Filter::Kind::HighPass,
                       .q = 0.7,
                       .centre = [](double) { return 6000.0; },
                       .envelope = [](double t) { return swell(t, 0.35, 0.01, 0.2); },
                       .level = 0.8,
                       .seed = 140u + uint64_t(i)});
    return s;
}

// ---------------------------------------------------------------- music

// A tune: chords one per bar, a bass line, a melody and a light shaker, all
// rendered into one wrapping loop.
struct Tune {
    double bpm;
    std::vector<std::vector<int>> chords;        // one chord (MIDI notes) per bar
    std::vector<std::pair<double, int>> melody;  // (beat, MIDI note); 0 note = rest
    int bars;
};

// A warm pad: soft, slightly detuned sine partials, swelling in and out.
void pad(Signal& s, double start, double length, int midi, double level) {
    render(s, Tone{.start = start,
                   .hz = noteHz(midi),
                   .attack = 0.35,
                   .decay = 0.6,
                   .length = length + 0.5,
                   .level = level,
                   .partials = {{1.0, 1.0}, {2.0, 0.25}, {1.003, 0.6}},
                   .held = true});
}

// An electric-piano-like pluck for melodies and arpeggios.
void pluck(Signal& s, double start, int midi, double level, double decay) {
    render(s, Tone{.start = start,
                   .hz = noteHz(midi),
                   .attack = 0.004,
                   .decay = decay,
                   .length = decay * 4.0,
                   .level = level,
                   .partials = {{1.0, 1.0}, {2.0, 0.35, 1.8}, {3.0, 0.12, 2.6}}});
}

// The accompaniment of one pass through the chords: pads, bass, arpeggios
// and a soft shaker on the off-beats, wrapping around its own end.
Signal accompaniment(const Tune& tune, uint64_t seed, bool arpeggios) {
    const double beat = 60.0 / tune.bpm;
    const double bar = 4.0 * beat;
    Signal s(double(tune.chords.size()) * bar, true);
    for (size_t b = 0; b < tune.chords.size(); ++b) {
        const auto& chord = tune.chords[b];
        const double at = double(b) * bar;
        for (int note : chord) pad(s, at, bar, note, 0.09);
        // Bass: root on beats 1 and 3, fifth on the "and" of 4.
        pluck(s, at, chord[0] - 12, 0.32, 0.35);
        pluck(s, at + 2 * beat, chord[0] - 12, 0.26, 0.3);
        pluck(s, at + 3.5 * beat, chord[0] - 5, 0.18, 0.2);
        if (arpeggios)
            for (int k = 0; k < 8; ++k)
                pluck(s, at + k * beat / 2, chord[size_t(k) % chord.size()] + 12, 0.08, 0.12);
        for (int k = 0; k < 4; ++k)
            render(s, Hiss{.start = at + (k + 0.5) * beat,
                           .length = 0.08,
                           .kind = Filter::Kind::HighPass,
                           .q = 0.7,
                           .centre = [](double) { return 7000.0; },
                           .envelope = [](double t) { return strike(t, 0.005, 0.02); },
                           .level = k % 2 ? 0.06 : 0.1,
                           .seed = seed + b * 4 + uint64_t(k)});
    }
    return s;
}

// The whole tune: the accompaniment repeated under a melody as long as the tune.
Signal music(const Tune& tune, uint64_t seed, bool arpeggios) {
    const double beat = 60.0 / tune.bpm;
    Signal s(tune.bars * 4.0 * beat, true);
    const Signal backing = accompaniment(tune, seed, arpeggios);
    for (size_t i = 0; i < s.size(); ++i) s.samples[i] = backing.samples[i % backing.size()];
    for (auto [at, note] : tune.melody)
        if (note > 0) pluck(s, at * beat, note, 0.22, 0.4);
    return s;
}

Signal musicMenu() {
    // C - Am - F - G, twice; a lilting melody over it.
    const int C = 60, A = 57, F = 53, G = 55;
    Tune tune{
        .bpm = 92,
        .chords = {{C, C + 4, C + 7}, {A, A + 3, A + 7}, {F, F + 4, F + 7}, {G, G + 4, G + 7}},
        .melody = {},
        .bars = 8};
    const int line[] = {76, 79, 77, 76, 74, 72, 0, 74, 76, 72, 69, 0,  72, 74, 76, 74,
                        77, 76, 74, 72, 69, 72, 0, 71, 74, 71, 67, 0,  71, 72, 74, 0,
                        76, 79, 81, 79, 77, 76, 0, 74, 76, 72, 69, 72, 74, 72, 69, 0,
                        69, 72, 77, 76, 74, 72, 0, 71, 74, 72, 71, 67, 72, 0,  0,  0};
    for (int i = 0; i < 64; ++i) tune.melody.push_back({i * 0.5, line[i]});
    return music(tune, 200, false);
}

Signal musicLevel() {
    // F - Dm - Bb - C with arpeggios: busy hands, light heart.
    const int F = 53, D = 50, Bb = 58, C = 60;
    Tune tune{.bpm = 104,
              .chords = {{F, F + 4, F + 7},
                         {D, D + 3, D + 7},
                         {Bb - 12, Bb - 8, Bb - 5},
                         {C - 12, C - 8, C - 5}},
              .melody = {},
              .bars = 8};
    const int line[] = {0, 77, 0,  81, 79, 77, 0,  0,  0,  74, 0,  77, 76, 74, 0, 0,
                        0, 74, 0,  77, 79, 81, 82, 0,  81, 79, 0,  76, 0,  0,  0, 0,
                        0, 77, 0,  81, 84, 81, 0,  79, 0,  77, 0,  74, 77, 0,  0, 0,
                        0, 74, 77, 79, 81, 0,  79, 77, 76, 0,  79, 0,  77, 0,  0, 0};
    for (int i = 0; i < 64; ++i) tune.melody.push_back({i * 0.5, line[i]});
    return music(tune, 300, true);
}

// ---------------------------------------------------------------- the list

struct Clip {
    const char* name;
    Signal (*make)();
    double peak;
};

// Names are the clips' designer names (the sound manager's lists refer to
// them). Effects sit a little below full scale; loops and music lower still,
// since they play under everything else.
const Clip kClips[] = {
    {"click", click, 0.7},
    {"drop", drop, 0.8},
    {"ingredient_in", ingredientIn, 0.85},
    {"placing", placing, 0.8},
    {"success", success, 0.8},
    {"lid", lid, 0.85},
    {"finish", finishClip, 0.8},
    {"reward", reward, 0.8},
    {"sparkle", sparkle, 0.7},
    {"cream", cream, 0.8},
    {"break", breakClip, 0.9},
    {"tin", tin, 0.75},
    {"failure", failure, 0.75},
    {"motor", motor, 0.55},
    {"pouring", pouring, 0.6},
    {"shaking", shaking, 0.6},
    {"bubbling", bubbling, 0.55},
    {"applying", applying, 0.55},
    {"spraying", spraying, 0.55},
    {"grating", grating, 0.6},
    {"timer", timer, 0.6},
    {"second_applicator", secondApplicator, 0.6},
    {"hands", hands, 0.55},
    {"melting", melting, 0.55},
    {"music_menu", musicMenu, 0.6},
    {"music_level", musicLevel, 0.6},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_generator <output directory>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "sound_generator: cannot create %s: %s\n", dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const Clip& clip : kClips) {
        Signal s = clip.make();
        finish(s, clip.peak);
        const auto file = dir / (std::string(clip.name) + ".wav");
        if (!writeWav(file, s)) {
            std::fprintf(stderr, "sound_generator: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
