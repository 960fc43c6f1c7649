#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "platform/fx/particle_system.h"
#include "platform/render/art_ahead.h"
#include "platform/render/painter.h"
#include "platform/render/screen_capture.h"
#include "platform/render/sprite_cache.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "render_fixture.h"

using engine::Canvas;
using engine::Image;
using test::kBlue;
using test::kRed;
using test::kWhite;

namespace {

// A code-made picture drawn through the painter, as a scratch surface does.
class Swatch : public engine::Component, public engine::IDrawable {
  public:
    engine::PixelBuffer pixels{4, 4, {0, 255, 0, 255}};
    void draw(engine::Painter& painter, const engine::DrawEntry& entry) const override {
        painter.drawPixels(pixels, engine::ScreenQuad::of(transform()), {1, 1, 1, entry.alpha});
    }
};

struct RendererTest : test::RenderFixture {};

TEST_F(RendererTest, ImageIsDrawnExactlyOverItsRectangle) {
    Image& image = box("Square", {200, 100}, kRed, {150, -300});
    draw();
    const GameObject& go = image.gameObject();
    for (glm::vec2 inside : {glm::vec2(0.5f), glm::vec2(0.05f, 0.1f), glm::vec2(0.95f, 0.9f)})
        EXPECT_EQ(across(go, inside), rgb(kRed)) << inside.x << "," << inside.y;
    for (glm::vec2 outside : {glm::vec2(-0.05f, 0.5f), glm::vec2(1.05f, 0.5f),
                              glm::vec2(0.5f, 1.1f), glm::vec2(0.5f, -0.1f)})
        EXPECT_EQ(across(go, outside), background()) << outside.x << "," << outside.y;
    // 200 x 100 canvas pixels are 100 x 50 screen pixels at 540 x 960.
    int covered = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) covered += picture.at(x, y)[0] == 255;
    EXPECT_NEAR(covered, 100 * 50, 100 + 50);
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<glm::vec2> filled;  // points across the rectangle that show
    std::vector<glm::vec2> empty;   // and that do not
};

class FillTest : public test::RenderFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillAmountShowsTheRightPart) {
    const FillCase& c = GetParam();
    Image& image = box("Fill", {400, 400}, kRed);
    image.type = Image::Type::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    draw();
    for (glm::vec2 p : c.filled)
        EXPECT_EQ(across(image.gameObject(), p), rgb(kRed)) << p.x << "," << p.y;
    for (glm::vec2 p : c.empty)
        EXPECT_EQ(across(image.gameObject(), p), background()) << p.x << "," << p.y;
}

