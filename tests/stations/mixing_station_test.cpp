/*
 * Tests the mixing station, where the spoon held over the bowl advances the mixture picture by
 * picture until it is ready for the tin. The tests play the part of physics by sending one stay
 * event per frame. The station ignores the first 51 spoon events, then accepts one stir step every
 * two seconds. Three steps show the three pictures of the chosen colour, and the next allowed step
 * finishes, moves the bowl away and brings in the tin and its lid.
 */
#include "levels/lipstick/lipstick_mixture.h"
#include "platform/core/engine.h"
#include "station_fixture.h"

namespace {

using game::LMMPh1Mixture;

// The mixture in the bowl with three pictures per colour, the spoon over it.
struct LipstickMixingTest : test::StationFixture {
    LipstickMixingTest() {
        bowlObject = &rect("Bowl", {300, 200});
        designerTween(*bowlObject, "In");
        GameObject& mixtureObject = rect("Mixture", {300, 200}, {}, bowlObject);
        // Starts fully transparent, so the opaque white expected after the first accepted step
        // shows that stirring reveals the mixture.
        mixtureObject.addComponent<engine::Image>().color = {1, 1, 1, 0};
        mixtureObject.addComponent<engine::BoxCollider2D>().size = {300, 200};
        mixture = &mixtureObject.addComponent<LMMPh1Mixture>();
        mixture->LMM = level;
        mixture->Bowl = bowlObject;
        mixture->Bowl_Pos = &place("Bowl_Pos", {0, 300});
        mixture->Spoon_Ob = spoon = &tool("Spoon", "Collision_ob_6");
        mixture->Spoon_Indica = &rect("SpoonHint", {10, 10});
        mixture->Spoon_Indica->addComponent<engine::Image>();
        // The order matters: CarryonIndex 0 selects red and 1 selects plum. The number in a
        // sprite's name is its place in the sequence.
        for (const char* colour : {"red", "plum"}) {
            game::BowlSp frames;
            for (int i = 0; i < 3; ++i)
                frames.Sp_BowlMixture.push_back(sprite(std::string(colour) + std::to_string(i)));
            level->Mixturebowl.push_back(frames);
        }
        frames(1);
    }

    // One physics step of the spoon over the bowl, then a frame.
    void stir(GameObject& with) {
        mixture->OnTriggerStay2D(area(with));
        frames(1);
    }
    void stirFor(double s) {
        // Counts in frames at 60 per second, so 0.25 seconds makes 15 stay events. The fraction of
        // a frame is dropped.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) stir(*spoon);
    }
    const std::string& shown() {
        return mixture->gameObject().getComponent<engine::Image>()->sprite->name;
    }

    GameObject* bowlObject = nullptr;
    GameObject* spoon = nullptr;
    LMMPh1Mixture* mixture = nullptr;
};

TEST_F(LipstickMixingTest, TheFirstFiftyOneStepsAreIgnoredAndTheNextStirs) {
    for (int i = 0; i < 51; ++i) stir(*spoon);
    EXPECT_EQ(mixture->stirSteps(), 0);
    EXPECT_TRUE(level->Ingredents->activeSelf());
    EXPECT_FALSE(toolPlaying());
    stir(*spoon);
    EXPECT_EQ(mixture->stirSteps(), 1);
    EXPECT_FALSE(level->Ingredents->activeSelf());
    EXPECT_TRUE(toolPlaying());
    EXPECT_EQ(mixture->gameObject().getComponent<engine::Image>()->color, glm::vec4(1.0f));
}

TEST_F(LipstickMixingTest, AnotherTagNeitherCountsTowardsTheIgnoredStepsNorStirs) {
    GameObject& pan = tool("Pan", "Collision_ob");
    // A hundred pan events would easily exceed the 51 ignored ones. The spoon must still have its
    // own 51 to go through afterwards.
    for (int i = 0; i < 100; ++i) stir(pan);
    for (int i = 0; i < 51; ++i) stir(*spoon);
    EXPECT_EQ(mixture->stirSteps(), 0);
}

TEST_F(LipstickMixingTest, OneStirStepEveryTwoSecondsWhateverThePlayerDoes) {
    // The 52nd event is the first accepted one and starts the two-second wait.
    for (int i = 0; i < 52; ++i) stir(*spoon);
    ASSERT_EQ(mixture->stirSteps(), 1);
    stirFor(1.9);
    EXPECT_EQ(mixture->stirSteps(), 1);
    // Lifting and returning the spoon does not hurry the wait.
    mixture->OnTriggerExit2D(area(*spoon));
    EXPECT_FALSE(toolPlaying());
    stir(*spoon);
    EXPECT_EQ(mixture->stirSteps(), 1);
    // Carries the time since the first step from just over 1.9 seconds to just over 2.1, across
    // the two-second limit.
    stirFor(0.2);
    EXPECT_EQ(mixture->stirSteps(), 2);
}

TEST_F(LipstickMixingTest, StirringFollowsTheChosenColourAndFinishesIntoTheTin) {
    level->CarryonIndex = 1;
    for (int i = 0; i < 52; ++i) stir(*spoon);
    EXPECT_EQ(shown(), "plum0");  // the cycle's first frame lasts 0.2 s
    stirFor(0.25);
    EXPECT_EQ(shown(), "plum1");
    // About 4.25 seconds after the first step, the steps due at 2 and 4 seconds have been taken,
    // which makes three. The finish is due at 6 seconds and falls within the next 2.1.
    stirFor(4.0);
    EXPECT_EQ(mixture->stirSteps(), 3);
    EXPECT_TRUE(spoon->activeSelf());
    stirFor(2.1);  // the next allowed step after the last picture finishes
    EXPECT_FALSE(spoon->activeSelf());
    EXPECT_FALSE(mixture->Spoon_Indica->activeSelf());
    EXPECT_FALSE(triggers(mixture->gameObject()));
    EXPECT_EQ(shown(), "plum2");
    EXPECT_TRUE(engine.log().contains("Complete"));

    seconds(1.1);
    EXPECT_NEAR(glm::distance(bowlObject->transform().position(), mixture->Bowl_Pos->position()),
                0.0f, 1e-4f);
    EXPECT_TRUE(level->Ob_Tin->activeSelf());
    // The tin appears first and its lid cannot be pressed yet. The button and its hint follow
    // within the next second.
    EXPECT_FALSE(level->btn_lid->enabled());
    seconds(1.0);
    EXPECT_TRUE(level->btn_lid->enabled());
    EXPECT_TRUE(level->Lid_Btn_Indic->activeSelf());
}

}  // namespace
