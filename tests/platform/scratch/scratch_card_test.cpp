#include "platform/scratch/scratch_card.h"

#include <gtest/gtest.h>

#include "../ui/ui_fixture.h"
#include "platform/scratch/erase_progress.h"
#include "platform/scratch/scratch_card_image.h"
#include "platform/scratch/scratch_card_manager.h"
#include "platform/scratch/scratch_mask.h"

using engine::ScratchMask;
using engine::ScratchMode;

namespace {

// ---- The mask ---------------------------------------------------------------

TEST(ScratchMaskTest, FillAndClearReachTheExactEnds) {
    ScratchMask mask({7, 3});
    EXPECT_EQ(mask.scratchedShare(), 0.0f);
    mask.fill();
    EXPECT_EQ(mask.scratchedShare(), 1.0f);
    mask.dab({3.5f, 1.5f}, {0.5f, 0.5f}, ScratchMode::Restore);
    EXPECT_NEAR(mask.scratchedShare(), 20.0f / 21.0f, 1e-6);
    mask.clear();
    EXPECT_EQ(mask.scratchedShare(), 0.0f);
}

TEST(ScratchMaskTest, DabCoversTheCellsWhoseCentresItReaches) {
    ScratchMask mask({10, 10});
    EXPECT_TRUE(mask.dab({5, 5}, {1.0f, 1.0f}, ScratchMode::Erase));
    // Centres at 4.5 and 5.5 each way lie within one cell of (5, 5).
    EXPECT_TRUE(mask.scratched(4, 4));
    EXPECT_TRUE(mask.scratched(5, 5));
    EXPECT_FALSE(mask.scratched(3, 5));
    EXPECT_NEAR(mask.scratchedShare(), 0.04f, 1e-6);
    EXPECT_FALSE(mask.dab({5, 5}, {1.0f, 1.0f}, ScratchMode::Erase));  // nothing new
}

TEST(ScratchMaskTest, QuickStrokeLeavesNoGaps) {
    ScratchMask mask({40, 4});
    mask.stroke({0.5f, 2}, {39.5f, 2}, {1.0f, 1.0f}, ScratchMode::Erase);
    for (int x = 0; x < 40; ++x) EXPECT_TRUE(mask.scratched(x, 2)) << x;
}

TEST(ScratchMaskTest, OnlyCellsOfTheShapeCountButAllFollowTheBrush) {
    ScratchMask mask({2, 1});
    mask.setShape({true, false});
    mask.fill();
    EXPECT_TRUE(mask.scratched(1, 0));  // outside the shape, still scratched for the eye
    mask.dab({0.5f, 0.5f}, {0.4f, 0.4f}, ScratchMode::Restore);
    EXPECT_EQ(mask.scratchedShare(), 0.0f);  // the only counted cell is back
    EXPECT_EQ(mask.countedCells(), 1);
}

// ---- The card under the pointer ------------------------------------------------------

struct ScratchCardTest : test::UiFixture {
    ScratchCardTest()
        : face(rect("Lips", {400, 200})),
          card(face.addComponent<engine::ScratchCard>()),
          image(face.addComponent<engine::ScratchCardImage>()),
          manager(rect("Manager", {1, 1}).addComponent<engine::ScratchCardManager>()),
          progress(face.addComponent<engine::EraseProgress>()) {
        card.CellSize = 10;
        card.BrushSize = 20;
        card.ResetAllowed = true;
        manager.Card = &card;
        progress.Card = &card;
        progress.OnProgress.addListener([this](float p) { reports.push_back(p); });
        frames(1);
    }
    // Presses over the card at `across` (0..1 of the rectangle) and rubs to `to`.
    void rub(glm::vec2 across, glm::vec2 to, int steps = 8) {
        press(screenPoint(face, across));
        for (int i = 1; i <= steps; ++i)
            moveTo(screenPoint(face, across + (to - across) * (float(i) / steps)));
        release(screenPoint(face, to));
    }