using FM = Image::FillMethod;
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(
        FillCase{"HorizontalHalfFromLeft",
                 FM::Horizontal,
                 0,
                 true,
                 0.5f,
                 {{0.05f, 0.5f}, {0.45f, 0.9f}},
                 {{0.55f, 0.5f}, {0.95f, 0.1f}}},
        FillCase{"HorizontalQuarterFromRight",
                 FM::Horizontal,
                 1,
                 true,
                 0.25f,
                 {{0.8f, 0.5f}},
                 {{0.7f, 0.5f}, {0.2f, 0.5f}}},
        FillCase{
            "VerticalHalfFromTop", FM::Vertical, 1, true, 0.5f, {{0.5f, 0.8f}}, {{0.5f, 0.2f}}},
        FillCase{"Radial360QuarterClockwiseFromTop",
                 FM::Radial360,
                 2,
                 true,
                 0.25f,
                 {{0.75f, 0.75f}, {0.55f, 0.95f}},
                 {{0.25f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}},
        FillCase{"Radial360QuarterAnticlockwiseFromBottom",
                 FM::Radial360,
                 0,
                 false,
                 0.25f,
                 {{0.75f, 0.25f}},
                 {{0.25f, 0.25f}, {0.75f, 0.75f}}},
        FillCase{"Radial360ThreeQuartersClockwiseFromTop",
                 FM::Radial360,
                 2,
                 true,
                 0.75f,
                 {{0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}},
                 {{0.25f, 0.75f}}},
        FillCase{"Radial180HalfClockwiseFromBottom",
                 FM::Radial180,
                 0,
                 true,
                 0.5f,
                 {{0.25f, 0.3f}},
                 {{0.75f, 0.3f}}},
        FillCase{"Radial90HalfClockwiseFromBottomLeft",
                 FM::Radial90,
                 0,
                 true,
                 0.5f,
                 {{0.2f, 0.8f}},
                 {{0.8f, 0.2f}}},
        FillCase{"Empty", FM::Horizontal, 0, true, 0.0f, {}, {{0.5f, 0.5f}, {0.05f, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, ChildIsDrawnOverItsParent) {
    Image& parent = box("Parent", {300, 300}, kRed);
    box("Child", {100, 100}, kBlue, {}, &parent.gameObject());
    draw();
    EXPECT_EQ(across(parent.gameObject(), {0.5f, 0.5f}), rgb(kBlue));
    EXPECT_EQ(across(parent.gameObject(), {0.1f, 0.1f}), rgb(kRed));
}

TEST_F(RendererTest, DragLayerIsDrawnOverDefaultWhateverTheHierarchy) {
    // The dragged copy's canvas comes first in the scene but sorts on top.
    GameObject& dragRoot = GameObject::create(scene(), "DragCanvas");
    dragRoot.transform().setSiblingIndex(0);
    Canvas& drag = dragRoot.addComponent<Canvas>();
    drag.sortingLayerName = "Drag";
    box("Dragged", {200, 200}, kBlue, {}, &dragRoot);
    Image& below = box("Below", {200, 200}, kRed);
    canvas.sortingOrder = 10;  // orders only count within a layer
    draw();
    EXPECT_EQ(across(below.gameObject(), {0.5f, 0.5f}), rgb(kBlue));
}

TEST_F(RendererTest, OverridingNestedCanvasSortsByItsOwnOrder) {
    Image& front = box("Front", {200, 200}, kRed);
    GameObject& nested = rect("Nested", {200, 200});
    nested.transform().setSiblingIndex(0);
    Canvas& c = nested.addComponent<Canvas>();
    c.overrideSorting = true;
    c.sortingOrder = 5;
    box("Raised", {200, 200}, kBlue, {}, &nested);
    draw();
    EXPECT_EQ(across(front.gameObject(), {0.5f, 0.5f}), rgb(kBlue));
}

TEST_F(RendererTest, AlphaBlendsOwnAndCanvasGroupAlpha) {
    box("White", {400, 400}, kWhite);
    Image& half = box("Half", {100, 100}, {1, 0, 0, 0.5f}, {-100, 0});
    GameObject& group = rect("Group", {100, 100}, {100, 0});
    group.addComponent<engine::CanvasGroup>().alpha = 0.5f;
    Image& grouped = box("Grouped", {100, 100}, {0, 0, 1, 0.5f}, {}, &group);
    draw();
    EXPECT_TRUE(near(across(half.gameObject(), {0.5f, 0.5f}), {255, 128, 128}));
    // 0.5 of its own times 0.5 of the group: a quarter blue over white.
    EXPECT_TRUE(near(across(grouped.gameObject(), {0.5f, 0.5f}), {191, 191, 255}));
}

TEST_F(RendererTest, TurningAboutYNarrowsAndEdgeOnDrawsNothing) {
    Image& card = box("Card", {200, 200}, kRed);
    card.transform().setLocalEulerAngles({0, 60, 0});
    draw();
    // At 60 degrees the card is half as wide: 100 canvas pixels, 50 on screen.
    const glm::vec2 centre = screenPoint(card.gameObject());
    EXPECT_EQ(at(centre + glm::vec2(20, 0)), rgb(kRed));
    EXPECT_EQ(at(centre + glm::vec2(-20, 0)), rgb(kRed));
    EXPECT_EQ(at(centre + glm::vec2(30, 0)), background());
    EXPECT_EQ(at(centre + glm::vec2(0, 45)), rgb(kRed));

    card.transform().setLocalEulerAngles({0, 90, 0});
    draw();
    for (int dx = -3; dx <= 3; ++dx) EXPECT_EQ(at(centre + glm::vec2(dx, 0)), background());
}

TEST_F(RendererTest, TurningAboutZTurnsAndScaleAndPivotPlaceTheImage) {
    Image& bar = box("Bar", {200, 40}, kRed);
    bar.transform().setLocalEulerAngles({0, 0, 90});
    draw();
    const glm::vec2 centre = screenPoint(bar.gameObject());
    EXPECT_EQ(at(centre + glm::vec2(0, 40)), rgb(kRed));
    EXPECT_EQ(at(centre + glm::vec2(40, 0)), background());

    // Pivot at the lower left and doubled: the picture grows up and right.
    bar.transform().setLocalEulerAngles({0, 0, 0});
    bar.transform().setPivot({0, 0});
    bar.transform().setAnchoredPosition({0, 0});
    bar.transform().setLocalScale({2, 2, 1});
    draw();
    const glm::vec2 origin = engine::Screen::worldToScreen(bar.transform().position());
    EXPECT_EQ(at(origin + glm::vec2(190, 30)), rgb(kRed));  // 400 x 80 canvas = 200 x 40 screen
    EXPECT_EQ(at(origin + glm::vec2(205, 20)), background());
    EXPECT_EQ(at(origin + glm::vec2(-5, 20)), background());
}

TEST_F(RendererTest, MissingSpriteDrawsThePlaceholderAndReportsOnce) {
    Image& image = box("Broken", {200, 200}, kBlue);
    image.sprite = engine::Assets::instance().sprite("nowhere/not_there.svg");
    draw();
    draw();
    int magenta = 0, white = 0;
    for (float x = 0.05f; x < 1.0f; x += 0.1f)
        for (float y = 0.05f; y < 1.0f; y += 0.1f) {
            const Rgb c = across(image.gameObject(), {x, y});
            magenta += c == Rgb(255, 0, 255);
            white += c == Rgb(255, 255, 255);
        }
    EXPECT_GT(magenta, 10);
    EXPECT_GT(white, 10);
    EXPECT_EQ(magenta + white, 100);
    int reports = 0;
    for (const auto& line : engine.log().lines())
        reports += line.find("nowhere/not_there.svg") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(RendererTest, BrokenSvgDrawsThePlaceholder) {
    Image& image = box("Broken", {200, 200}, kBlue);
    image.sprite = svgSprite("broken.svg", "this is not a picture", {100, 100});
    draw();
    const Rgb c = across(image.gameObject(), {0.5f, 0.5f});
    EXPECT_TRUE(c == Rgb(255, 0, 255) || c == Rgb(255, 255, 255));
    EXPECT_TRUE(engine.log().contains("broken.svg"));
}

// Photos are saved as 24-bit pictures without alpha; one shown at another
// size than its own is resampled like any other picture.
TEST_F(RendererTest, PictureWithoutAlphaIsDrawnAtAnotherSize) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("atelier-render-rgb-" + std::to_string(::getpid()) + ".png");
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(rgb, file.c_str()), 0);
    SDL_FreeSurface(rgb);
    auto data = std::make_shared<engine::SpriteData>();
    data->name = "photo.png";
    data->file = file;
    data->nativeSize = {20, 20};
    Image& image = box("Photo", {300, 300}, kWhite);  // 150 x 150 on screen
    image.sprite = data;
    draw();
    EXPECT_TRUE(near(across(image.gameObject(), {0.5f, 0.5f}), {0, 0, 255}));
    EXPECT_FALSE(engine.log().contains("photo.png"));
    // The decoded file is let go once its size is made (only the texture
    // counts), and read again for another size.
    engine::SpriteCache& cache = surface.renderer().sprites();
    EXPECT_EQ(cache.memoryBytes(), size_t(150 * 150 * 4));
    image.transform().setSizeDelta({400, 400});
    draw();
    EXPECT_EQ(cache.textureCount(), 2u);
    EXPECT_EQ(cache.memoryBytes(), size_t((150 * 150 + 200 * 200) * 4));
    EXPECT_TRUE(near(across(image.gameObject(), {0.9f, 0.9f}), {0, 0, 255}));
    std::filesystem::remove(file);
}

TEST_F(RendererTest, SvgSpriteIsDrawnWithItsColoursAndTint) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
        R"(<rect x="0" y="0" width="100" height="50" fill="#00ff00"/>)"
        R"(<rect x="0" y="50" width="100" height="50" fill="#ffffff"/></svg>)";
    Image& image = box("Art", {300, 300}, kWhite);
    image.sprite = svgSprite("halves.svg", svg, {100, 100});
    draw();
    EXPECT_TRUE(
        near(across(image.gameObject(), {0.5f, 0.8f}), {0, 255, 0}));  // top half of the file
    EXPECT_TRUE(near(across(image.gameObject(), {0.5f, 0.2f}), {255, 255, 255}));
    image.color = {1, 0, 0, 1};
    draw();
    EXPECT_TRUE(near(across(image.gameObject(), {0.5f, 0.2f}), {255, 0, 0}));
    EXPECT_TRUE(near(across(image.gameObject(), {0.5f, 0.8f}), {0, 0, 0}));
}

// A flat red SVG square: every pixel it covers is red, so coverage shows
// where and how large the picture was copied.
constexpr const char* kRedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
    R"(<rect width="10" height="10" fill="#ff0000"/></svg>)";

// How many red pixels a frame has, and where their centre is.
struct RedMark {
    int pixels = 0;
    glm::vec2 centre{0};
};
RedMark redMark(const engine::RgbImage& picture) {
    RedMark mark;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y)[0] > 200 && picture.at(x, y)[1] < 50) {
                ++mark.pixels;
                mark.centre += glm::vec2(x, y);
            }
    if (mark.pixels) mark.centre /= float(mark.pixels);
    return mark;
}

