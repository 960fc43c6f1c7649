/*
 * Checks how JSON text turns into objects, components, references and event lists in a scene, and
 * which messages come back when the data is bad. Most tests pass a literal scene through load()
 * and then look objects up by their slash-separated path from the root. The error tests share one
 * body: each case holds a bad scene and the one message it must produce, compared word for word.
 * Later tests go through loadFile and readBuildList instead, where the input itself cannot be
 * opened, parsed or accepted.
 */
#include "platform/data/scene_loader.h"

#include <gtest/gtest.h>

#include "../core/probe.h"
#include "platform/data/reflection.h"
#include "platform/ui/text.h"

using engine::GameObject;
using nlohmann::json;
using test::Probe;

namespace {

struct SceneLoaderTest : ::testing::Test, test::EngineFixture {
    // json::parse throws on broken syntax, so a literal given here has to be valid JSON; broken
    // syntax is tested through loadFile. The last argument is only a label, and it is the prefix
    // that the expected error messages start with.
    engine::SceneLoader::Result load(const std::string& text) {
        return engine::SceneLoader::loadJson(scene(), json::parse(text), "fixture.json");
    }
};

TEST_F(SceneLoaderTest, BuildsHierarchyTransformsFieldsAndReferences) {
    // References are written as paths. "Root/Hint" is a sibling of the object holding the field,
    // "Root/Tool" is that object itself, and "Root" is its parent, so paths have to resolve in
    // every direction within the tree.
    auto r = load(R"({"objects": [
      {"name": "Root", "position": [1, 2, 0], "scale": 2, "children": [
        {"name": "Hint", "active": false, "tag": "Collision_ob_2"},
        {"name": "Tool", "rotation": [0, 0, 90], "components": [
          {"type": "test::Probe", "label": "tool", "count": 3, "speed": 1.5,
           "target": "Root/Hint", "peer": "Root/Tool", "targets": ["Root", null]}]}]}]})");
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    GameObject* tool = scene().find("Root/Tool");
    // A fatal check, because the lines below dereference the pointer; the same goes for the
    // component.
    ASSERT_NE(tool, nullptr);
    Probe* p = tool->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->label, "tool");
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->target.get(), scene().find("Root/Hint"));
    // The path in the data names an object, yet the field ends up holding the Probe found on that
    // object, here the very component that owns the field.
    EXPECT_EQ(p->peer.get(), p);
    // A null in a list of references keeps its slot: two entries in the data give two in the
    // field, the second one empty. Dropping it would shift the entries after it.
    ASSERT_EQ(p->targets.size(), 2u);
    EXPECT_EQ(p->targets[0].get(), scene().find("Root"));
    EXPECT_FALSE(p->targets[1]);
    EXPECT_FALSE(scene().find("Root/Hint")->activeSelf());
    EXPECT_EQ(scene().find("Root/Hint")->tag(), "Collision_ob_2");
    EXPECT_NEAR(tool->transform().localEulerAngles().z, 90.0f, 1e-3);
    // A single number for "scale" is spread over the axes, so 2 has to show up in y as well.
    EXPECT_NEAR(scene().find("Root")->transform().localScale().y, 2.0f, 1e-6);
}

TEST_F(SceneLoaderTest, RectTransformsUseAnchorsPivotAndAnchoredPosition) {
    // Both children hang from a 1080 by 1920 parent. TopLeft has its two anchors on one point, so
    // "size" is its real size; Stretch has them in opposite corners, so "size" is added to the
    // size of the parent.
    load(R"({"objects": [{"name": "Canvas", "size": [1080, 1920], "children": [
      {"name": "TopLeft", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
       "size": [100, 50], "anchored": [20, -30]},
      {"name": "Stretch", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -40]}]}]})");
    const engine::Transform& tl = scene().find("Canvas/TopLeft")->transform();
    // Positions count from the middle of the parent, whose top left corner is at (-540, 960). The
    // pivot is the top left corner too, so the anchored offset is simply added: x = -540 + 20 =
    // -520, y = 960 - 30 = 930.
    EXPECT_FLOAT_EQ(tl.localPosition().x, -540 + 20);
    EXPECT_FLOAT_EQ(tl.localPosition().y, 960 - 30);
    EXPECT_FLOAT_EQ(tl.anchoredPosition().x, 20);
    // The anchors span the whole parent and the size of -40 takes 40 off each axis: 1080 - 40 =
    // 1040 and 1920 - 40 = 1880.
    const glm::vec2 stretched = scene().find("Canvas/Stretch")->transform().rectSize();
    EXPECT_FLOAT_EQ(stretched.x, 1040);
    EXPECT_FLOAT_EQ(stretched.y, 1880);
}

