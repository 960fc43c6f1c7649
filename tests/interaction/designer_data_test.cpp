/*
 * Loads small JSON scenes and checks that values written under the designers' field names reach
 * the matching component fields. Each test hands its text to the scene loader through the fixture,
 * requires an empty error list, then finds an object by its path and reads the component back.
 * References are written as scene paths and come back as pointers to an object, or to a component
 * on it. Enums are written as plain integers.
 */
#include <gtest/gtest.h>

#include "../platform/core/probe.h"
#include "interaction/my_drag_script.h"
#include "interaction/picture_records.h"
#include "platform/data/reflection.h"
#include "platform/data/scene_loader.h"
#include "platform/scratch/erase_progress.h"
#include "platform/scratch/scratch_card.h"
#include "platform/scratch/scratch_card_manager.h"
#include "scenes/scratch_demo_ui.h"

using engine::GameObject;

namespace {

// A record holder as a level script keeps them, indexed by the choice.
class RecordHolder : public engine::Behaviour {
  public:
    std::vector<game::BowlSp> Mixturebowl;
    std::vector<game::btn_SCSecond> btn_Carryon;
    std::vector<game::MutiplePositions> Fruits_Pos;
    std::vector<game::FruitJuice> FJ;
    // Each string is the key looked up in the scene's JSON, so it has to match the fixture text
    // letter for letter; the member pointer gives the type to read it as.
    static void reflect(engine::Reflector<RecordHolder>& r) {
        r.field("Mixturebowl", &RecordHolder::Mixturebowl);
        r.field("btn_Carryon", &RecordHolder::btn_Carryon);
        r.field("Fruits_Pos", &RecordHolder::Fruits_Pos);
        r.field("FJ", &RecordHolder::FJ);
    }
};
// Registration lets a scene ask for this class with "type": "RecordHolder"; without it the loader
// has no way to build the test's own component.
ATELIER_REGISTER(RecordHolder)

struct DesignerDataTest : ::testing::Test, test::EngineFixture {
    // Malformed text makes the JSON parser throw here, so a typing slip in a fixture ends the test
    // as an exception and not as an entry in the result's errors.
    engine::SceneLoader::Result load(const std::string& text) {
        return engine::SceneLoader::loadJson(scene(), nlohmann::json::parse(text), "fixture.json");
    }
};

TEST_F(DesignerDataTest, DraggableToolReadsEveryFieldByItsDesignerName) {
    const auto r =
        load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Hint"}, {"name": "HeldHint"},
      {"name": "Spoon", "components": [{"type": "CanvasGroup"},
        {"type": "MyDragScript", "Indicate": 1, "EnableIndicator": true, "IndicatorImg": "Canvas/Hint",
         "IndicatorImg2": "Canvas/HeldHint", "GrabArea": 1, "MovetoStart": 1, "ClampType": 1,
         "Position": 1, "Type": 1, "X1": -300, "X2": 300, "Y1": -500, "Y2": 400, "Z": 0.5,
         "canvas": "Canvas", "isFront": false, "Animbool": true, "scale": 1,
         "PointerDown": [{"target": "Canvas/Hint", "call": "SetActive", "arg": false}],
         "PointerUp": []}]}]}]})");
    // The message after << is evaluated only when the assertion fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    auto* drag = scene().find("Canvas/Spoon")->getComponent<game::MyDragScript>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->Indicate, game::Indicator::Yes);
    EXPECT_EQ(drag->IndicatorImg2.get(), scene().find("Canvas/HeldHint"));
    EXPECT_EQ(drag->GrabArea, game::GrabPoint::Pivot);
    EXPECT_EQ(drag->MovetoStart, game::Movement::Fast);
    EXPECT_EQ(drag->ClampType, game::Clamping::NonClamp);
    EXPECT_EQ(drag->Position, game::OnUpPosition::StartPosition);
    EXPECT_EQ(drag->Type, game::PositionType::LocalPosition);
    EXPECT_FLOAT_EQ(drag->Y2, 400);
    EXPECT_FLOAT_EQ(drag->Z, 0.5f);
    // The text names the object "Canvas", while the field ends up with the Canvas component on
    // that object: the field's type decides what a path resolves to.
    EXPECT_EQ(drag->canvas.get(), scene().find("Canvas")->getComponent<engine::Canvas>());
    EXPECT_FALSE(drag->isFront);
    EXPECT_TRUE(drag->Animbool);
    EXPECT_EQ(drag->scale, 1);
    EXPECT_EQ(drag->PointerDown.bindings().size(), 1u);
}

TEST_F(DesignerDataTest, RecordsAreReadAsListsOfObjects) {
    // The holder sits on the parent and its paths lead to its own children, so the references can
    // only be resolved once those children exist. The second bowl has an empty list, which still
    // counts as a record.
    const auto r = load(R"({"objects": [{"name": "Level", "children": [
      {"name": "Red", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Pink", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Slot"}],
      "components": [{"type": "RecordHolder",
        "Mixturebowl": [{"Sp_BowlMixture": ["photo/tick.svg", "photo/crown.svg"]}, {"Sp_BowlMixture": []}],
        "btn_Carryon": [{"btn": ["Level/Red"]}, {"btn": ["Level/Pink"]}],
        "Fruits_Pos": [{"Pos": ["Level/Slot"]}],
        "FJ": [{"Name": "Berry", "UpperLayer": "Level/Red", "C_Particles": [1, 0.2, 0.4, 1],
                "Sp_Mixture": ["photo/tick.svg"]}]}]}]})");
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    auto* holder = scene().find("Level")->getComponent<RecordHolder>();
    ASSERT_EQ(holder->Mixturebowl.size(), 2u);
    EXPECT_EQ(holder->Mixturebowl[0].Sp_BowlMixture.size(), 2u);
    // The second record has to hold the second button; a reader that reused one record for the
    // whole list would give the wrong name here.
    EXPECT_EQ(holder->btn_Carryon[1].btn[0]->gameObject().name(), "Pink");
    EXPECT_EQ(holder->Fruits_Pos[0].Pos[0].get(), &scene().find("Level/Slot")->transform());
    EXPECT_EQ(holder->FJ[0].Name, "Berry");
    // Colours are lists in red, green, blue, alpha order, so 0.2 in [1, 0.2, 0.4, 1] is the green
    // part.
    EXPECT_FLOAT_EQ(holder->FJ[0].C_Particles.g, 0.2f);
}

TEST_F(DesignerDataTest, ScratchRevealBindsItsSurface) {
    // All five components share one object, so the same path "Face" has to give a different
    // component to each field. The null entries must load without an error too.
    const auto r = load(R"({"objects": [{"name": "Face", "size": [400, 200], "components": [
        {"type": "ScratchCard", "Mode": 1, "sprite": "photo/lips_paint.svg", "BrushSize": 50},
        {"type": "ScratchCardImage"},
        {"type": "EraseProgress", "Card": "Face"},
        {"type": "ScratchCardManager", "Card": "Face", "InputEnabled": false},
        {"type": "ScratchDemoUI", "CardManager": "Face", "Card": "Face", "EraseProgress": "Face",
         "SelectMode": 1, "LMM": null, "FMM1": null}]}]})");
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    auto* reveal = scene().find("Face")->getComponent<game::ScratchDemoUI>();
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->SelectMode, engine::ScratchMode::Restore);
    EXPECT_TRUE(reveal->EraseProgress);
    // Reading 50 through the Card reference shows that it leads to the very ScratchCard loaded
    // above, with its own brush size.
    EXPECT_FLOAT_EQ(reveal->Card->BrushSize, 50.0f);
}

}  // namespace
