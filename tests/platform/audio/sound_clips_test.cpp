// The clips the build synthesises: the right format for the mixer and the
// header-read lengths, audible, and without clicks where they start, end or
// wrap around.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/data/assets.h"

namespace {

// The kind decides which length range a clip must meet and whether its ends are checked for
// silence or for a smooth wrap.
enum class Kind { OneShot, Loop, Music };

struct ClipCase {
    const char* name;
    Kind kind;
};

// Only clips listed here are checked. Each must sound different from the rest, because the test
// compares the number of distinct loudness values with the size of this table.
const ClipCase kClips[] = {
    {"click", Kind::OneShot},
    {"drop", Kind::OneShot},
    {"ingredient_in", Kind::OneShot},
    {"placing", Kind::OneShot},
    {"success", Kind::OneShot},
    {"lid", Kind::OneShot},
    {"finish", Kind::OneShot},
    {"reward", Kind::OneShot},
    {"sparkle", Kind::OneShot},
    {"cream", Kind::OneShot},
    {"break", Kind::OneShot},
    {"tin", Kind::OneShot},
    {"failure", Kind::OneShot},
    {"motor", Kind::Loop},
    {"pouring", Kind::Loop},
    {"shaking", Kind::Loop},
    {"bubbling", Kind::Loop},
    {"applying", Kind::Loop},
    {"spraying", Kind::Loop},
    {"grating", Kind::Loop},
    {"timer", Kind::Loop},
    {"second_applicator", Kind::Loop},
    {"hands", Kind::Loop},
    {"melting", Kind::Loop},
    {"music_menu", Kind::Music},
    {"music_level", Kind::Music},
};

// A Wav left at its defaults, with no samples, means the header was not accepted.
struct Wav {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<double> samples;  // -1..1
};

// Reads a little-endian number of up to four bytes, starting from the highest: 44 AC 00 00 in hex
// gives 0xAC44, or 44100. The cast to uint8_t keeps bytes above 127 from being sign-extended into
// the result.
uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}

Wav readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string b(std::filesystem::file_size(file), '\0');
    in.read(b.data(), static_cast<std::streamsize>(b.size()));
    Wav w;
    // The size test comes first because compare throws when its position lies past the end of the
    // string. A nonzero compare means a mismatch. The data chunk must start at byte 36, so a file
    // with extra chunks before it is returned as empty.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") || b.compare(8, 8, "WAVEfmt ") ||
        b.compare(36, 4, "data"))
        return w;
    w.format = uint16_t(le(b, 20, 2));
    w.channels = uint16_t(le(b, 22, 2));
    w.rate = le(b, 24, 4);
    w.bits = uint16_t(le(b, 34, 2));
    // Takes the smaller of the size the header claims and the bytes really present, so the copy
    // below cannot run past the buffer. Two bytes make a sample: 88200 bytes are 44100 samples,
    // one second.
    const size_t count = std::min<size_t>(le(b, 40, 4), b.size() - 44) / 2;
    std::vector<int16_t> pcm(count);  // little-endian, as this machine
    std::memcpy(pcm.data(), b.data() + 44, count * 2);
    w.samples.assign(pcm.begin(), pcm.end());
    // Dividing by 32768 maps the lowest 16-bit value to exactly -1 and the highest to just under
    // 1.
    for (double& v : w.samples) v /= 32768.0;
    return w;
}

double rms(const std::vector<double>& s) {
    double sum = 0.0;
    for (double v : s) sum += v * v;
    // The floor of 1 avoids dividing by zero, so an empty clip has a loudness of 0.
    return std::sqrt(sum / double(std::max<size_t>(1, s.size())));
}

// The step between neighbouring samples that only 1 in 100 exceeds, in the
// tenth of a second either side of a loop's wrap.
double typicalStepAroundTheWrap(const std::vector<double>& s) {
    // 4410 samples are a tenth of a second at 44100 Hz. A shorter clip is split in half instead,
    // so the two windows never overlap.
    const size_t near = std::min<size_t>(4410, s.size() / 2);
    std::vector<double> steps;
    for (size_t i = 1; i < near; ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    // Starts one past the window's first sample so that each step stays inside the window. The
    // jump from the last sample to the first is left out, or it could raise the very limit it is
    // measured against.
    for (size_t i = s.size() - near + 1; i < s.size(); ++i)
        steps.push_back(std::fabs(s[i] - s[i - 1]));
    // Puts just the wanted element in its sorted place, which is cheaper than a full sort. With
    // two full windows there are 2 * 4409 = 8818 steps, so index 8729 is used and 88 steps lie
    // above it.
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
    return steps[steps.size() * 99 / 100];
}

TEST(SoundClips, EveryClipIsAudibleCleanAndOfItsKindsLength) {
    std::set<long> loudness;
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        const engine::AudioClip clip = engine::Assets::instance().clip(c.name);
        // Stops the test here, since a missing clip has no file worth reading.
        ASSERT_FALSE(clip->missing);
        const Wav wav = readWav(clip->file);
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.rate, 44100u);
        ASSERT_FALSE(wav.samples.empty());
        // Ties the length the asset loader reports to the samples really in the file.
        EXPECT_DOUBLE_EQ(clip->length, double(wav.samples.size()) / 44100.0);

        const auto [lo, hi] = c.kind == Kind::OneShot ? std::pair{0.05, 1.5}
                              : c.kind == Kind::Loop  ? std::pair{1.0, 3.5}
                                                      : std::pair{15.0, 30.0};
        EXPECT_GE(clip->length, lo);
        EXPECT_LE(clip->length, hi);

        double peak = 0.0;
        for (double v : wav.samples) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.3) << "too quiet to hear next to the others";
        EXPECT_LT(peak, 0.99) << "clipped";
        EXPECT_GT(rms(wav.samples), 0.01);
        // Loudness is kept in whole millionths. The set drops repeats, so two clips that agree to
        // that precision leave it smaller than the table and fail the last check.
        loudness.insert(std::lround(rms(wav.samples) * 1e6));

        if (c.kind == Kind::OneShot) {
            // A limit of 0.01 is about 328 steps of the 16-bit range, close enough to silence that
            // starting or stopping there makes no audible jump.
            EXPECT_LT(std::fabs(wav.samples.front()), 0.01) << "starts with a click";
            EXPECT_LT(std::fabs(wav.samples.back()), 0.01) << "ends with a click";
        } else {
            // Where a loop wraps, the jump is no bigger than an ordinary step.
            const double wrap = std::fabs(wav.samples.front() - wav.samples.back());
            EXPECT_LE(wrap, typicalStepAroundTheWrap(wav.samples)) << "clicks where it loops";
        }
    }
    EXPECT_EQ(loudness.size(), std::size(kClips)) << "two clips look like the same sound";
}

}  // namespace