TEST_F(SceneLoaderTest, EventListsCallOperationsAndBuiltIns) {
    // The list mixes calls without an argument, with a fixed argument and with the value of the
    // event. SetActive names no component because it acts on the object itself, while SetEnabled
    // acts on the named component.
    load(R"({"objects": [
      {"name": "Popup"},
      {"name": "Target", "components": [{"type": "test::Probe", "label": "t"}]},
      {"name": "Source", "components": [{"type": "test::Probe", "label": "s", "onPoke": [
         {"target": "Target", "component": "test::Probe", "call": "Poke"},
         {"target": "Target", "component": "test::Probe", "call": "SetCount", "arg": 9},
         {"target": "Target", "component": "test::Probe", "call": "SetSpeed"},
         {"target": "Popup", "call": "SetActive", "arg": false},
         {"target": "Target", "component": "test::Probe", "call": "SetEnabled", "arg": false}]}]}]})");
    scene().goLive();
    Probe* target = scene().find("Target")->getComponent<Probe>();
    // Drops whatever was logged while the scene went live, so that the final comparison sees only
    // what the event caused.
    Probe::journal().clear();
    scene().find("Source")->getComponent<Probe>()->onPoke.invoke(0.25f);
    // The fixed argument 9 wins over the 0.25 that the event carries.
    EXPECT_EQ(target->count, 9);
    EXPECT_FLOAT_EQ(target->speed, 0.25f);  // no fixed argument: takes the event's value
    EXPECT_FALSE(scene().find("Popup")->activeSelf());
    EXPECT_FALSE(target->enabled());
    // The order matters: Poke is first in the list and SetEnabled last, and it is the disabling
    // that logs OnDisable. The calls in between leave no entry.
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"t:Poke", "t:OnDisable"}));
}

// One bad scene with its message. The name becomes part of the test's name, so within one
// instantiation it has to be unique and made of letters, digits or underscores. The pointers refer
// to string literals, which live as long as the program.
struct ErrorCase {
    const char* name;
    const char* scene;
    const char* expected;
};

// Adds a parameter to the existing fixture, so load() and the engine are set up for these cases
// just as for the plain tests.
class SceneLoaderErrors : public SceneLoaderTest,
                          public ::testing::WithParamInterface<ErrorCase> {};

// One mistake must give exactly one error, with no follow-up errors from the same spot. The size
// is checked fatally because the next line indexes the list. The message must also reach the
// engine's log, not only the result.
TEST_P(SceneLoaderErrors, NameFileObjectAndField) {
    auto r = load(GetParam().scene);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], GetParam().expected);
    EXPECT_TRUE(engine.log().contains(GetParam().expected));
}