    GameObject& face;
    engine::ScratchCard& card;
    engine::ScratchCardImage& image;
    engine::ScratchCardManager& manager;
    engine::EraseProgress& progress;
    std::vector<float> reports;
};

TEST_F(ScratchCardTest, HeldPointerScratchesOnlyWhileTheCardIsEnabled) {
    card.setEnabled(false);
    rub({0.1f, 0.5f}, {0.9f, 0.5f});
    EXPECT_EQ(card.scratchedShare(), 0.0f);

    card.setEnabled(true);
    rub({0.1f, 0.5f}, {0.9f, 0.5f});
    const float share = card.scratchedShare();
    EXPECT_GT(share, 0.15f);
    EXPECT_LT(share, 0.5f);
}

TEST_F(ScratchCardTest, PointerOutsideTheCardLeavesItAlone) {
    GameObject& elsewhere = rect("Elsewhere", {100, 100}, {0, 600});
    press(screenPoint(elsewhere));
    moveTo(screenPoint(elsewhere) + glm::vec2(30, 0));
    release(screenPoint(elsewhere) + glm::vec2(30, 0));
    EXPECT_EQ(card.scratchedShare(), 0.0f);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScratchCardTest, RestoreModeBringsThePictureBack) {
    manager.FillInstantly();
    manager.SetMode(ScratchMode::Restore);
    rub({0.1f, 0.5f}, {0.9f, 0.5f});
    EXPECT_LT(card.scratchedShare(), 1.0f);
    EXPECT_GT(card.scratchedShare(), 0.5f);
}

TEST_F(ScratchCardTest, BrushScaleWidensTheStroke) {
    card.SetBrushScale({0.5f, 0.5f});
    rub({0.1f, 0.5f}, {0.9f, 0.5f});
    const float narrow = card.scratchedShare();
    manager.ClearInstantly();
    card.SetBrushScale({1.5f, 1.5f});
    rub({0.1f, 0.5f}, {0.9f, 0.5f});
    EXPECT_GT(card.scratchedShare(), narrow * 2.0f);
}

TEST_F(ScratchCardTest, FillAndClearNeedTheResetPermission) {
    card.ResetAllowed = false;
    manager.FillInstantly();
    EXPECT_EQ(card.scratchedShare(), 0.0f);
    EXPECT_TRUE(engine.log().contains("may not be reset"));
    card.SetResetAllowed(true);
    manager.FillInstantly();
    EXPECT_EQ(card.scratchedShare(), 1.0f);
}

TEST_F(ScratchCardTest, ProgressIsReportedOncePerChangeAndNotAtStart) {
    frames(3);
    EXPECT_TRUE(reports.empty());
    manager.FillInstantly();
    frames(3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], 1.0f);
    manager.ClearInstantly();
    frames(1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], 0.0f);
    rub({0.2f, 0.5f}, {0.4f, 0.5f}, 2);
    EXPECT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.back(), card.scratchedShare());
}

TEST_F(ScratchCardTest, InputSwitchDecidesWhetherTheCardCatchesPresses) {
    manager.SetInputEnabled(true);
    EXPECT_EQ(input().raycast(screenPoint(face)), &face);
    manager.SetInputEnabled(false);
    EXPECT_NE(input().raycast(screenPoint(face)), &face);
}

TEST_F(ScratchCardTest, ScratchedCellsAreDrawnTransparent) {
    manager.FillInstantly();
    card.SetMode(ScratchMode::Restore);
    card.ScratchAt(screenPoint(face, {0.25f, 0.5f}), screenPoint(face, {0.25f, 0.5f}));
    const engine::PixelBuffer* pixels = image.composed();
    ASSERT_NE(pixels, nullptr);
    // Rows run top to bottom in the buffer.
    const int w = pixels->width(), h = pixels->height();
    EXPECT_EQ(pixels->at(w / 4, h / 2).a, 255);
    EXPECT_EQ(pixels->at(w * 3 / 4, h / 2).a, 0);
}

