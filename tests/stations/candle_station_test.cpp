/*
 * Tests the candle station, where a pan melts while a bar fills and the moment of lifting it
 * decides the verdict. The tests send enter and exit events for the pan and let frames pass in
 * between, as the bar fills over ten seconds. A release below a quarter gives no verdict and lets
 * the player try again, while a later release or a full bar finishes the station, switches off its
 * collider and shows the bowl. Others cover the hint, the lift cue and foreign tools.
 */
#include "levels/lipstick/lipstick_candle.h"
#include "platform/ui/text.h"
#include "station_fixture.h"

namespace {

using game::LMPh1Candle;

// The candle under its parent (which carries "Out"), the pan with the two
// carry-on pieces and the melted layer, the bar and the verdict text.
struct LipstickCandleTest : test::StationFixture {
    LipstickCandleTest() {
        GameObject& holder = rect("CandleHolder", {200, 300});
        designerTween(holder, "Out");
        GameObject& candleObject = rect("Candle", {200, 300}, {}, &holder);
        candleObject.addComponent<engine::BoxCollider2D>().size = {200, 300};
        candle = &candleObject.addComponent<LMPh1Candle>();

        pan = &tool("Pan", "Collision_ob");
        restPlace = &place("T_Pan", {300, 200});
        // The level and the fixture share this one place, so the test can compare the pan's final
        // position with the target the level was given.
        level->T_Pan = restPlace;
        candle->LMM = level;
        candle->img_CarryonFront = &image("Front", pan);
        candle->img_CarryonBack = &image("Back", pan);
        candle->img_MeltingLayer = &image("Melt", pan);
        candle->img_MeltingLayer->transform().setLocalScale({0.1f, 0.1f, 1});
        GameObject& bar = rect("Bar", {400, 40});
        candle->Bar = &bar.addComponent<engine::Image>();
        candle->img_fill = &image("Fill", &bar);
        candle->img_fill->fillAmount = 0;
        GameObject& verdict = rect("Verdict", {400, 100});
        // Hidden by zero scale rather than by being inactive, so a final scale of 1 shows that the
        // verdict was animated in.
        verdict.transform().setLocalScale({0, 0, 1});
        candle->txt = &verdict.addComponent<engine::Text>();
        frames(1);
    }

    void putOn() { candle->OnTriggerEnter2D(area(*pan)); }
    void takeAway() { candle->OnTriggerExit2D(area(*pan)); }
    float fill() const { return candle->img_fill->fillAmount; }
    std::string verdict() const { return candle->txt->text; }
    // The candle's own collider is the sign of completion: it stays enabled after a release that
    // came too soon and is disabled once a verdict has been given.
    bool finished() { return !triggers(candle->gameObject()); }