// Mistakes in what the data says rather than in the size of its values. The object is given by its
// full path, as 'A/B' shows for a child, and a field is prefixed with its component class.
// NotAScene is valid JSON but a list at the top, so its message can name no object.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderErrors,
    ::testing::Values(
        ErrorCase{"UnknownClass",
                  R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                  "fixture.json: object 'A': unknown component class 'Nope'"},
        ErrorCase{
            "UnknownField",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "test::Probe", "colour": 1}]}]}]})",
            "fixture.json: object 'A/B', field 'test::Probe.colour': unknown field"},
        ErrorCase{
            "WrongType",
            R"({"objects": [{"name": "A", "components": [{"type": "test::Probe", "count": "three"}]}]})",
            "fixture.json: object 'A', field 'test::Probe.count': expected a number, found "
            "\"three\""},
        ErrorCase{
            "DanglingReference",
            R"({"objects": [{"name": "A", "components": [{"type": "test::Probe", "target": "A/Gone"}]}]})",
            "fixture.json: object 'A', field 'test::Probe.target': no object at path 'A/Gone'"},
        ErrorCase{
            "UnknownOperation",
            R"({"objects": [{"name": "A", "components": [{"type": "test::Probe", "onPoke": [{"target": "A", "component": "test::Probe", "call": "Jump"}]}]}]})",
            "fixture.json: object 'A', field 'test::Probe.onPoke': test::Probe has no operation "
            "'Jump'"},
        ErrorCase{
            "BadArgument",
            R"({"objects": [{"name": "A", "components": [{"type": "test::Probe", "onPoke": [{"target": "A", "component": "test::Probe", "call": "SetCount", "arg": "x"}]}]}]})",
            "fixture.json: object 'A', field 'test::Probe.onPoke': event argument \"x\" does not "
            "fit the operation"},
        ErrorCase{"NotAScene", R"([1, 2])",
                  "fixture.json: a scene file needs an \"objects\" list"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values out of a field's range or of the wrong JSON type: one designer error
// each, and the object is still built with the field left as it was.
INSTANTIATE_TEST_SUITE_P(
    OutOfRangeOrWrongType, SceneLoaderErrors,
    ::testing::Values(
        ErrorCase{
            "FontSizeBeyondAnInt",
            R"({"objects": [{"name": "A", "components": [{"type": "Text", "fontSize": 5e34}]}]})",
            "fixture.json: object 'A', field 'Text.fontSize': 5e+34 is out of range (-1000000 to "
            "1000000)"},
        ErrorCase{
            "IntegerBeyondTheDesignerRange",
            R"({"objects": [{"name": "A", "components": [{"type": "test::Probe", "count": 2147483648}]}]})",
            "fixture.json: object 'A', field 'test::Probe.count': 2147483648 is out of range "
            "(-1000000 to 1000000)"},
        ErrorCase{
            "FloatBeyondAFloat",
            R"({"objects": [{"name": "A", "components": [{"type": "test::Probe", "speed": -1e39}]}]})",
            "fixture.json: object 'A', field 'test::Probe.speed': -1e+39 is out of range (-1000000 "
            "to 1000000)"},
        ErrorCase{"ObjectSize", R"({"objects": [{"name": "A", "size": [1e38, 10]}]})",
                  "fixture.json: object 'A', field 'size': 1e+38 is out of range (-1000000 to "
                  "1000000)"},
        ErrorCase{"PositionComponent",
                  R"({"objects": [{"name": "A", "position": [0, 0, 2000001]}]})",
                  "fixture.json: object 'A', field 'position': 2000001 is out of range (-1000000 "
                  "to 1000000)"},
        ErrorCase{"UniformScale", R"({"objects": [{"name": "A", "scale": 1e38}]})",
                  "fixture.json: object 'A', field 'scale': 1e+38 is out of range (-1000000 to "
                  "1000000)"},
        ErrorCase{
            "EnumerationBeyondAnInt",
            R"({"objects": [{"name": "A", "components": [{"type": "Image", "fillMethod": 1e10}]}]})",
            "fixture.json: object 'A', field 'Image.fillMethod': expected an enumeration value "
            "(integer), found 10000000000.0"},
        ErrorCase{
            "EnumerationIntegerBeyondTheRange",
            R"({"objects": [{"name": "A", "components": [{"type": "Image", "fillMethod": 9000000000}]}]})",
            "fixture.json: object 'A', field 'Image.fillMethod': 9000000000 is out of range "
            "(-1000000 to 1000000)"},
        ErrorCase{
            "RangeOfFloats",
            R"({"objects": [{"name": "A", "components": [{"type": "ParticleSystem", "startSize": [1, 1e39]}]}]})",
            "fixture.json: object 'A', field 'ParticleSystem.startSize': 1e+39 is out of range "
            "(-1000000 to 1000000)"},
        ErrorCase{
            "EventIntegerArgument",
            R"({"objects": [{"name": "A", "components": [{"type": "test::Probe", "onPoke": [{"target": "A", "component": "test::Probe", "call": "SetCount", "arg": -9000000000}]}]}]})",
            "fixture.json: object 'A', field 'test::Probe.onPoke': -9000000000 is out of range "
            "(-1000000 to 1000000)"},
        ErrorCase{
            "EventFloatArgument",
            R"({"objects": [{"name": "A", "components": [{"type": "test::Probe", "onPoke": [{"target": "A", "component": "test::Probe", "call": "SetSpeed", "arg": 1e39}]}]}]})",
            "fixture.json: object 'A', field 'test::Probe.onPoke': 1e+39 is out of range (-1000000 "
            "to 1000000)"},
        ErrorCase{
            "NameIsAList", R"({"objects": [{"name": ["A"], "children": [{"name": "B"}]}]})",
            "fixture.json: object 'GameObject', field 'name': expected a text, found [\"A\"]"},
        ErrorCase{
            "LongValueIsQuotedShort",
            R"({"objects": [{"name": "A", "tag": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]}]})",
            "fixture.json: object 'A', field 'tag': expected a text, found "
            "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
            "1,1,1,1,1,1,1,1..."},
        ErrorCase{"TagIsANumber", R"({"objects": [{"name": "A", "tag": 5}]})",
                  "fixture.json: object 'A', field 'tag': expected a text, found 5"},
        ErrorCase{
            "EventComponentIsANumber",
            R"({"objects": [{"name": "A", "components": [{"type": "test::Probe", "onPoke": [{"target": "A", "component": 3, "call": "Poke"}]}]}]})",
            "fixture.json: object 'A', field 'test::Probe.onPoke': expected a component class "
            "name for \"component\", found 3"},
        ErrorCase{
            "TextIsANumber",
            R"({"objects": [{"name": "A", "components": [{"type": "test::Probe", "label": 12}]}]})",
            "fixture.json: object 'A', field 'test::Probe.label': expected a text, found 12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, AFieldRefusedForItsValueKeepsWhatItHadAndTheRestLoads) {
    // Mixes refused and valid values on one object and even within one component, to show that a
    // refusal stops at the single field.
    auto r = load(
        R"({"objects": [{"name": "Plain"}, {"name": "A", "size": [1e38, 10], "position": [1, 2, 3],
      "components": [{"type": "Text", "fontSize": 5e34, "text": "hi"},
                     {"type": "test::Probe", "count": 1e20, "speed": 2.5}]}]})");
    // One for the object's size, one for fontSize and one for count.
    EXPECT_EQ(r.errors.size(), 3u);
    const GameObject* a = scene().find("A");
    ASSERT_NE(a, nullptr);
    // The untouched object "Plain" supplies the default size, so no number has to be repeated
    // here. Of the pair [1e38, 10] only the first value is out of range, yet the 10 is not applied
    // either.
    EXPECT_EQ(a->transform().sizeDelta(), scene().find("Plain")->transform().sizeDelta());
    EXPECT_EQ(a->transform().localPosition(), glm::vec3(1, 2, 3));
    // A freshly built Text gives the value to expect, so the test holds if that default changes.
    EXPECT_EQ(a->getComponent<engine::Text>()->fontSize, engine::Text().fontSize);
    EXPECT_EQ(a->getComponent<engine::Text>()->text, "hi");
    // 1e20 is refused rather than cut down to the nearest allowed number, so count still has its
    // starting value of 0.
    EXPECT_EQ(a->getComponent<Probe>()->count, 0);
    EXPECT_FLOAT_EQ(a->getComponent<Probe>()->speed, 2.5f);
}