// Rubbing recomposes only the part of the picture the stroke reached; the
// result must be the picture a whole recompose gives, pixel for pixel.
TEST_F(ScratchCardTest, RecomposingTheRubbedPartGivesTheWholePicture) {
    card.sprite = engine::Assets::instance().sprite("photo/lips_paint.svg");
    manager.FillInstantly();
    const engine::PixelBuffer& partial = *image.composed();
    struct Rub {
        ScratchMode mode;
        glm::vec2 from, to;
    };
    for (const Rub& r : {Rub{ScratchMode::Restore, {0.1f, 0.4f}, {0.6f, 0.5f}},
                         Rub{ScratchMode::Restore, {0.0f, 0.0f}, {0.3f, 0.9f}},  // from a corner
                         Rub{ScratchMode::Erase, {0.45f, 0.45f}, {0.45f, 0.45f}},
                         Rub{ScratchMode::Restore, {0.97f, 0.97f}, {0.7f, 0.2f}}}) {
        const uint64_t before = partial.version();
        card.SetMode(r.mode);
        card.ScratchAt(screenPoint(face, r.from), screenPoint(face, r.to));
        ASSERT_EQ(image.composed(), &partial);
        const engine::GridArea touched = partial.changedSince(before);
        EXPECT_FALSE(touched.empty());
        EXPECT_LT(touched.size().x * touched.size().y, partial.width() * partial.height() / 2);
    }
    GameObject& other = rect("SameCard", {400, 200}, {0, 400});
    auto& wholeImage = other.addComponent<engine::ScratchCardImage>();
    wholeImage.card = &card;
    const engine::PixelBuffer& whole = *wholeImage.composed();
    ASSERT_EQ(whole.width(), partial.width());
    ASSERT_EQ(whole.height(), partial.height());
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) differing += whole.at(x, y) != partial.at(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace

namespace {

// The lips picture: only its painted part counts, so rubbing the empty
// corners of its box is never needed.
TEST_F(ScratchCardTest, OnlyThePicturesOpaquePartCounts) {
    card.sprite = engine::Assets::instance().sprite("photo/lips_paint.svg");
    const engine::ScratchMask& mask = card.mask();
    const int all = mask.cells().x * mask.cells().y;
    EXPECT_LT(mask.countedCells(), all * 3 / 4);
    EXPECT_GT(mask.countedCells(), all / 3);
    EXPECT_FALSE(mask.counts(0, 0));                                   // a corner of the box
    EXPECT_TRUE(mask.counts(mask.cells().x / 2, mask.cells().y / 4));  // the lower lip
}

// A card that shows soon draws its picture on a worker: it then has the
// picture and the mask it would have drawing it on the spot, and a card
// resized meanwhile draws it anew at its new size.
TEST_F(ScratchCardTest, PictureMadeAheadGivesTheSameCardAndFollowsAResize) {
    const engine::Sprite lips = engine::Assets::instance().sprite("photo/lips_paint.svg");
    auto lipsCard = [&](const char* name) -> engine::ScratchCard& {
        auto& c = rect(name, {280, 160}).addComponent<engine::ScratchCard>();
        c.sprite = lips;
        c.CellSize = 10;
        return c;
    };
    engine::ScratchCard& here = lipsCard("DrawnHere");
    engine::ScratchCard& ahead = lipsCard("DrawnAhead");
    ahead.PrepareAhead();
    ASSERT_FALSE(ahead.picture().empty());
    EXPECT_EQ(ahead.picture().height, here.picture().height);
    EXPECT_TRUE(ahead.picture().pixels == here.picture().pixels);
    EXPECT_EQ(ahead.mask().countedCells(), here.mask().countedCells());

    engine::ScratchCard& resized = lipsCard("Resized");
    resized.PrepareAhead();
    resized.transform().setSizeDelta({140, 80});
    EXPECT_EQ(resized.picture().height, 80);
}

// The bare lips of the lipstick level: their thin corners lie inside the inset
// and do not count, so two natural strokes of the level's brush (along the
// upper lip, back along the lower one) finish them.
TEST_F(ScratchCardTest, AnInsetLeavesTheThinCornersOutAndTwoStrokesFinishTheLips) {
    GameObject& lips = rect("BareLips", {280, 160});
    auto& bare = lips.addComponent<engine::ScratchCard>();
    bare.sprite = engine::Assets::instance().sprite("lipstick/lips_bare.svg");
    bare.CellSize = 10;
    bare.BrushSize = 46;
    bare.BrushScale = {0.9f, 0.9f};
    const int wholeShape = bare.mask().countedCells();
    const glm::ivec2 corner(1, 8);  // the left corner of the mouth, 10 px in
    ASSERT_TRUE(bare.mask().counts(corner.x, corner.y));

    bare.CountedInset = 14;
    const engine::ScratchMask& mask = bare.mask();
    EXPECT_FALSE(mask.counts(corner.x, corner.y));
    EXPECT_GT(mask.countedCells(), wholeShape / 2);
    EXPECT_TRUE(mask.counts(14, 3));  // the middle of the lower lip

    auto at = [&](float x, float y) {  // canvas pixels from the lips' centre
        return screenPoint(lips, {0.5f + x / 280.0f, 0.5f + y / 160.0f});
    };
    bare.ScratchAt(at(-105, 28), at(105, 28));
    EXPECT_LT(bare.scratchedShare(), 0.9f);  // the lower lip is still bare
    bare.ScratchAt(at(95, -42), at(-95, -42));
    EXPECT_EQ(bare.scratchedShare(), 1.0f);
}

}  // namespace
