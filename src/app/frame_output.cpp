#include "app/frame_output.h"

#include <cstdlib>

namespace app {

struct FrameOutput::Impl {
    bool headless = true;
};

FrameOutput::FrameOutput(bool headless, int, int) : impl_(std::make_unique<Impl>()) {
    impl_->headless = headless;
}

FrameOutput::~FrameOutput() = default;

bool FrameOutput::displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool FrameOutput::pollEvents() { return true; }
void FrameOutput::present() {}
bool FrameOutput::savePng(const std::filesystem::path&) { return false; }

}  // namespace app