TEST_F(SceneLoaderTest, MalformedFilesAreReportedNotThrown) {
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps test processes that run at the same time from sharing a file.
    const auto file = dir / ("atelier-bad-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before loadFile opens it. The text breaks off inside the first object.
    std::ofstream(file) << "{\"objects\": [ {\"name\": \"A\", ";
    auto r = engine::SceneLoader::loadFile(scene(), file);
    EXPECT_FALSE(r.readable);
    ASSERT_EQ(r.errors.size(), 1u);
    // Only a part is compared, since the rest of the message may depend on the path and the
    // parser.
    EXPECT_NE(r.errors[0].find("malformed JSON"), std::string::npos);
    std::filesystem::remove(file);
    // A file that does not exist is reported through the same flag as one that cannot be parsed.
    auto missing = engine::SceneLoader::loadFile(scene(), dir / "no-such-scene.json");
    EXPECT_FALSE(missing.readable);
}

// Nesting far beyond any real scene is refused when the file is read: walking
// it would overflow the stack.
TEST_F(SceneLoaderTest, DeeplyNestedFilesAreRefusedAsAWhole) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("atelier-deep-" + std::to_string(::getpid()) + ".json");
    std::string children;
    // Each pass opens two levels, an object and its list of children, so 50000 passes nest 100000
    // deep, far beyond the 200 named in the message.
    for (int i = 0; i < 50000; ++i) children += R"({"name": "A", "children": [)";
    std::ofstream(file) << R"({"objects": [)" << children << std::string(100000, ']') << "]}";
    auto r = engine::SceneLoader::loadFile(scene(), file);
    // Removed before the checks, so a fatal failure below cannot leave the large file behind.
    std::filesystem::remove(file);
    EXPECT_FALSE(r.readable);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find(": too deeply nested (more than 200 levels)"), std::string::npos);
    // Refused as a whole means that not even the outermost objects, which lie within the limit,
    // have been built.
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(SceneLoaderTest, BuildListReportsItsOwnErrors) {
    std::string error;
    // The reason comes back through the pointer, while the empty list alone could also mean a file
    // without entries.
    auto entries = engine::SceneLoader::readBuildList("/nonexistent/build.json", &error);
    EXPECT_TRUE(entries.empty());
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

}  // namespace