int redPixels(const engine::RgbImage& picture) {
    int n = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            n += picture.at(x, y)[0] > 200 && picture.at(x, y)[1] < 50;
    return n;
}

TEST_F(RendererTest, SvgIsMadeAtTheSizeItIsDrawnAndCoversItsRectangle) {
    Image& image = box("Art", {300, 200}, kWhite, {37, 11});  // 150 x 100 on screen
    image.sprite = svgSprite("framed.svg", kRedSquare, {10, 10});
    draw();
    draw();
    engine::SpriteCache& cache = surface.renderer().sprites();
    EXPECT_EQ(cache.textureCount(), 1u);
    const engine::SpriteCache::Drawn drawn = cache.texture(image.sprite, {150, 100});
    EXPECT_TRUE(drawn.exact);
    EXPECT_EQ(drawn.size, glm::ivec2(150, 100));
    EXPECT_NEAR(redPixels(picture), 150 * 100, 150 + 100);
    EXPECT_EQ(across(image.gameObject(), {0.02f, 0.5f}), Rgb(255, 0, 0));
    EXPECT_EQ(across(image.gameObject(), {0.98f, 0.98f}), Rgb(255, 0, 0));
    EXPECT_EQ(across(image.gameObject(), {1.03f, 0.5f}), background());

    image.transform().setLocalScale({1.004f, 1.004f, 1});  // within a pixel: the same texture
    draw();
    EXPECT_EQ(cache.textureCount(), 1u);
}

TEST_F(RendererTest, ZoomingScalesTheNearestSizeUntilTheWorkerMadeTheNewOne) {
    surface.renderer().setDrawsEveryFrame(true);
    Image& image = box("Art", {200, 200}, kWhite);
    image.sprite = svgSprite("zoom.svg", kRedSquare, {10, 10});
    image.transform().setLocalScale({2, 2, 1});
    draw();
    engine::SpriteCache& cache = surface.renderer().sprites();
    const long made = cache.textureMakes();
    // A zoom out in steps: each size shows one frame, shrunk from the one made.
    for (float scale = 1.9f; scale > 1.0f; scale -= 0.1f) {
        image.transform().setLocalScale({scale, scale, 1});
        draw();
        EXPECT_NEAR(redPixels(picture), 100 * scale * 100 * scale, 200 * scale) << scale;
    }
    EXPECT_EQ(cache.textureMakes(), made);
    EXPECT_EQ(cache.worker().submitted(), 0);
    // The zoom ends at 1x: once it holds, the worker makes the 100 x 100
    // copy, and the scaled one shows until it is ready.
    image.transform().setLocalScale({1, 1, 1});
    cache.worker().hold(true);
    for (int i = 0; i <= engine::SpriteCache::kSettleFrames + 2; ++i) draw();
    EXPECT_EQ(cache.worker().submitted(), 1);
    EXPECT_EQ(cache.textureMakes(), made);
    EXPECT_NEAR(redPixels(picture), 100 * 100, 200);
    cache.worker().hold(false);
    cache.worker().waitUntilIdle();
    draw();
    EXPECT_EQ(cache.textureMakes(), made + 1);
    EXPECT_TRUE(cache.texture(image.sprite, {100, 100}).exact);
    EXPECT_NEAR(redPixels(picture), 100 * 100, 200);
    // Growing far past every size made would blur: the worker is asked at once.
    image.transform().setLocalScale({4, 4, 1});
    draw();
    EXPECT_EQ(cache.worker().submitted(), 2);
}

