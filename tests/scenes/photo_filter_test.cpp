#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "../platform/ui/ui_fixture.h"
#include "platform/data/assets.h"
#include "platform/files/scratch_folder.h"
#include "platform/scratch/filter_worker.h"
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

// The window's way: the copies are made on the filter worker, held back here
// so that a look can be caught in flight or half made.
struct LookInBackgroundTest : SnapChatFilterTest {
    LookInBackgroundTest() {
        worker.setInBackground(true);
        worker.hold(true);
        original = image->sprite;
        eyes = &addLayer("Eyes", {0.2f, 0.4f, 1, 1});
        closed = &addLayer("EyesClosed", {1, 0.8f, 0.6f, 1});
        closed->gameObject().setActive(false);  // the blink's other half
    }
    ~LookInBackgroundTest() override {
        worker.hold(false);
        worker.waitUntilIdle();
        worker.setInBackground(false);
    }
    engine::Image& addLayer(const std::string& name, glm::vec4 colour) {
        auto& layer = rect(name, {400, 200}, {}, portrait).addComponent<engine::Image>();
        layer.sprite = engine::Assets::instance().sprite("photo/lips_paint.svg");
        layer.color = colour;
        return layer;
    }
    GameObject& addLook(const std::string& look) {
        GameObject& o = rect(look + "Overlay", {10, 10});
        o.setActive(false);
        auto& filter = o.addComponent<game::SnapChatFilter>();
        filter.Picture = portrait;
        filter.Look = look;
        return o;
    }
    // Lets `orders` copies be made and shows the frame after.
    void make(int orders) {
        worker.letThrough(orders);
        worker.waitUntilIdle();
        frames(1);
    }
    static bool shows(const engine::Image& layer, const std::string& look) {
        return layer.sprite && layer.sprite->name.starts_with("filtered/" + look + "|");
    }
    engine::FilterWorker& worker = engine::FilterWorker::instance();
    engine::Sprite original;
    engine::Image* eyes = nullptr;
    engine::Image* closed = nullptr;
};

TEST_F(LookInBackgroundTest, LookSwitchesWholeOnceTheLayersOnScreenAreReady) {
    overlay->setActive(true);
    frames(2);
    EXPECT_EQ(image->sprite, original);  // the tap's frame goes on with the portrait as it was
    EXPECT_EQ(image->color, glm::vec4(1, 0.5f, 0.5f, 0.8f));

    make(1);  // the lips only: no half-filtered portrait
    EXPECT_EQ(image->sprite, original);
    EXPECT_EQ(eyes->sprite, original);

    make(1);  // every layer on screen: all switch in one frame
    EXPECT_TRUE(shows(*image, "Mono"));
    EXPECT_EQ(image->color, glm::vec4(1, 1, 1, 0.8f));
    EXPECT_TRUE(shows(*eyes, "Mono"));
    EXPECT_EQ(closed->sprite, original);  // hidden, still being made

    make(1);
    EXPECT_TRUE(shows(*closed, "Mono"));
    EXPECT_FALSE(overlay->getComponent<game::SnapChatFilter>()->updatesEveryFrame());
}

TEST_F(LookInBackgroundTest, LookSwitchedOffInFlightNeverShows) {
    overlay->setActive(true);
    make(1);
    overlay->setActive(false);
    make(2);
    frames(2);
    for (const engine::Image* layer : {image, eyes, closed}) EXPECT_EQ(layer->sprite, original);
    EXPECT_EQ(image->color, glm::vec4(1, 0.5f, 0.5f, 0.8f));
}

// From one look to another: the first stays on until the second is ready,
// and nothing of either is left behind.
TEST_F(LookInBackgroundTest, AnotherLookReplacesTheOneShownWhenItIsReady) {
    GameObject& sepia = addLook("Sepia");
    GameObject& rose = addLook("Rose");
    overlay->setActive(true);
    make(3);
    ASSERT_TRUE(shows(*image, "Mono"));

    overlay->setActive(false);  // the player taps Sepia, then Rose before it is made
    sepia.setActive(true);
    frames(1);
    EXPECT_TRUE(shows(*image, "Mono"));
    sepia.setActive(false);
    rose.setActive(true);
    make(3);
    frames(2);
    EXPECT_TRUE(shows(*image, "Rose"));
    EXPECT_TRUE(shows(*eyes, "Rose"));
    EXPECT_EQ(image->color, glm::vec4(1, 1, 1, 0.8f));

    rose.setActive(false);
    EXPECT_EQ(image->sprite, original);
    EXPECT_EQ(image->color, glm::vec4(1, 0.5f, 0.5f, 0.8f));
}

// The worker owns what it reads: a portrait, its look and the sprites can
// all go while their copies are being made.
TEST_F(LookInBackgroundTest, CopiesOutlivingThePortraitAreDropped) {
    auto own = std::make_shared<engine::SpriteData>(*original);  // nobody else holds it
    const std::weak_ptr<const engine::SpriteData> art = own;
    for (engine::Image* layer : {image, eyes, closed}) layer->sprite = own;
    own.reset();
    overlay->setActive(true);
    worker.letThrough(1);
    worker.waitUntilIdle();  // one copy made, not taken yet
    GameObject::destroy(overlay);
    GameObject::destroy(portrait);
    frames(1);
    worker.hold(false);
    worker.waitUntilIdle();
    frames(1);
    EXPECT_TRUE(art.expired());
    // Nothing shows the copy made: its file went with it.
    EXPECT_TRUE(std::filesystem::is_empty(scratch->path()));
}

}  // namespace
