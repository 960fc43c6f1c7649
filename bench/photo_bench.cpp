// What taking a photo costs the frame: the PNG encoded and written on the
// main thread (as the frame once paid) against handing it to the writer
// thread and collecting the answer a frame later.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/render/screen_capture.h"
#include "platform/services/gallery_service.h"
#include "platform/services/permission_service.h"

namespace {

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "atelier-photo-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Soft gradients with round shapes and a little grain, as the game's art
// compresses (a flat picture would flatter the encoder, noise would not).
engine::RgbImage portrait(int width, int height) {
    engine::RgbImage image{width, height, std::vector<uint8_t>(size_t(width) * height * 3)};
    uint32_t grain = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float dx = x - width * 0.5f, dy = y - height * 0.4f;
            const bool face = dx * dx + dy * dy < (width * 0.3f) * (width * 0.3f);
            grain = grain * 1664525u + 1013904223u;
            const int noise = int(grain >> 29);
            uint8_t* p = image.pixels.data() + (size_t(y) * width + x) * 3;
            p[0] = uint8_t(face ? 245 : 200 + 40 * y / height + noise);
            p[1] = uint8_t(face ? 214 : 150 + 60 * y / height + noise);
            p[2] = uint8_t(face ? 190 : 210 - 30 * y / height + noise);
        }
    return image;
}

struct PhotoCorner {
    PhotoCorner() { gallery.setRoot(dir.path()); }
    ScratchDir dir;
    engine::PermissionService permissions;
    engine::GalleryService gallery;
};

void SaveOnTheMainThread(benchmark::State& state) {
    PhotoCorner corner;
    const engine::RgbImage picture = portrait(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) corner.gallery.SaveImageToGallery(picture, "Album", "photo.png");
}
BENCHMARK(SaveOnTheMainThread)
    ->Args({380, 480})
    ->Args({540, 960})
    ->Args({760, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

// Only the main thread's share is timed: the hand-over (the picture is moved,
// not copied) and the frame that collects the answer.
void SaveHandedToTheWriter(benchmark::State& state) {
    PhotoCorner corner;
    const engine::RgbImage picture = portrait(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        engine::RgbImage shot = picture;
        state.ResumeTiming();
        auto saving = corner.gallery.saveInBackground(std::move(shot), "Album", "photo.png");
        state.PauseTiming();
        saving.wait();
        state.ResumeTiming();
        corner.gallery.saveDone(saving);
        corner.gallery.finishSave(saving);
    }
}
// A fixed count: the untimed writing would otherwise run for minutes while
// the benchmark looks for enough timed microseconds.
BENCHMARK(SaveHandedToTheWriter)
    ->Args({380, 480})
    ->Args({540, 960})
    ->Args({760, 960})
    ->Args({1080, 1920})
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