// Two pictures of one sprite grow together, past what scaling may stretch:
// the worker makes their new size once, however many frames ask for it
// meanwhile, and the frame it gives is the one a renderer making that size
// itself draws.
TEST_F(RendererTest, WorkerMakesANewSizeOnceAndTheSamePicture) {
    surface.renderer().setDrawsEveryFrame(true);
    engine::SpriteCache& cache = surface.renderer().sprites();
    std::vector<Image*> twins;
    for (const float x : {-130.0f, 130.0f}) {
        Image& image = box("Lips", {240, 140}, kWhite, {x, 0});
        image.sprite = engine::Assets::instance().sprite("photo/lips_paint.svg");
        twins.push_back(&image);
    }
    draw();
    EXPECT_EQ(cache.textureMakes(), 1);
    cache.worker().hold(true);
    for (Image* image : twins) image->transform().setLocalScale({1.6f, 1.6f, 1});
    for (int i = 0; i < 3 * engine::SpriteCache::kSettleFrames; ++i) draw();
    cache.worker().hold(false);
    cache.worker().waitUntilIdle();
    draw();
    EXPECT_EQ(cache.worker().submitted(), 1);
    EXPECT_EQ(cache.textureMakes(), 2);
    EXPECT_TRUE(cache.texture(twins[0]->sprite, {192, 112}).exact);

    engine::HeadlessSurface onDemand({picture.width, picture.height});
    onDemand.draw(engine.scenes());
    const engine::RgbImage made = onDemand.readPixels();
    ASSERT_EQ(made.pixels.size(), picture.pixels.size());
    EXPECT_TRUE(made.pixels == picture.pixels);
}

TEST_F(RendererTest, RendererDrawingOnDemandMakesEachSizeAsDrawn) {
    Image& image = box("Art", {200, 200}, kWhite);
    image.sprite = svgSprite("shot.svg", kRedSquare, {10, 10});
    draw();
    image.transform().setLocalScale({1.3f, 1.3f, 1});
    draw();  // one screenshot at the new size: no frames for it to hold
    EXPECT_TRUE(surface.renderer().sprites().texture(image.sprite, {130, 130}).exact);
    EXPECT_EQ(surface.renderer().sprites().textureMakes(), 2);
}

TEST_F(RendererTest, SpriteCacheKeepsToItsBudgetDroppingTheLeastRecentlyDrawn) {
    engine::SpriteCache& cache = surface.renderer().sprites();
    const size_t one = 100 * 100 * 4;  // a 200-canvas-pixel square on screen
    cache.setMemoryBudget(2 * one);
    std::vector<Image*> images;
    for (int i = 0; i < 3; ++i) {
        Image& image = box("Art" + std::to_string(i), {200, 200}, kWhite, {-300.0f + i * 300, 0});
        image.sprite = svgSprite("lru" + std::to_string(i) + ".svg", kRedSquare, {10, 10});
        images.push_back(&image);
    }
    // All three in one frame: the frame draws them all, over budget as it must.
    draw();
    EXPECT_EQ(redPixels(picture) / (100 * 100), 3);
    // Then one at a time: the ones not drawn go, the one drawn stays.
    for (Image* image : images) image->gameObject().setActive(false);
    images[2]->gameObject().setActive(true);
    draw();
    images[0]->gameObject().setActive(true);
    draw();
    EXPECT_LE(cache.memoryBytes(), 2 * one);
    EXPECT_EQ(cache.textureCount(), 2u);
    const long made = cache.textureMakes();
    cache.texture(images[0]->sprite, {100, 100});
    cache.texture(images[2]->sprite, {100, 100});
    EXPECT_EQ(cache.textureMakes(), made);  // both still there
}

TEST_F(RendererTest, WindowRendererMakesHiddenPicturesBeforeTheyShow) {
    surface.renderer().setDrawsEveryFrame(true);
    Image& shown = box("Shown", {200, 200}, kWhite, {-200, 0});
    shown.sprite = svgSprite("shown.svg", kRedSquare, {10, 10});
    Image& later = box("Later", {300, 300}, kWhite, {200, 0});
    later.sprite = svgSprite("later.svg", kRedSquare, {10, 10});
    later.gameObject().setActive(false);
    draw();
    engine::SpriteCache& cache = surface.renderer().sprites();
    // The window's first frame, which the player waits for, makes only what
    // it shows; the worker makes the hidden picture from the next one on.
    EXPECT_EQ(cache.textureCount(), 1u);
    draw();
    EXPECT_EQ(cache.worker().submitted(), 1);
    cache.worker().waitUntilIdle();
    draw();
    EXPECT_EQ(cache.textureCount(), 2u);
    const long made = cache.textureMakes();
    later.gameObject().setActive(true);
    draw();
    EXPECT_EQ(cache.textureMakes(), made);
    EXPECT_EQ(across(later.gameObject(), {0.5f, 0.5f}), Rgb(255, 0, 0));
}

// A loading scene's hidden art does not all fit: what one switch would show
// (the phase a level opens with) is made before what needs two (a level that
// may not open, listed first), and art not drawn since before the scene came
// makes room for it.
TEST_F(RendererTest, LoadingMakesTheHiddenArtNearestToShowingFirst) {
    engine::SpriteCache& cache = surface.renderer().sprites();
    Image& gone = box("Gone", {200, 200}, kWhite);
    gone.sprite = svgSprite("gone.svg", kRedSquare, {10, 10});
    draw();
    gone.gameObject().setActive(false);  // a loading screen came between
    draw();
    surface.renderer().setDrawsEveryFrame(true);
    cache.setMemoryBudget(2 * 100 * 100 * 4);  // two 200-canvas-pixel squares

    std::map<std::string, Image*> art;
    engine.scenes().openBuilt("Level", [&](engine::Scene& scene) {
        GameObject& root = GameObject::create(scene, "Canvas");
        root.addComponent<engine::Canvas>();
        auto add = [&](const std::string& name, GameObject& parent, bool active) -> GameObject& {
            GameObject& go = GameObject::create(scene, name, &parent.transform());
            go.transform().setSizeDelta({200, 200});
            go.setActive(active);
            return go;
        };
        GameObject& otherLevel = add("OtherLevel", root, false);
        for (auto [name, parent, active] :
             {std::tuple{"Far", &add("OtherPhase", otherLevel, false), true},
              std::tuple{"Shown", &root, true}, std::tuple{"Next", &root, false}}) {
            Image& image = add(name, *parent, active).addComponent<Image>();
            image.sprite = svgSprite(std::string(name) + ".svg", kRedSquare, {10, 10});
            art[name] = &image;
        }
    });
    draw();
    const long made = cache.textureMakes();
    for (const char* name : {"Shown", "Next"}) {
        cache.texture(art[name]->sprite, {100, 100});
        EXPECT_EQ(cache.textureMakes(), made) << name << " was not made as the scene loaded";
    }
    cache.texture(art["Far"]->sprite, {100, 100});
    EXPECT_EQ(cache.textureMakes(), made + 1);
}

