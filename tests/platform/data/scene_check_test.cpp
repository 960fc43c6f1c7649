// The scene check over small scenes that mount level files: what it reports,
// and that relative and absolute paths land on the right objects.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../core/probe.h"
#include "platform/data/reflection.h"
#include "platform/data/scene_loader.h"

namespace checktest {

// A station with one place it cannot work without.
class Station : public engine::Behaviour {
  public:
    // Written in files as a path to an object and read here as that object's transform. Because of
    // required() below, a missing key and an empty path are both reported.
    engine::TransformRef place;
    // Not required, so null is accepted: the case that sets it to null expects an error about
    // place and none about spare.
    engine::Ref<engine::GameObject> spare;
    static void reflect(engine::Reflector<Station>& r) {
        r.field("place", &Station::place).required();
        r.field("spare", &Station::spare);
    }
};

}  // namespace checktest
// The qualified name given here is the one the JSON files write as "type".
ATELIER_REGISTER(checktest::Station)

namespace {

namespace fs = std::filesystem;

// A level file mounted under Canvas/Levels/Level: references written relative to its root.
constexpr const char* kLevel = R"({"root": {"children": [
  {"name": "Places", "children": [{"name": "Pan_Pos"}]},
  {"name": "Bowl", "components": [
    {"type": "checktest::Station", "place": "Places/Pan_Pos", "spare": "/Frame"},
    {"type": "test::Probe", "target": ".", "onPoke": [
      {"target": "/Frame", "call": "SetActive", "arg": false}]}]}]}})";

// One set of files with the one error, or none, that checking them must give. The test compares
// the whole message, so a case with two mistakes would fail.
struct CheckCase {
    // Becomes part of the test's name and of its directory, so it has to be unique within its
    // suite and made of characters gtest allows in names.
    const char* name;
    const char* scene;     // main.json
    const char* level;     // levels/level.json
    const char* expected;  // "" for a clean check
};

class SceneCheck : public ::testing::TestWithParam<CheckCase>, public test::EngineFixture {
  protected:
    // GetParam() can be used here already, because gtest sets the parameter before it builds the
    // fixture. Process id and case name together keep the directories of parallel runs apart.
    fs::path dir = fs::temp_directory_path() /
                   ("atelier-check-" + std::to_string(::getpid()) + "-" + GetParam().name);
    void SetUp() override {
        // Creates dir and levels in one go, before the writes, since an ofstream does not create
        // missing directories.
        fs::create_directories(dir / "levels");
        write("main.json", GetParam().scene);
        write("levels/level.json", GetParam().level);
        // Written for each case, though just MountCycle reaches it. Level's child Loop mounts this
        // file once, which is fine; its child Again then mounts it a second time from within
        // itself, and that is the error.
        write("levels/loop.json",
              R"({"root": {"children": [{"name": "Again", "mount": "levels/loop.json"}]}})");
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(dir / file) << text;
    }
};

constexpr const char* kMain = R"({"objects": [{"name": "Frame"},
  {"name": "Canvas", "children": [{"name": "Levels", "children": [
    {"name": "Level", "active": false, "mount": "levels/level.json"}]}]}]})";

TEST_P(SceneCheck, ReportsWhatTheDesignerMustFix) {
    const auto r =
        engine::SceneLoader::loadFile(scene(), dir / "main.json", engine::SceneLoader::Mode::Check);
    // Stays true when a mounted file is missing or malformed, since main.json itself could be
    // read; those problems arrive as entries in errors.
    EXPECT_TRUE(r.readable);
    const std::string expected = GetParam().expected;
    if (expected.empty()) {
        // The message after << is evaluated when the expectation fails, and then there is a first
        // error to show. The ASSERT_EQ below can also fail on an empty list, so it tests for that
        // before calling front().
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    } else {
        ASSERT_EQ(r.errors.size(), 1u) << (r.errors.empty() ? "" : r.errors.front());
        EXPECT_EQ(r.errors[0], expected);
    }
    // The rest of the scene loads whatever went wrong.
    EXPECT_NE(scene().find("Frame"), nullptr);
}

