#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "photo_fixture.h"
#include "platform/render/art_ahead.h"
#include "platform/render/screen_capture.h"
#include "platform/tween/designer_tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/permissions.h"
#include "scenes/take_screenshot.h"
#include "shell/stored_keys.h"

using engine::LocalDateTime;
using game::TakeScreenshot;

namespace {

// ---- The picture's file name --------------------------------------------------

struct NameCase {
    std::string prefix;
    LocalDateTime at;
    std::string expected;
};

struct ScreenshotNameTest : ::testing::TestWithParam<NameCase> {};

TEST_P(ScreenshotNameTest, NameIsThePrefixAndTheLocalTime) {
    const NameCase c = GetParam();
    EXPECT_EQ(TakeScreenshot::FileNameFor(c.prefix, c.at), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, ScreenshotNameTest,
    ::testing::Values(NameCase{"Look", {2024, 3, 9, 17, 5, 42}, "Look2024-03-09_17-05-42.png"},
                      NameCase{"Look", {2025, 12, 31, 0, 0, 0}, "Look2025-12-31_00-00-00.png"},
                      NameCase{"", {999, 1, 2, 23, 59, 9}, "0999-01-02_23-59-09.png"}));

// ---- The capture ----------------------------------------------------------------------

// A level (red backdrop, green buttons) inside a shell whose blue coin
// counter sits beside it, and the shared flash with its fading tween (the
// scenes' tween also switches the flash off when it ends).
struct ScreenshotTest : test::PhotoFixture {
    ScreenshotTest() {
        level = &rect("Level", {1080, 1920});
        GameObject& backdrop = rect("Backdrop", {1080, 1920}, {}, level);
        backdrop.addComponent<engine::Image>().color = {1, 0, 0, 1};
        ui = &rect("Ui", {400, 400}, {}, level);
        ui->addComponent<engine::Image>().color = {0, 1, 0, 1};
        counter = &rect("Coins", {200, 200}, {400, 800});
        counter->addComponent<engine::Image>().color = {0, 0, 1, 1};
        flash = &rect("Blink", {1080, 1920});
        flash->addComponent<engine::Image>().color = {1, 1, 1, 1};
        auto& fade = flash->addComponent<engine::DesignerTween>();
        fade.id = "In";
        fade.kind = engine::DesignerTweenKind::Fade;
        fade.useFrom = true;
        fade.from = glm::vec4(1.0f);
        fade.to = glm::vec4(0.0f);
        fade.duration = 0.45f;
        fade.autoplay = false;
        flash->setActive(false);
        shot = &level->addComponent<TakeScreenshot>();
        shot->Ui = ui;
        shot->blink = flash;
        shot->GameName = "Atelier";
        shot->ScreenShotName = "Look";
        frames(1);
    }
    std::filesystem::path saved() const {
        return root / "gallery" / "Atelier" / "Look2024-03-09_17-05-42.png";
    }
    engine::GameObject* note() { return scene().find("Canvas/Level/PhotoNote"); }

    GameObject* level = nullptr;
    GameObject* ui = nullptr;
    GameObject* counter = nullptr;
    GameObject* flash = nullptr;
    TakeScreenshot* shot = nullptr;
};

// The red backdrop where the green buttons stood and the camera's own
// background where the shell's counter stood: the photo holds the level only.
TEST_F(ScreenshotTest, SavedPictureHoldsTheLevelWithoutInterfaceOrShell) {
    shot->TakeAShot();
    EXPECT_FALSE(ui->activeSelf());
    frames(2);
    ASSERT_TRUE(std::filesystem::exists(saved()));
    SDL_Surface* raw = IMG_Load(saved().string().c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
    EXPECT_EQ(picture->w, engine::Screen::width());
    EXPECT_EQ(picture->h, engine::Screen::height());
    auto pixel = [&](glm::vec2 at) {
        const int x = static_cast<int>(at.x), y = picture->h - 1 - static_cast<int>(at.y);
        const auto* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 3;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(pixel(screenPoint(*ui)), glm::ivec3(255, 0, 0));
    EXPECT_EQ(pixel({5, 5}), glm::ivec3(255, 0, 0));
    EXPECT_NE(pixel(screenPoint(*counter)), glm::ivec3(0, 0, 255));
    SDL_FreeSurface(picture);
    // Frames after the photo show the whole screen again.
    EXPECT_EQ(engine::ScreenCapture::instance().readScreen().at(
                  static_cast<int>(screenPoint(*counter).x),
                  engine::Screen::height() - 1 - static_cast<int>(screenPoint(*counter).y))[2],
              255);
}

// A picture set to the portrait's frame crops the photo to it and its border.
TEST_F(ScreenshotTest, PhotoIsCroppedToThePictureAndItsFrame) {
    GameObject& frame = rect("Frame", {540, 900}, {0, 100}, level);
    rect("Border", {600, 960}, {}, &frame).addComponent<engine::Image>().color = {1, 1, 0, 1};
    shot->Picture = &frame;
    frames(1);
    shot->TakeAShot();
    frames(2);
    SDL_Surface* picture = IMG_Load(saved().string().c_str());
    ASSERT_NE(picture, nullptr);
    const float scale = static_cast<float>(engine::Screen::height()) / 1920.0f;
    EXPECT_NEAR(picture->w, 600 * scale, 1.5);
    EXPECT_NEAR(picture->h, 960 * scale, 1.5);
    SDL_FreeSurface(picture);
}

// The flash shows at full strength as the interface comes back, fades out by
// its tween and switches itself off; the note follows once the file is saved.
TEST_F(ScreenshotTest, FlashFadesOutAndTheSavedNoteFollows) {
    shot->TakeAShot();
    frames(1);
    EXPECT_TRUE(ui->activeSelf());
    ASSERT_TRUE(flash->activeSelf());
    EXPECT_GT(flash->getComponent<engine::Image>()->color.a, 0.9f);
    EXPECT_EQ(note(), nullptr);
    frames(1);
    ASSERT_NE(note(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(saved()));
    EXPECT_EQ(note()->transform().find("Label")->gameObject().getComponent<engine::Text>()->text,
              TakeScreenshot::kSavedNote);
    EXPECT_EQ(engine.log().lines().back(), "Look2024-03-09_17-05-42.png");
    frames(40);
    EXPECT_LT(flash->getComponent<engine::Image>()->color.a, 0.01f);
    frames(80);
    EXPECT_EQ(note(), nullptr);
}

// The note waits hidden from the moment the view shows, its art asked for
// ahead of use, and that very object is the note the saved photo shows.
TEST_F(ScreenshotTest, TheSavedNoteIsLaidOutAheadAsTheViewShows) {
    engine::GameObject* next = scene().find("Canvas/Level/NextPhotoNote");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->activeSelf());
    const std::vector<engine::GameObject*> wanted = engine::ArtAhead::instance().wanted();
    EXPECT_NE(std::find(wanted.begin(), wanted.end(), next), wanted.end());
    shot->TakeAShot();
    frames(2);
    EXPECT_EQ(note(), next);
    EXPECT_TRUE(next->activeInHierarchy());
}

// Going on to the next view right after the photo takes the note with it,
// and coming back to the view does not bring the old note back.
TEST_F(ScreenshotTest, SavedNoteEndsWhenItsViewIsLeft) {
    shot->TakeAShot();
    frames(2);
    ASSERT_NE(note(), nullptr);
    level->setActive(false);
    frames(1);
    EXPECT_EQ(note(), nullptr);
    level->setActive(true);
    frames(1);
    EXPECT_EQ(note(), nullptr);
}

TEST_F(ScreenshotTest, StoresThePrefixUnderImageName) {
    shot->TakeAShot();
    frames(3);
    EXPECT_EQ(game::keys::ImageName.read(), "Look");
}

TEST_F(ScreenshotTest, RefusedPermissionSavesNothingAndSaysSo) {
    permissions.setPolicy(engine::PermissionService::Policy::Refuse);
    shot->TakeAShot();
    frames(3);
    EXPECT_FALSE(std::filesystem::exists(saved()));
    EXPECT_TRUE(engine.log().contains("no permission to write to storage"));
    EXPECT_TRUE(ui->activeSelf());
    EXPECT_EQ(game::keys::ImageName.read(), "Look");
    ASSERT_NE(note(), nullptr);
    EXPECT_EQ(note()->transform().find("Label")->gameObject().getComponent<engine::Text>()->text,
              TakeScreenshot::kFailedNote);
}

TEST_F(ScreenshotTest, TwoPressesMakeTwoCapturesOfTheSameName) {
    shot->TakeAShot();
    shot->TakeAShot();
    frames(60);
    EXPECT_TRUE(std::filesystem::exists(saved()));
    EXPECT_LT(flash->getComponent<engine::Image>()->color.a, 0.01f);
    EXPECT_TRUE(ui->activeSelf());
}

// A kill at every frame of a save, and at moments inside the frame that
// hands the picture to the writer, leaves the album with no new picture or a
// whole one (never a truncated file the gallery would list).
TEST_F(ScreenshotTest, KillDuringASaveLeavesNoPictureOrAWholeOne) {
    const std::filesystem::path album = root / "gallery" / "Atelier";
    int whole = 0, none = 0;
    for (int frame = 0; frame <= 2; ++frame) {
        for (int micros : {0, 200, 500, 1000, 2000, 5000, 10000}) {
            std::filesystem::remove_all(album);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                shot->TakeAShot();
                frames(frame);
                usleep(static_cast<useconds_t>(micros));
                raise(SIGKILL);
            }
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));
            const auto pictures = gallery.picturesIn("Atelier");
            ASSERT_LE(pictures.size(), 1u);
            if (pictures.empty()) {
                ++none;
                continue;
            }
            ++whole;
            SDL_Surface* picture = IMG_Load(pictures[0].c_str());
            ASSERT_NE(picture, nullptr) << "frame " << frame << ", " << micros << " us";
            EXPECT_EQ(picture->h, engine::Screen::height());
            SDL_FreeSurface(picture);
        }
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(none, 0);
}

// ---- Permissions ------------------------------------------------------------------------

TEST_F(ScreenshotTest, PermissionIsRequestedEachTimeTheObjectIsEnabled) {
    GameObject& asker = GameObject::create(scene(), "Asker");
    asker.addComponent<game::Permissions>();
    asker.setActive(false);
    asker.setActive(true);
    EXPECT_EQ(permissions.requests(game::Permissions::kWriteStorage), 2);
    EXPECT_TRUE(permissions.HasUserAuthorizedPermission(game::Permissions::kWriteStorage));
}

}  // namespace