// A level opens after its scene loaded: the worker then makes its next
// phase ahead of use, and the art of a level that stayed closed makes room.
TEST_F(RendererTest, AnOpenedLevelsNextPhaseIsMadeAheadOfUse) {
    engine::SpriteCache& cache = surface.renderer().sprites();
    surface.renderer().setDrawsEveryFrame(true);
    cache.setMemoryBudget(2 * 100 * 100 * 4);  // two 200-canvas-pixel squares
    std::map<std::string, GameObject*> objects;
    engine.scenes().openBuilt("Level", [&](engine::Scene& scene) {
        GameObject& root = GameObject::create(scene, "Canvas");
        root.addComponent<engine::Canvas>();
        objects["Canvas"] = &root;
        for (auto [name, parent, active, art] :
             {std::tuple{"Level", "Canvas", false, false},
              std::tuple{"Phase1", "Level", true, true}, std::tuple{"Phase2", "Level", false, true},
              std::tuple{"OtherLevel", "Canvas", false, true}}) {
            GameObject& go = GameObject::create(scene, name, &objects[parent]->transform());
            go.transform().setSizeDelta({200, 200});
            go.setActive(active);
            if (art)
                go.addComponent<Image>().sprite =
                    svgSprite(std::string(name) + ".svg", kRedSquare, {10, 10});
            objects[name] = &go;
        }
    });
    draw();  // the scene loads with no level open
    objects["Level"]->setActive(true);
    draw();
    cache.worker().waitUntilIdle();
    draw();
    const long made = cache.textureMakes();
    objects["Phase1"]->setActive(false);
    objects["Phase2"]->setActive(true);
    draw();
    EXPECT_EQ(cache.textureMakes(), made);
    EXPECT_EQ(across(*objects["Phase2"], {0.5f, 0.5f}), Rgb(255, 0, 0));
    cache.texture(objects["OtherLevel"]->getComponent<Image>()->sprite, {100, 100});
    EXPECT_EQ(cache.textureMakes(), made + 1);  // it had made room
}

// A frame whose art is more than the budget keeps what it drew: a picture
// made on the spot does not push out the ones it has still to draw, which
// would then be made again every frame.
TEST_F(RendererTest, ArtOverTheBudgetIsNotMadeAgainEachFrame) {
    engine::SpriteCache& cache = surface.renderer().sprites();
    cache.setMemoryBudget(2 * 100 * 100 * 4);                 // two 200-canvas-pixel squares
    Image& zoom = box("Zoom", {200, 200}, kWhite, {0, 300});  // drawn first, a new size each frame
    zoom.sprite = svgSprite("zoom.svg", kRedSquare, {10, 10});
    for (int i = 0; i < 2; ++i)
        box("Still" + std::to_string(i), {200, 200}, kWhite, {-200.0f + i * 400, -200}).sprite =
            svgSprite("still" + std::to_string(i) + ".svg", kRedSquare, {10, 10});
    draw();
    const long made = cache.textureMakes();
    for (int frame = 1; frame <= 4; ++frame) {
        zoom.transform().setLocalScale({1.0f + 0.1f * frame, 1.0f + 0.1f * frame, 1});
        draw();
    }
    EXPECT_EQ(cache.textureMakes(), made + 4);  // only the zooming picture's sizes
}

// The game says a hidden screen comes next: its art is made on the worker
// while the cache is full, kept while other art comes and goes, and shows
// without being made on the spot.
TEST_F(RendererTest, ArtTheGameAnnouncesIsMadeAndKeptUntilItShows) {
    engine::SpriteCache& cache = surface.renderer().sprites();
    surface.renderer().setDrawsEveryFrame(true);
    cache.setMemoryBudget(2 * 100 * 100 * 4);  // two 200-canvas-pixel squares
    std::map<std::string, Image*> art;
    for (auto [name, x] : {std::pair{"Phase", -300.0f}, {"Extra", 0.0f}, {"Other", 300.0f}}) {
        art[name] = &box(name, {200, 200}, kWhite, {x, 200});
        art[name]->sprite = svgSprite(std::string(name) + ".svg", kRedSquare, {10, 10});
    }
    GameObject& panel = rect("Panel", {600, 600});
    panel.setActive(false);
    Image& panelArt = box("PanelArt", {200, 200}, kWhite, {0, -200}, &panel);
    panelArt.sprite = svgSprite("panel.svg", kRedSquare, {10, 10});
    art["Other"]->gameObject().setActive(false);
    draw();  // the budget is full of what shows: the panel's art waits
    draw();
    art["Extra"]->gameObject().setActive(false);
    engine::ArtAhead::instance().prepare(panel);
    for (int i = 0; i < 3; ++i) draw();
    cache.worker().waitUntilIdle();
    draw();
    art["Other"]->gameObject().setActive(true);  // made on the spot, over the budget
    for (int i = 0; i < 3; ++i) draw();
    const long made = cache.textureMakes();
    panel.setActive(true);
    draw();
    EXPECT_EQ(cache.textureMakes(), made);
    EXPECT_EQ(across(panelArt.gameObject(), {0.5f, 0.5f}), Rgb(255, 0, 0));
    EXPECT_TRUE(engine::ArtAhead::instance().wanted().empty());  // once shown, it is plain art
}