// A message starts with the file to be corrected and then gives the object's full path in the
// assembled scene. A bad reference is charged to the mounted file that contains it, a mount that
// cannot be opened or parsed to the file that asks for it. A path without a leading slash is
// looked up below the mounted file's root, so "Frame" in level.json fails although the scene has a
// Frame at the top. A duplicate name on the way is an error even if just one of the two siblings
// leads to the target.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneCheck,
    ::testing::Values(
        CheckCase{"Clean", kMain, kLevel, ""},
        CheckCase{
            "RequiredReferenceRemoved", kMain,
            R"({"root": {"children": [{"name": "Bowl", "components": [{"type": "checktest::Station", "spare": null}]}]}})",
            "levels/level.json: object 'Canvas/Levels/Level/Bowl', field "
            "'checktest::Station.place': required, but left unset"},
        CheckCase{
            "RequiredReferenceEmpty", kMain,
            R"({"root": {"children": [{"name": "Bowl", "components": [{"type": "checktest::Station", "place": ""}]}]}})",
            "levels/level.json: object 'Canvas/Levels/Level/Bowl', field "
            "'checktest::Station.place': required, but left unset"},
        CheckCase{
            "DuplicateSiblingOnThePath", kMain,
            R"({"root": {"children": [{"name": "Places", "children": [{"name": "Pan_Pos"}]}, {"name": "Places"},
                      {"name": "Bowl", "components": [{"type": "checktest::Station", "place": "Places/Pan_Pos"}]}]}})",
            "levels/level.json: object 'Canvas/Levels/Level/Bowl', field "
            "'checktest::Station.place': path 'Places/Pan_Pos' passes through 'Places', a name "
            "two siblings share under 'Canvas/Levels/Level'"},
        CheckCase{
            "AmbiguousReference",
            R"({"objects": [{"name": "Frame"}, {"name": "Frame"}, {"name": "Canvas", "components": [
                      {"type": "test::Probe", "target": "Frame"}]}]})",
            "{\"root\": {}}",
            "main.json: object 'Canvas', field 'test::Probe.target': path 'Frame' is "
            "ambiguous: 2 objects match it"},
        CheckCase{
            "DanglingReferenceInAMountedFile", kMain,
            R"({"root": {"children": [{"name": "Bowl", "components": [{"type": "checktest::Station", "place": "Places/Gone"}]}]}})",
            "levels/level.json: object 'Canvas/Levels/Level/Bowl', field "
            "'checktest::Station.place': no object at path 'Places/Gone' (below "
            "'Canvas/Levels/Level')"},
        CheckCase{"RelativePathsDoNotStartAtTheTop", kMain,
                  R"({"root": {"components": [{"type": "checktest::Station", "place": "Frame"}]}})",
                  "levels/level.json: object 'Canvas/Levels/Level', field "
                  "'checktest::Station.place': no object at path 'Frame' (below "
                  "'Canvas/Levels/Level')"},
        CheckCase{
            "MissingMountedFile",
            R"({"objects": [{"name": "Frame"}, {"name": "Canvas", "children": [{"name": "Levels", "children": [
                      {"name": "Level", "mount": "levels/gone.json"}]}]}]})",
            "{}",
            "main.json: object 'Canvas/Levels/Level': mounted file 'levels/gone.json' cannot "
            "be opened"},
        CheckCase{"MalformedMountedFile", kMain, R"({"root": {"children": [)",
                  "main.json: object 'Canvas/Levels/Level': mounted file 'levels/level.json' is "
                  "malformed JSON"},
        CheckCase{"MountCycle", kMain,
                  R"({"root": {"children": [{"name": "Loop", "mount": "levels/loop.json"}]}})",
                  "levels/loop.json: object 'Canvas/Levels/Level/Loop/Again': mounted file "
                  "'levels/loop.json' mounts itself: levels/level.json -> levels/loop.json -> "
                  "levels/loop.json"}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, so its test runs with the parameter given for it below and not with the
// cases above.
struct MountedLevel : SceneCheck {};

TEST_P(MountedLevel, ResolvesRelativeAndAbsolutePathsAndKeepsTheEntrysKeys) {
    engine::SceneLoader::loadFile(scene(), dir / "main.json");
    // find takes the path from the top of the scene and also finds inactive objects, as Level is
    // one here.
    engine::GameObject* level = scene().find("Canvas/Levels/Level");
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->activeSelf());  // the entry's "active" wins
    auto* bowl = scene().find("Canvas/Levels/Level/Bowl");
    ASSERT_NE(bowl, nullptr);
    auto* station = bowl->getComponent<checktest::Station>();
    // "Places/Pan_Pos" in the level file starts at the mounted root, while "/Frame" starts at the
    // top of the whole scene.
    EXPECT_EQ(station->place.get(),
              &scene().find("Canvas/Levels/Level/Places/Pan_Pos")->transform());
    EXPECT_EQ(station->spare.get(), scene().find("Frame"));
    auto* probe = bowl->getComponent<test::Probe>();
    // The path "." stands for the root of the mounted file, here Level, and not for the Bowl that
    // carries the probe.
    EXPECT_EQ(probe->target.get(), level);
    ASSERT_EQ(probe->onPoke.bindings().size(), 1u);
    EXPECT_EQ(probe->onPoke.bindings()[0].target.get(), scene().find("Frame"));
}

INSTANTIATE_TEST_SUITE_P(Level, MountedLevel,
                         ::testing::Values(CheckCase{"Level", kMain, kLevel, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A part mounted inside the level: the entry fills in the part's station with
// the level's own objects, names the part's children it changes and adds one.
constexpr const char* kPart = R"({"root": {
  "components": [{"type": "checktest::Station", "place": "Pos"}],
  "children": [{"name": "Pos"}, {"name": "Icon", "active": true, "children": [{"name": "Inner"}]}]}})";

