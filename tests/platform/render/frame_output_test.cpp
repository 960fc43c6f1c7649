/*
 * Runs app::FrameOutput headless and with a window, and checks the picture, the saved PNG files
 * and the screen size each engine reports. A test builds an output, checks ready(), lets frames()
 * run the engine so that the output draws, and reads the result back through the ScreenCapture
 * singleton. The window test compares that with the picture drawn by the fixture's own headless
 * surface.
 */
#include "app/frame_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/screen_capture.h"
#include "render_fixture.h"

namespace {

struct FrameOutputTest : test::RenderFixture {
    // One folder per test and process: ctest runs the tests side by side.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("atelier-frame-output-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    FrameOutputTest() { std::filesystem::create_directories(dir); }
    // Runs after a failed ASSERT as well, since that only leaves the test body, so no folder is
    // left behind.
    ~FrameOutputTest() override { std::filesystem::remove_all(dir); }

    // Compares bytes 1 to 3 of the file, which spell PNG in that format's signature. The buffer
    // starts as zeros, so a missing or empty file gives false.
    static bool isPng(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        char sig[8] = {};
        in.read(sig, 8);
        return std::string(sig + 1, 3) == "PNG";
    }
};

TEST_F(FrameOutputTest, HeadlessDrawsInTheRenderStepAndWritesPngs) {
    // As large as the reference canvas, so it fills the screen and any pixel can be probed.
    box("Backdrop", {1080, 1920}, test::kBlue);
    app::FrameOutput output(true, 540, 960);
    ASSERT_TRUE(output.ready()) << output.error();
    EXPECT_TRUE(output.pollEvents());
    frames(1);
    const engine::RgbImage shot = engine::ScreenCapture::instance().readScreen();
    ASSERT_EQ(shot.width, 540);
    EXPECT_EQ(Rgb(shot.at(5, 5)[0], shot.at(5, 5)[1], shot.at(5, 5)[2]), rgb(test::kBlue));
    int served = 0;
    // The request waits for the end of the next frame. The callback adds 1 only for a picture 540
    // wide, so a count of 1 checks both the size and that it was served once.
    engine::ScreenCapture::instance().requestAtEndOfFrame(
        [&](const engine::RgbImage& image) { served += image.width == 540; });
    frames(1);
    EXPECT_EQ(served, 1);
    output.present();
    EXPECT_TRUE(output.savePng(dir / "frame.png"));
    EXPECT_TRUE(isPng(dir / "frame.png"));
    // Saving does not create missing folders: it reports failure.
    EXPECT_FALSE(output.savePng(dir / "no" / "such" / "folder.png"));
}

// Two engines in one process each keep the size of the picture drawn for
// them; the canvases of whichever engine runs scale to its own.
TEST_F(FrameOutputTest, EachEngineKeepsItsOwnScreenSize) {
    app::FrameOutput small(true, 540, 960);
    ASSERT_TRUE(small.ready()) << small.error();
    {
        engine::EngineOptions options = EngineFixture::options();
        // Twice the size of the output made below, so the change to 1080 x 1920 can be told from
        // the starting size.
        options.screen = {2160, 3840};
        engine::Engine other(options);
        EXPECT_EQ(engine::Screen::height(), 3840) << "a new engine starts at its options' size";
        app::FrameOutput large(true, 1080, 1920);
        ASSERT_TRUE(large.ready()) << large.error();
        large.attach(other);
        EXPECT_EQ(other.screen().width(), 1080);
        EXPECT_EQ(other.screen().height(), 1920);
        // World height 5 is the top edge at the middle of the width: (540, 1920) on this screen,
        // and (270, 960) on the first engine's screen once this block has ended.
        EXPECT_EQ(engine::Screen::worldToScreen({0, 5, 0}), glm::vec2(540, 1920));
        EXPECT_EQ(engine.screen().width(), 540) << "the first engine keeps its size";
        EXPECT_EQ(engine.screen().height(), 960);
    }
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::worldToScreen({0, 5, 0}), glm::vec2(270, 960));
}

// The dummy video driver gives a real window with SDL's software renderer.
TEST_F(FrameOutputTest, WindowFrameIsTheSameAsTheHeadlessOne) {
    box("Card", {400, 400}, test::kRed, {100, 200});
    draw();
    // A copy, taken before the window output exists, to compare with later.
    const engine::RgbImage headless = picture;
    app::FrameOutput window(false, 540, 960);
    // Skips where no window can be opened, as that says nothing about the drawing.
    if (!window.ready()) GTEST_SKIP() << "no window: " << window.error();
    ASSERT_EQ(window.frameSize(), glm::ivec2(540, 960));
    EXPECT_TRUE(window.pollEvents());
    frames(1);
    const engine::RgbImage shot = engine::ScreenCapture::instance().readScreen();
    ASSERT_EQ(shot.width, headless.width);
    ASSERT_EQ(shot.height, headless.height);
    // Exact equality, with no tolerance: both ways of drawing must agree on every byte.
    EXPECT_EQ(shot.pixels, headless.pixels);
    window.present();
}

}  // namespace