TEST_F(RendererTest, ArtKeptReadyStaysWantedAfterShowing) {
    GameObject& flash = rect("Flash", {200, 200});
    GameObject& panel = rect("Panel", {200, 200});
    for (GameObject* object : {&flash, &panel}) object->setActive(false);
    engine::ArtAhead::instance().keepReady(flash);
    engine::ArtAhead::instance().prepare(panel);
    EXPECT_EQ(engine::ArtAhead::instance().wanted().size(), 2u);
    for (GameObject* object : {&flash, &panel}) object->setActive(true);
    EXPECT_TRUE(engine::ArtAhead::instance().wanted().empty());  // both on screen
    for (GameObject* object : {&flash, &panel}) object->setActive(false);
    EXPECT_EQ(engine::ArtAhead::instance().wanted(), std::vector<GameObject*>{&flash});
}

// A frame drawn again only where it changed must match the same frame drawn
// whole on a fresh surface.
// A picture mostly clear around its art keeps only the art in its texture:
// drawn in every pose it draws what the whole picture draws, for less memory.
TEST_F(RendererTest, PictureCutToItsArtDrawsAsTheWholePicture) {
    // A red and blue mark off-centre, fading at one end, in a wide clear field.
    const char* mark =
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
        "<rect x='12' y='58' width='30' height='18' fill='#ff0000'/>"
        "<rect x='42' y='58' width='16' height='18' fill='#0000ff' fill-opacity='0.5'/></svg>";
    Image& image = box("Mark", {400, 400}, kWhite, {30, -20});
    image.sprite = svgSprite("mark.svg", mark, {100, 100});
    engine::HeadlessSurface whole({engine::Screen::width(), engine::Screen::height()});
    whole.renderer().sprites().setCutsClearBorders(false);
    struct Pose {
        const char* name;
        glm::vec3 scale, angles;
        float fill = 1.0f;
    };
    const Pose poses[] = {{"upright", {1, 1, 1}, {0, 0, 0}},
                          {"mirrored", {-1, 1, 1}, {0, 0, 0}},
                          {"upside down", {1, -1, 1}, {0, 0, 0}},
                          {"turned", {1, 1, 1}, {0, 0, 30}},
                          {"turned a little", {1, 1, 1}, {0, 0, -4}},
                          {"mirrored and turned", {-1, 1, 1}, {0, 0, 100}},
                          {"half filled", {1, 1, 1}, {0, 0, 0}, 0.55f},
                          {"turned and filled", {1.2f, 0.8f, 1}, {0, 0, -50}, 0.7f}};
    for (const Pose& pose : poses) {
        image.transform().setLocalScale(pose.scale);
        image.transform().setLocalEulerAngles(pose.angles);
        image.type = pose.fill < 1.0f ? Image::Type::Filled : Image::Type::Simple;
        image.fillMethod = Image::FillMethod::Radial360;
        image.fillAmount = pose.fill;
        draw();
        whole.draw(engine.scenes());
        const engine::RgbImage expected = whole.readPixels();
        ASSERT_EQ(expected.pixels.size(), picture.pixels.size());
        if (pose.angles.z == 0.0f && pose.fill == 1.0f) {
            EXPECT_EQ(expected.pixels, picture.pixels) << pose.name;  // copied, not sampled
            continue;
        }
        // Turned pictures are sampled: edges may land a pixel over, the mark may not move.
        const RedMark cut = redMark(picture), all = redMark(expected);
        EXPECT_GT(cut.pixels, 500) << pose.name;
        EXPECT_NEAR(cut.pixels, all.pixels, all.pixels / 20) << pose.name;
        EXPECT_LT(glm::distance(cut.centre, all.centre), 1.0f) << pose.name;
    }
    EXPECT_LT(surface.renderer().sprites().memoryBytes() * 4,
              whole.renderer().sprites().memoryBytes());
    // Whatever the angle, the turned part is drawn (SDL draws nothing for a
    // texture coordinate a rounding outside its range).
    image.type = Image::Type::Simple;
    image.transform().setLocalScale({1, 1, 1});
    image.transform().setSizeDelta({320, 320});
    image.sprite =
        svgSprite("framed.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='360' height='360'>"
                  "<rect x='20.25' y='20.25' width='319.5' height='319.5' fill='#ff0000'/></svg>",
                  {360, 360});
    for (float degrees = -4.0f; degrees < 356.0f; degrees += 11.0f) {
        image.transform().setLocalEulerAngles({0, 0, degrees});
        draw();
        whole.draw(engine.scenes());
        const int all = redPixels(whole.readPixels());
        EXPECT_GT(all, 15000) << degrees;
        EXPECT_NEAR(redPixels(picture), all, all / 20) << degrees;
    }
}

// A picture turned by a quarter lies square on the screen; it is still drawn
// turned (SDL's software renderer copies such triangles as an upright
// rectangle unless told otherwise).
TEST_F(RendererTest, QuarterTurnedPictureIsDrawnTurned) {
    Image& image = box("Half", {300, 200}, kWhite);
    image.sprite = svgSprite("halves.svg",
                             "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>"
                             "<rect width='15' height='20' fill='#ff0000'/>"
                             "<rect x='15' width='15' height='20' fill='#0000ff'/></svg>",
                             {30, 20});
    const glm::vec2 centre = screenPoint(image.gameObject());
    for (const float degrees : {90.0f, -90.0f, 270.0f}) {
        image.transform().setLocalEulerAngles({0, 0, degrees});
        draw();
        // The left (red) half turns to the bottom for +90, to the top for -90 (270).
        const float below = degrees == 90.0f ? -1.0f : 1.0f;
        EXPECT_EQ(at(centre + glm::vec2(0, 40 * below)), rgb(kRed)) << degrees;
        EXPECT_EQ(at(centre - glm::vec2(0, 40 * below)), rgb(kBlue)) << degrees;
        EXPECT_EQ(at(centre + glm::vec2(60, 0)), background()) << degrees;  // 100 wide now
    }
}

