/*
 * Drives four lipstick stations through a drop while one of their level references is still unset.
 * Each case attaches its component to a fresh station object, a tagged tool enters the trigger,
 * and the engine log is then searched for the resulting error. The tool's drag and trigger states
 * are checked last, after a second of play.
 */
#include <functional>

#include "levels/lipstick/lipstick_bowl.h"
#include "levels/lipstick/lipstick_bud_tin.h"
#include "levels/lipstick/lipstick_candle.h"
#include "levels/lipstick/lipstick_tin.h"
#include "platform/core/engine.h"
#include "station_fixture.h"

namespace {

using engine::GameObject;

// A station whose level reference the designer left unset: the drop writes
// one designer error naming the object and the field, and the tool stays in
// the player's hand instead of flying off into a half-played routine.
struct UnsetCase {
    const char* name;
    const char* tag;
    // Searched for in the log with a dot in front, so "LMM" matches only lines containing ".LMM".
    const char* field;
    std::function<void(engine::GameObject&)> addStation;
};

struct UnsetReferenceTest : test::StationFixture, ::testing::WithParamInterface<UnsetCase> {};

TEST_P(UnsetReferenceTest, TheDropWritesOneDesignerErrorAndLeavesTheToolInPlay) {
    const UnsetCase& c = GetParam();
    engine::GameObject& station = rect(std::string("Unset") + c.name, {200, 200});
    station.addComponent<engine::BoxCollider2D>().size = {200, 200};
    c.addStation(station);
    engine::GameObject& ob = tool("Tool", c.tag);
    frames(1);

    auto* behaviour = station.getComponent<engine::Behaviour>();
    behaviour->OnTriggerEnter2D(area(ob));
    // The second entry shows that a repeated drop adds no second error, since the count below must
    // be exactly one.
    behaviour->OnTriggerEnter2D(area(ob));
    seconds(1);

    int errors = 0;
    // A line counts only if it holds both the station's path and the field, so unrelated log
    // output cannot affect the result.
    for (const std::string& line : engine::log().lines())
        if (line.find(station.path()) != std::string::npos &&
            line.find(std::string(".") + c.field) != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1) << c.name;
    EXPECT_TRUE(drags(ob)) << c.name;
    EXPECT_TRUE(triggers(ob)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Lipstick, UnsetReferenceTest,
    ::testing::Values(
        UnsetCase{"Bowl", "Collision_ob", "LMM",
                  [](engine::GameObject& go) { go.addComponent<game::LMPh1Bowl>(); }},
        UnsetCase{"Tin", "Collision_ob_5", "LMM",
                  [](engine::GameObject& go) {
                      // T_bowl_pos is filled with the station's own transform so that LMM is the
                      // reference this case is about.
                      go.addComponent<game::LMMPh1Tin>().T_bowl_pos = &go.transform();
                  }},
        UnsetCase{"Candle", "Collision_ob", "LMM",
                  [](engine::GameObject& go) { go.addComponent<game::LMPh1Candle>(); }},
        UnsetCase{"BudTin", "Collision_ob", "T_bud",
                  [](engine::GameObject& go) { go.addComponent<game::LMMPh2Tin>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