// The entry's Station has the type of a component the part already has, so its keys go to that one
// and what the part set there stays. The Probe has no counterpart in the part and is added.
// Children are matched by name: Icon and Inner are changed in place, Extra is new.
constexpr const char* kLevelWithPart = R"({"root": {"children": [
  {"name": "Places", "children": [{"name": "Pan_Pos"}]},
  {"name": "Part", "mount": "levels/part.json", "anchored": [5, 0],
   "components": [{"type": "checktest::Station", "spare": "Places"},
                  {"type": "test::Probe", "target": "Places/Pan_Pos"}],
   "children": [{"name": "Icon", "active": false, "children": [
                   {"name": "Inner", "components": [{"type": "test::Probe", "target": "Places"}]}]},
                {"name": "Extra"}]}]}})";

struct MountedPart : SceneCheck {
    void SetUp() override {
        // The base goes first, because it creates the levels directory this file is written to.
        SceneCheck::SetUp();
        write("levels/part.json", kPart);
    }
};

TEST_P(MountedPart, EntryFillsInThePartWithReferencesFromItsOwnFile) {
    // Check mode builds the objects as well, so the same load serves for the errors and for the
    // look at the scene below.
    const auto r =
        engine::SceneLoader::loadFile(scene(), dir / "main.json", engine::SceneLoader::Mode::Check);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    const std::string at = "Canvas/Levels/Level/";
    engine::GameObject* part = scene().find(at + "Part");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->transform().anchoredPosition(), glm::vec2(5, 0));
    auto* station = part->getComponent<checktest::Station>();
    ASSERT_NE(station, nullptr);
    // Each path starts at the root of the file it was written in: "Pos" from part.json is looked
    // up below Part, "Places" from level.json below Level. Both results end up in the same
    // component.
    EXPECT_EQ(station->place.get(), &scene().find(at + "Part/Pos")->transform());  // the part's
    EXPECT_EQ(station->spare.get(), scene().find(at + "Places"));                  // the level's
    ASSERT_NE(part->getComponent<test::Probe>(), nullptr);
    EXPECT_EQ(part->getComponent<test::Probe>()->target.get(), scene().find(at + "Places/Pan_Pos"));
    EXPECT_FALSE(scene().find(at + "Part/Icon")->activeSelf());
    auto* inner = scene().find(at + "Part/Icon/Inner")->getComponent<test::Probe>();
    ASSERT_NE(inner, nullptr);
    // The entry is three levels deep in level.json at this point, yet "Places" still counts from
    // the level's root and not from Inner.
    EXPECT_EQ(inner->target.get(), scene().find(at + "Places"));
    EXPECT_NE(scene().find(at + "Part/Extra"), nullptr);
    // Pos and Icon from the part and Extra from the entry. Had Icon been added instead of matched,
    // there would be four.
    EXPECT_EQ(part->transform().childCount(), 3);
}

// The part leaves its required place to the entry, which sets it, and names
// a spare the level does not have.
TEST_P(MountedPart, FieldTheEntryGetsWrongIsReportedInTheEntrysFile) {
    // Replaces the files SetUp wrote, so the level text in the suite's parameter plays no part in
    // this test.
    write(
        "levels/part.json",
        R"({"root": {"components": [{"type": "checktest::Station"}], "children": [{"name": "Pos"}]}})");
    write("levels/level.json",
          R"({"root": {"children": [{"name": "Part", "mount": "levels/part.json",
        "components": [{"type": "checktest::Station", "place": "Part/Pos", "spare": "Gone"}]}]}})");
    const auto r =
        engine::SceneLoader::loadFile(scene(), dir / "main.json", engine::SceneLoader::Mode::Check);
    // A required field can be judged only after the entry has been applied. Judged when part.json
    // is read, place would still be unset and give a second error. The entry's path "Part/Pos"
    // also shows that the level can refer to objects inside the part it mounts.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0],
              "levels/level.json: object 'Canvas/Levels/Level/Part', field "
              "'checktest::Station.spare': no object at path 'Gone' (below "
              "'Canvas/Levels/Level')");
}

INSTANTIATE_TEST_SUITE_P(Part, MountedPart,
                         ::testing::Values(CheckCase{"Part", kMain, kLevelWithPart, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RequireSet, ReportsAnUnsetReferenceOncePerComponentAndField) {
    test::EngineFixture f;
    auto& go = engine::GameObject::create(f.scene(), "Bowl");
    auto& station = go.addComponent<checktest::Station>();
    // Returns whether the reference is set and logs a report if it is not. The second call still
    // answers false but adds no line. The spare counts as a different field and gets its own
    // report, although reflect does not mark it as required.
    EXPECT_FALSE(engine::requireSet(station, station.place, "place"));
    EXPECT_FALSE(engine::requireSet(station, station.place, "place"));
    EXPECT_FALSE(engine::requireSet(station, station.spare, "spare"));
    // Counted by hand, because contains() could not tell one report from two.
    int reports = 0;
    for (auto& line : f.engine.log().lines())
        if (line.find(
                "object 'Bowl', field 'checktest::Station.place': required, but left unset") !=
            std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(f.engine.log().contains("field 'checktest::Station.spare'"));
    // Assigning the game object is enough to set a transform reference, and an earlier report does
    // not keep the answer at false.
    station.place = &go;
    EXPECT_TRUE(engine::requireSet(station, station.place, "place"));
}

}  // namespace