TEST_F(RendererTest, RedrawingOnlyWhatChangedGivesTheWholeFramesPicture) {
    Image& back = box("Back", {800, 800}, {0.2f, 0.6f, 0.3f, 1});
    back.sprite = svgSprite("back.svg", kRedSquare, {10, 10});
    back.color = {0.5f, 1, 1, 1};
    Image& mover = box("Mover", {120, 120}, kBlue, {-200, 0});
    Image& fader = box("Fader", {100, 300}, kWhite, {250, 300});
    engine::Text& label = rect("Label", {300, 80}, {0, -500}).addComponent<engine::Text>();
    label.text = "Score 0";
    label.fontSize = 40;
    draw();
    for (int i = 1; i <= 6; ++i) {
        mover.transform().setAnchoredPosition({-200.0f + i * 45, i * 20.0f});
        mover.transform().setLocalEulerAngles({0, 0, i * 7.0f});
        fader.color.a = 1.0f - i * 0.15f;  // new texts would redraw the whole frame
        draw();
    }
    engine::HeadlessSurface whole({picture.width, picture.height});
    whole.draw(engine.scenes());
    const engine::RgbImage fresh = whole.readPixels();
    ASSERT_EQ(fresh.pixels.size(), picture.pixels.size());
    int differing = 0;
    for (size_t i = 0; i < fresh.pixels.size(); ++i)
        differing += std::abs(int(fresh.pixels[i]) - int(picture.pixels[i])) > 2;
    EXPECT_EQ(differing, 0);
}

// New art (a texture made) is a change like any other: only its place is
// drawn again.
TEST_F(RendererTest, NewArtRedrawsOnlyItsOwnPlace) {
    Image& left = box("Left", {200, 200}, kWhite, {-250, 0});
    left.sprite = svgSprite("left.svg", kRedSquare, {10, 10});
    Image& right = box("Right", {200, 200}, kWhite, {250, 0});
    right.sprite = svgSprite("right.svg", kRedSquare, {10, 10});
    draw();
    right.sprite = svgSprite("blue.svg",
                             R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                             R"(<rect width="10" height="10" fill="#0000ff"/></svg>)",
                             {10, 10});
    draw();
    const SDL_Rect area = surface.renderer().lastDrawnArea();
    EXPECT_LE(area.w, 110);
    EXPECT_LE(area.h, 110);
    EXPECT_EQ(across(right.gameObject(), {0.5f, 0.5f}), rgb(kBlue));
    EXPECT_EQ(across(left.gameObject(), {0.5f, 0.5f}), rgb(kRed));
}

TEST_F(RendererTest, UnchangedFrameIsNotDrawnAgain) {
    Image& image = box("Box", {200, 200}, kRed);
    EXPECT_TRUE(surface.renderer().drawFrame(engine.scenes()));
    EXPECT_FALSE(surface.renderer().drawFrame(engine.scenes()));
    image.color = kBlue;
    EXPECT_TRUE(surface.renderer().drawFrame(engine.scenes()));
    EXPECT_FALSE(surface.renderer().drawFrame(engine.scenes()));
    surface.renderer().invalidate();  // the target lost its picture
    EXPECT_TRUE(surface.renderer().drawFrame(engine.scenes()));
}

TEST_F(RendererTest, TextDrawsInsideItsRectangleInItsColour) {
    GameObject& label = rect("Label", {600, 200});
    auto& text = label.addComponent<engine::Text>();
    text.text = "Beauty Atelier";
    text.fontSize = 60;
    text.color = kRed;
    draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.at(x, y);
            if (p[0] < 150 || p[1] > 60) continue;  // not red-ish
            const glm::vec2 s{x + 0.5f, picture.height - y - 0.5f};
            (engine::rectangleContainsScreenPoint(label.transform(), s) ? inside : outside)++;
        }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

TEST_F(RendererTest, TextAlignmentPlacesTheLines) {
    GameObject& label = rect("Label", {800, 400});
    auto& text = label.addComponent<engine::Text>();
    text.text = "Hi";
    text.color = kWhite;
    text.alignment = engine::Text::Alignment::UpperLeft;
    draw();
    auto lit = [&](glm::vec2 lo, glm::vec2 hi) {
        int n = 0;
        for (float x = lo.x; x < hi.x; x += 0.02f)
            for (float y = lo.y; y < hi.y; y += 0.02f) n += across(label, {x, y}) != background();
        return n;
    };
    EXPECT_GT(lit({0, 0.75f}, {0.2f, 1}), 0);
    EXPECT_EQ(lit({0.5f, 0}, {1, 0.6f}), 0);
    text.alignment = engine::Text::Alignment::LowerRight;
    draw();
    EXPECT_EQ(lit({0, 0.75f}, {0.2f, 1}), 0);
    EXPECT_GT(lit({0.8f, 0}, {1, 0.25f}), 0);
}

TEST_F(RendererTest, ScrollPanelClipsItsContent) {
    GameObject& panel = rect("Panel", {400, 200});
    auto& scroll = panel.addComponent<engine::ScrollRect>();
    Image& content = box("Content", {400, 800}, kRed, {}, &panel);
    scroll.content = &content.gameObject();
    draw();
    EXPECT_EQ(across(panel, {0.5f, 0.5f}), rgb(kRed));
    EXPECT_EQ(across(panel, {0.5f, 1.2f}), background());
    EXPECT_EQ(across(panel, {0.5f, -0.2f}), background());
}

