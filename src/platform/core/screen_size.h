#pragma once

#include <algorithm>

namespace engine {

// The size in pixels of the picture an engine draws (the window's 9:16 frame
// or the headless surface). Each engine keeps its own, so two engines of
// different sizes can run in one process.
class ScreenSize {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    ScreenSize() = default;
    ScreenSize(int w, int h) { set(w, h); }

    int width() const { return width_; }
    int height() const { return height_; }
    // Sizes below one pixel are raised to one, so nothing divides by zero.
    void set(int w, int h) {
        width_ = std::max(w, 1);
        height_ = std::max(h, 1);
    }

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace engine
