#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "photo_fixture.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/image.h"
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

struct ScreenshotTest : test::PhotoFixture {
    ScreenshotTest() {
        GameObject& backdrop = rect("Backdrop", {1080, 1920});
        backdrop.addComponent<engine::Image>().color = {1, 0, 0, 1};
        ui = &rect("Ui", {400, 400});
        ui->addComponent<engine::Image>().color = {0, 1, 0, 1};
        flash = &rect("Blink", {1080, 1920});
        flash->addComponent<engine::Image>().color = {1, 1, 1, 1};
        flash->setActive(false);
        shot = &GameObject::create(scene(), "Photo").addComponent<TakeScreenshot>();
        shot->Ui = ui;
        shot->blink = flash;
        shot->GameName = "Atelier";
        shot->ScreenShotName = "Look";
        frames(1);
    }
    std::filesystem::path saved() const {
        return root / "gallery" / "Atelier" / "Look2024-03-09_17-05-42.png";
    }

    GameObject* ui = nullptr;
    GameObject* flash = nullptr;
    TakeScreenshot* shot = nullptr;
};

// The red backdrop where the green interface stood: the capture saw the
// scene without it, and before the flash.
TEST_F(ScreenshotTest, SavedPictureShowsTheSceneWithoutTheInterface) {
    shot->TakeAShot();
    EXPECT_FALSE(ui->activeSelf());
    frames(1);
    ASSERT_TRUE(std::filesystem::exists(saved()));
    SDL_Surface* raw = IMG_Load(saved().string().c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
    EXPECT_EQ(picture->w, engine::Screen::width());
    EXPECT_EQ(picture->h, engine::Screen::height());
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 3;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(pixel(picture->w / 2, picture->h / 2), glm::ivec3(255, 0, 0));
    EXPECT_EQ(pixel(5, 5), glm::ivec3(255, 0, 0));
    SDL_FreeSurface(picture);
}

TEST_F(ScreenshotTest, InterfaceComesBackThenTheFlashShowsForOneFrame) {
    shot->TakeAShot();
    frames(1);
    EXPECT_TRUE(ui->activeSelf());
    EXPECT_FALSE(flash->activeSelf());
    frames(1);
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_NE(engine.log().lines().back(), "Look2024-03-09_17-05-42.png");
    frames(1);
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_EQ(engine.log().lines().back(), "Look2024-03-09_17-05-42.png");
}

TEST_F(ScreenshotTest, StoresThePrefixUnderImageName) {
    shot->TakeAShot();
    frames(3);
    EXPECT_EQ(game::keys::ImageName.read(), "Look");
}

TEST_F(ScreenshotTest, RefusedPermissionSavesNothingAndGoesOn) {
    permissions.setPolicy(engine::PermissionService::Policy::Refuse);
    shot->TakeAShot();
    frames(3);
    EXPECT_FALSE(std::filesystem::exists(saved()));
    EXPECT_TRUE(engine.log().contains("no permission to write to storage"));
    EXPECT_TRUE(ui->activeSelf());
    EXPECT_EQ(game::keys::ImageName.read(), "Look");
}

TEST_F(ScreenshotTest, TwoPressesMakeTwoCapturesOfTheSameName) {
    shot->TakeAShot();
    shot->TakeAShot();
    frames(3);
    EXPECT_TRUE(std::filesystem::exists(saved()));
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_TRUE(ui->activeSelf());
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