TEST_F(RendererTest, ParticlesAreDrawnAsSquaresOfTheirColour) {
    GameObject& fx = rect("Sparkles", {10, 10});
    auto& ps = fx.addComponent<engine::ParticleSystem>();
    ps.startColor = kRed;
    ps.startSpeed = {0, 0};
    ps.startSize = {100, 100};
    ps.startLifetime = {5, 5};
    ps.fadeOut = false;
    ps.rateOverTime = 0;
    ps.bursts = {engine::ParticleBurst{0.0f, 3}};
    ps.simulate(0.05f);
    ASSERT_FALSE(ps.particles().empty());
    draw();
    // 100 canvas pixels are 50 on screen, centred on the effect.
    const glm::vec2 centre = screenPoint(fx);
    EXPECT_EQ(at(centre + glm::vec2(20, 20)), rgb(kRed));
    EXPECT_EQ(at(centre + glm::vec2(30, 0)), background());
}

TEST_F(RendererTest, PixelBufferIsUploadedOnlyWhenItChanged) {
    GameObject& go = rect("Swatch", {200, 200});
    Swatch& swatch = go.addComponent<Swatch>();
    draw();
    draw();
    EXPECT_EQ(across(go, {0.5f, 0.5f}), Rgb(0, 255, 0));
    EXPECT_EQ(surface.renderer().pixelUploads(), 1);
    swatch.pixels.fill({255, 0, 0, 255});
    draw();
    EXPECT_EQ(across(go, {0.5f, 0.5f}), Rgb(255, 0, 0));
    EXPECT_EQ(surface.renderer().pixelUploads(), 2);
}

// A turned code-made picture is drawn as triangles: its rewrite must still
// count as a change of the frame.
TEST_F(RendererTest, TurnedPixelBufferIsRedrawnWhenItChanges) {
    GameObject& go = rect("Swatch", {200, 200});
    go.transform().setLocalEulerAngles({0, 0, 30});
    Swatch& swatch = go.addComponent<Swatch>();
    draw();
    EXPECT_EQ(across(go, {0.5f, 0.5f}), Rgb(0, 255, 0));
    swatch.pixels.fill({255, 0, 0, 255});
    draw();
    EXPECT_EQ(across(go, {0.5f, 0.5f}), Rgb(255, 0, 0));
}

// A code-made picture rewritten in part is uploaded only there, and must
// still show as the whole picture does, mirrored or not.
TEST_F(RendererTest, PixelBufferRewrittenInPartMatchesAWholeUpload) {
    Image& back = box("Back", {900, 900}, {0.2f, 0.6f, 0.3f, 1});
    back.sprite = svgSprite("under.svg", kRedSquare, {10, 10});
    std::vector<Swatch*> swatches;
    for (const float mirror : {1.0f, -1.0f}) {
        GameObject& go = rect("Swatch", {330, 410}, {mirror * 200, 0});
        go.transform().setLocalScale({mirror, 1, 1});
        Swatch& swatch = go.addComponent<Swatch>();
        swatch.pixels = engine::PixelBuffer(90, 110, {0, 255, 0, 200});
        swatches.push_back(&swatch);
    }
    draw();
    const long uploads = surface.renderer().pixelUploads();
    for (int i = 0; i < 4; ++i)
        for (Swatch* swatch : swatches) {
            const engine::GridArea area{{10 + i * 17, 5 + i * 23}, {19 + i * 17, 40 + i * 23}};
            for (int y = area.min.y; y < area.max.y; ++y)
                for (int x = area.min.x; x < area.max.x; ++x)
                    swatch->pixels.at(x, y) = {uint8_t(40 * i), 0, 255, uint8_t(90 + 40 * i)};
            swatch->pixels.touch(area);
            draw();
        }
    EXPECT_EQ(surface.renderer().pixelUploads(), uploads + 8);
    engine::HeadlessSurface whole({picture.width, picture.height});
    whole.draw(engine.scenes());
    const engine::RgbImage fresh = whole.readPixels();
    ASSERT_EQ(fresh.pixels.size(), picture.pixels.size());
    int differing = 0;
    for (size_t i = 0; i < fresh.pixels.size(); ++i)
        differing += fresh.pixels[i] != picture.pixels[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(RendererTest, ButtonTransitionsTintOrSwapItsImage) {
    Image& face = box("Play", {300, 120}, kWhite);
    auto& button = face.gameObject().addComponent<engine::Button>();
    const glm::vec2 centre = screenPoint(face.gameObject());
    draw();
    EXPECT_EQ(at(centre), Rgb(255, 255, 255));
    press(centre);
    draw();
    EXPECT_TRUE(near(at(centre), Rgb(199, 199, 199), 2));
    release(centre);
    button.interactable = false;  // greyed and half transparent
    draw();
    const Rgb bg = background();
    EXPECT_TRUE(near(at(centre), (Rgb(199, 199, 199) + bg) / 2, 3));

    button.interactable = true;
    button.transition = engine::Selectable::Transition::SpriteSwap;
    button.pressedSprite =
        svgSprite("pressed.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="12">)"
                  R"(<rect width="30" height="12" fill="#0000ff"/></svg>)",
                  {30, 12});
    press(centre);
    draw();
    EXPECT_TRUE(near(at(centre), Rgb(0, 0, 255)));
    release(centre);
    draw();
    EXPECT_EQ(at(centre), Rgb(255, 255, 255));
}

TEST_F(RendererTest, ScreenCaptureReadsTheDrawnFrame) {
    box("Square", {1080, 1920}, kBlue);
    const engine::RgbImage shot = engine::ScreenCapture::instance().readScreen();
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_EQ(Rgb(shot.at(10, 10)[0], shot.at(10, 10)[1], shot.at(10, 10)[2]), rgb(kBlue));

    int served = 0;
    engine::ScreenCapture::instance().requestAtEndOfFrame([&](const engine::RgbImage& image) {
        ++served;
        EXPECT_EQ(image.width, 540);
    });
    frames(2);
    EXPECT_EQ(served, 1);
}

}  // namespace
