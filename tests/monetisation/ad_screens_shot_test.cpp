// Headless pictures of what the player sees of the ads: the consent message,
// the paced interstitial's loading overlay and a full-screen ad. The files
// land in the temporary folder for a person to look at.
#include "ads_fixture.h"
#include "platform/render/headless_surface.h"
#include "platform/ui/canvas.h"

namespace {

struct AdScreensShotTest : test::AdsFixture, ::testing::Test {
    engine::HeadlessSurface surface{{engine::Screen::width(), engine::Screen::height()}};
    std::filesystem::path shots = std::filesystem::temp_directory_path() / "atelier-ad-shots";

    // Draws the frame, saves it and answers the colour at the screen centre.
    glm::ivec3 shoot(const std::string& name) {
        surface.draw(engine.scenes());
        const engine::RgbImage picture = surface.readPixels();
        std::filesystem::create_directories(shots);
        std::string error;
        EXPECT_TRUE(picture.savePng(shots / (name + ".png"), &error)) << error;
        const uint8_t* p = picture.at(picture.width / 2, picture.height / 2);
        return {p[0], p[1], p[2]};
    }
    static bool near(glm::ivec3 a, glm::ivec3 b) {
        const glm::ivec3 d = glm::abs(a - b);
        return d.x < 12 && d.y < 12 && d.z < 12;
    }
};

TEST_F(AdScreensShotTest, ConsentFormInterstitialOverlayAndFullScreenAdAreDrawn) {
    ASSERT_TRUE(surface.ready()) << surface.error();
    configure("fill", "required");
    start();
    seconds(1);
    ASSERT_TRUE(services->consent().formShowing());
    const glm::ivec3 form = shoot("consent_form");

    seconds(4);  // consent answered, the next scene open, the ads loaded
    const glm::ivec3 game = shoot("game_behind");
    ads().Show_Ad_Inter(nullptr, false);
    seconds(1);
    const glm::ivec3 overlayShot = shoot("interstitial_overlay");
    seconds(1.2);
    ASSERT_TRUE(showing("Interstitial"));
    const glm::ivec3 ad = shoot("full_screen_ad");

    EXPECT_FALSE(near(form, game));
    EXPECT_FALSE(near(overlayShot, game));
    EXPECT_FALSE(near(ad, game));
    EXPECT_FALSE(near(ad, overlayShot));
}

}  // namespace