    LMPh1Candle* candle = nullptr;
    GameObject* pan = nullptr;
    GameObject* restPlace = nullptr;
};

// Each band includes its lower bound and excludes its upper one: 0.2499 still gives an empty
// string, 0.25 gives "Too Early", and 0.5 already counts as "Perfect".
TEST(LipstickCandleVerdict, BandsStartAtTheirLowerBound) {
    struct Case {
        float fill;
        const char* verdict;
    };
    for (const Case& c :
         {Case{0.0f, ""}, Case{0.2499f, ""}, Case{0.25f, "Too Early"}, Case{0.4999f, "Too Early"},
          Case{0.5f, "Perfect"}, Case{0.7499f, "Perfect"}, Case{0.75f, "Too Much"},
          Case{1.0f, "Too Much"}})
        EXPECT_EQ(LMPh1Candle::Verdict(c.fill), c.verdict) << "fill " << c.fill;
}

struct LipstickCandleBandTest : LipstickCandleTest,
                                ::testing::WithParamInterface<std::pair<float, const char*>> {};

TEST_P(LipstickCandleBandTest, ReleaseAtTheBandEdgeGivesItsVerdictAndBringsTheBowl) {
    const auto [f, expected] = GetParam();
    // The bar is set by hand and no frame runs between putting the pan on and lifting it, so the
    // release sees exactly the edge value and not one a little above it.
    candle->img_fill->fillAmount = f;
    putOn();
    takeAway();
    EXPECT_EQ(verdict(), expected);
    EXPECT_TRUE(finished());
    EXPECT_TRUE(level->ob_Bowl->activeSelf());
    EXPECT_FALSE(candle->Bar->gameObject().activeSelf());
    EXPECT_FALSE(candle->img_CarryonFront->gameObject().activeSelf());
    EXPECT_FALSE(drags(*pan));
    seconds(1.1);
    // A single space means the verdict has been shown and cleared, which differs from the empty
    // string of a release without a verdict.
    EXPECT_EQ(verdict(), " ");
    EXPECT_NEAR(candle->txt->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(drags(*pan));
    EXPECT_NEAR(glm::distance(pan->transform().position(), restPlace->transform().position()), 0.0f,
                1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Edges, LipstickCandleBandTest,
                         ::testing::Values(std::pair{0.25f, "Too Early"},
                                           std::pair{0.5f, "Perfect"},
                                           std::pair{0.75f, "Too Much"}));

// Each return fills the rest of the bar in a fresh ten seconds instead of resuming at the old
// speed. One second gives 0.1, and the next second adds a tenth of the remaining 0.9, which makes
// about 0.19.
TEST_F(LipstickCandleTest, EarlyReleasesKeepTheBarAndEachReturnTakesTenSecondsAgain) {
    putOn();
    seconds(1);
    takeAway();
    const float first = fill();
    EXPECT_NEAR(first, 0.1f, 0.01f);
    EXPECT_TRUE(level->TinIndica->activeSelf());
    EXPECT_FALSE(finished());
    EXPECT_FALSE(toolPlaying());
    seconds(3);
    EXPECT_FLOAT_EQ(fill(), first);  // the paused bar stays where it stopped

    putOn();
    EXPECT_FALSE(level->TinIndica->activeSelf());
    seconds(1);
    takeAway();
    const float second = fill();
    EXPECT_NEAR(second, first + (1 - first) * 0.1f, 0.01f);
    EXPECT_EQ(verdict(), "");

    putOn();
    // The third return also needs its full ten seconds although the bar is already near 0.19: not
    // finished at 9.8, finished by 10.2.
    seconds(9.8);
    EXPECT_FALSE(finished());
    seconds(0.4);
    EXPECT_TRUE(finished());
    EXPECT_EQ(verdict(), "Too Much");
}

TEST_F(LipstickCandleTest, APanLeftOnTheCandleFinishesAfterTenSecondsAsTooMuch) {
    putOn();
    EXPECT_TRUE(toolPlaying());
    seconds(1.9);
    // The front piece is used up in the first two seconds, long before the bar is full.
    EXPECT_NEAR(candle->img_CarryonFront->fillAmount, 0.0f, 1e-4f);
    // Brings the total to 9.8 seconds, just short of the end. The next 0.4 seconds cross it
    // without the pan being lifted.
    seconds(7.9);
    EXPECT_FALSE(finished());
    EXPECT_EQ(verdict(), "");
    seconds(0.4);
    EXPECT_TRUE(finished());
    EXPECT_EQ(verdict(), "Too Much");
    EXPECT_FALSE(toolPlaying());
    EXPECT_TRUE(level->ob_Bowl->activeSelf());

    // Lifting the pan afterwards decides nothing more.
    takeAway();
    seconds(1.1);
    EXPECT_EQ(verdict(), " ");
}

// The candle pops up with "In", whose end shows the pan's hint; a pan that
// arrives before that end keeps the hint hidden while it melts.
TEST_F(LipstickCandleTest, APanOnTheCandleBeforeItHasPoppedUpKeepsTheHintHidden) {
    GameObject& candleObject = candle->gameObject();
    designerTween(candleObject, "In");
    auto* in = candleObject.getComponent<engine::DesignerTween>();
    in->duration = 0.45f;
    GameObject* hint = level->TinIndica.get();
    in->onComplete.addListener([hint] { hint->setActive(true); });
    engine::DesignerTween::Restart(candleObject, "In");
    // Leaves the 0.45 second tween unfinished, so its end, and with it the listener that shows the
    // hint, falls while the pan is already melting.
    seconds(0.2);

    putOn();
    seconds(1);
    EXPECT_FALSE(hint->activeSelf());
    // Full scale shows that the pop-up did reach its end, so the hidden hint is not merely the
    // result of a tween that was cut off.
    EXPECT_NEAR(candleObject.transform().localScale().x, 1.0f, 1e-4f);

    takeAway();  // too soon: the hint asks for the pan again
    EXPECT_TRUE(hint->activeSelf());
}

// The cue to lift the pan shows only while the pan melts in the "Perfect" band.
TEST_F(LipstickCandleTest, TheLiftCueShowsWhileTheBarIsInThePerfectBand) {
    GameObject& cue = hidden("LiftCue");
    candle->LiftCue = &cue;
    putOn();
    // With ten seconds for a full bar, 4.8 seconds is a fill of about 0.48, below the band, and
    // 5.2 seconds is about 0.52, inside it.
    seconds(4.8);
    EXPECT_FALSE(cue.activeSelf());
    seconds(0.4);
    EXPECT_TRUE(cue.activeSelf());
    takeAway();
    // Gives the station one update after the release, so the cue may be hidden either in the exit
    // handler or in the following frame.
    frames(1);
    EXPECT_EQ(verdict(), "Perfect");
    EXPECT_FALSE(cue.activeSelf());
}

TEST_F(LipstickCandleTest, APanLeftPastThePerfectBandLosesTheCue) {
    GameObject& cue = hidden("LiftCue");
    candle->LiftCue = &cue;
    putOn();
    seconds(6);
    EXPECT_TRUE(cue.activeSelf());
    // Moves the fill from about 0.6 to about 0.77, past the upper edge at 0.75.
    seconds(1.7);
    EXPECT_FALSE(cue.activeSelf());  // "Too Much" from here on
}

TEST_F(LipstickCandleTest, OtherToolsOverTheCandleChangeNothing) {
    GameObject& spoon = tool("Spoon", "Collision_ob_2");
    candle->OnTriggerEnter2D(area(spoon));
    seconds(1);
    candle->OnTriggerExit2D(area(spoon));
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_FALSE(finished());
    EXPECT_FALSE(toolPlaying());
}

}  // namespace
