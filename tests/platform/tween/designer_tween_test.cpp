#include "platform/tween/designer_tween.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../core/probe.h"
#include "platform/data/reflection.h"
#include "platform/data/scene_loader.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

using engine::DesignerTween;
using engine::GameObject;
using test::Probe;

namespace {

constexpr double kFrame = 0.125;

// A panel with the two designer tweens a popup usually carries: "In" grows
// it from nothing and tells a listener when it is done, "Out" slides it away.
// A button's event list restarts "In" through the event-list operation.
constexpr const char* kPanelScene = R"({"objects": [
  {"name": "Listener", "components": [{"type": "test::Probe", "label": "listener"}]},
  {"name": "Button", "components": [{"type": "test::Probe", "label": "button", "onPoke": [
     {"target": "Panel", "component": "DesignerTween", "call": "RestartById", "arg": "In"}]}]},
  {"name": "Panel", "components": [
    {"type": "DesignerTween", "id": "In", "kind": "scale", "useFrom": true, "from": [0, 0, 1],
     "to": [1, 1, 1], "duration": 1, "ease": "Linear", "autoplay": false,
     "onComplete": [{"target": "Listener", "component": "test::Probe", "call": "Poke"}]},
    {"type": "DesignerTween", "id": "Out", "kind": "localMove", "to": [0, -8, 0],
     "duration": 1, "ease": "Linear", "autoplay": false}]},
  {"name": "Spinner", "components": [
    {"type": "DesignerTween", "id": "Start", "kind": "localMove", "to": [4, 0, 0],
     "duration": 1, "ease": "Linear", "delay": 0.5}]}]})";

struct DesignerTweenTest : ::testing::Test, test::EngineFixture {
    DesignerTweenTest() {
        // Built before it goes live, as a scene change does, so that every
        // field is bound before the first OnEnable.
        engine.scenes().openBuilt("Panel", [](engine::Scene& s) {
            auto result =
                engine::SceneLoader::loadJson(s, nlohmann::json::parse(kPanelScene), "panel.json");
            EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        });
        Probe::journal().clear();
    }
    GameObject& panel() { return *scene().find("Panel"); }
    float scale() { return panel().transform().localScale().x; }
    float y() { return panel().transform().localPosition().y; }
    void run(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    int pokes() {
        return static_cast<int>(std::count(Probe::journal().begin(), Probe::journal().end(),
                                           std::string("listener:Poke")));
    }
};

TEST_F(DesignerTweenTest, WithoutAutoplayNothingMovesUntilAsked) {
    run(2.0);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(y(), 0.0f);
}

TEST_F(DesignerTweenTest, RestartPauseAndPlayByIdTouchOnlyThatId) {
    DesignerTween::Restart(panel(), "In");
    EXPECT_EQ(scale(), 0.0f);  // the designer's start value shows at once
    run(0.25);
    EXPECT_FLOAT_EQ(scale(), 0.25f);
    EXPECT_EQ(y(), 0.0f);  // "Out" was not asked

    DesignerTween::Pause(panel(), "In");
    run(0.5);
    EXPECT_FLOAT_EQ(scale(), 0.25f);
    DesignerTween::Play(panel(), "In");
    run(0.25);
    EXPECT_FLOAT_EQ(scale(), 0.5f);

    DesignerTween::Restart(panel(), "In");  // mid-run: back to the start
    EXPECT_EQ(scale(), 0.0f);
    run(1.0);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(pokes(), 1);  // the completion event list ran once
}

TEST_F(DesignerTweenTest, KillStopsWhereItIsWithoutTheCompletionList) {
    DesignerTween::Restart(panel(), "In");
    run(0.5);
    DesignerTween::Kill(panel(), "In");
    run(1.0);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_EQ(pokes(), 0);
    DesignerTween::Play(panel(), "In");  // nothing under way: a fresh run
    EXPECT_EQ(scale(), 0.0f);
    run(1.0);
    EXPECT_EQ(pokes(), 1);
}

TEST_F(DesignerTweenTest, FinishedRunRestartsAndReportsAgain) {
    DesignerTween::Restart(panel(), "Out");
    run(1.0);
    EXPECT_FLOAT_EQ(y(), -8.0f);
    EXPECT_EQ(pokes(), 0);
    DesignerTween::Restart(panel(), "In");
    run(1.0);
    EXPECT_EQ(pokes(), 1);
    DesignerTween::Restart(panel(), "In");
    run(1.0);
    EXPECT_EQ(pokes(), 2);
    // "Out" reads its start afresh: it is already there, so it stays.
    DesignerTween::Restart(panel(), "Out");
    run(0.5);
    EXPECT_FLOAT_EQ(y(), -8.0f);
}

TEST_F(DesignerTweenTest, EventListsRestartById) {
    scene().find("Button")->getComponent<Probe>()->onPoke.invoke();
    run(0.5);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
}

TEST_F(DesignerTweenTest, AutoplayWaitsForItsDelayAndStopsWithItsObject) {
    GameObject& spinner = *scene().find("Spinner");
    run(1.0);
    EXPECT_FLOAT_EQ(spinner.transform().localPosition().x, 2.0f);
    GameObject::destroy(&spinner);
    run(0.25);
    EXPECT_FALSE(engine::IsTweening(panel()));
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

}  // namespace
