#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "../platform/ui/ui_fixture.h"
#include "platform/data/assets.h"
#include "platform/files/scratch_folder.h"
#include "platform/scratch/picture_filter.h"
#include "platform/ui/image.h"
#include "scenes/snap_chat_filter.h"

using engine::ColorMatrix;

namespace {

struct LookCase {
    const char* look;
    glm::vec4 in;
    glm::vec4 out;
};

struct FilterLookTest : ::testing::TestWithParam<LookCase> {};

TEST_P(FilterLookTest, EachLookMapsColoursAsAPhotoFilter) {
    const LookCase c = GetParam();
    ColorMatrix m;
    ASSERT_TRUE(ColorMatrix::preset(c.look, m));
    const glm::vec4 got = m.apply(c.in);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.out[i], 0.01f) << c.look << " channel " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Looks, FilterLookTest,
    ::testing::Values(LookCase{"Mono", {1, 0, 0, 1}, {0.299f, 0.299f, 0.299f, 1}},
                      LookCase{"Mono", {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}},
                      LookCase{"Sepia", {0.5f, 0.5f, 0.5f, 1}, {0.676f, 0.6015f, 0.4685f, 1}},
                      LookCase{
                          "Vivid", {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}},  // greys stay
                      LookCase{"Warm", {0.5f, 0.5f, 0.5f, 1}, {0.60f, 0.52f, 0.425f, 1}},
                      LookCase{"Cool", {0.5f, 0.5f, 0.5f, 1}, {0.425f, 0.52f, 0.61f, 1}},
                      LookCase{"Rose", {0, 0, 0, 1}, {0.06f, 0, 0.04f, 1}}));

TEST(FilterLookTest, UnknownLookIsRefused) {
    ColorMatrix m;
    EXPECT_FALSE(ColorMatrix::preset("Glitter", m));
}

struct SnapChatFilterTest : test::UiFixture {
    SnapChatFilterTest() {
        data = std::filesystem::temp_directory_path() /
               ("atelier-filter-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        scratch = std::make_unique<engine::ScratchFolder>(data);
        portrait = &rect("Portrait", {400, 200});
        lips = &rect("Lips", {400, 200}, {}, portrait);
        image = &lips->addComponent<engine::Image>();
        image->sprite = engine::Assets::instance().sprite("photo/lips_paint.svg");
        image->color = {1, 0.5f, 0.5f, 0.8f};
        overlay = &rect("MonoOverlay", {10, 10});
        overlay->setActive(false);
        auto& filter = overlay->addComponent<game::SnapChatFilter>();
        filter.Picture = portrait;
        filter.Look = "Mono";
    }
    GameObject* portrait = nullptr;
    GameObject* lips = nullptr;
    engine::Image* image = nullptr;
    GameObject* overlay = nullptr;
    std::filesystem::path data;
    std::unique_ptr<engine::ScratchFolder> scratch;
    ~SnapChatFilterTest() override {
        scratch.reset();
        std::filesystem::remove_all(data);
    }
};

TEST_F(SnapChatFilterTest, LookAppliesWhileItsOverlayIsShownAndLeavesAfter) {
    const engine::Sprite original = image->sprite;
    overlay->setActive(true);
    ASSERT_NE(image->sprite, original);
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->color, glm::vec4(1, 1, 1, 0.8f));

    // The filtered copy is grey where the lips are painted.
    SDL_Surface* raw = IMG_Load(image->sprite->file.string().c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* px = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const auto* p =
        static_cast<const uint8_t*>(px->pixels) + (px->h * 3 / 4) * px->pitch + (px->w / 2) * 4;
    EXPECT_GT(p[3], 200);
    EXPECT_NEAR(p[0], p[1], 2);
    EXPECT_NEAR(p[1], p[2], 2);
    SDL_FreeSurface(px);

    // The copy is private to this run and goes once the look is switched off.
    const std::filesystem::path copy = image->sprite->file;
    EXPECT_EQ(copy.parent_path(), scratch->path());
    EXPECT_EQ(std::filesystem::status(copy).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    overlay->setActive(false);
    EXPECT_EQ(image->sprite, original);
    EXPECT_EQ(image->color, glm::vec4(1, 0.5f, 0.5f, 0.8f));
    EXPECT_FALSE(std::filesystem::exists(copy));
}

}  // namespace
