// Every phase of every level tells the player what to do: its root carries a
// short instruction that lands in a text widget of the level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;

// The list under `key`, or an empty one; a reference, so pointers into it last.
const json& listOf(const json& object, const char* key) {
    static const json none = json::array();
    return object.contains(key) ? object.at(key) : none;
}

constexpr size_t kShortLine = 48;  // characters that fit one line at the levels' sizes

json readLevel(const std::string& file) {
    std::ifstream in(std::filesystem::path(ATELIER_ASSET_DIR) / "scenes" / "levels" / file);
    return json::parse(in)["root"];
}

// The object at `path` under `root` ("Phase1/Bar"), or null.
const json* objectAt(const json& root, const std::string& path) {
    const json* at = &root;
    std::istringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        const json* next = nullptr;
        for (const json& child : listOf(*at, "children"))
            if (child.value("name", "") == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

const json* componentOf(const json& object, const std::string& type) {
    for (const json& c : listOf(object, "components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// The phase roots the level script lists.
json phasesOf(const json& root) {
    for (const json& c : listOf(root, "components"))
        for (const char* field : {"Phases", "Phasees"})
            if (c.contains(field)) return c[field];
    return json::array();
}

struct InstructionLinesTest : ::testing::TestWithParam<const char*> {};

TEST_P(InstructionLinesTest, EveryPhaseSaysWhatToDo) {
    const json root = readLevel(GetParam());
    const json phases = phasesOf(root);
    ASSERT_FALSE(phases.empty()) << GetParam() << " lists no phases";
    for (const json& phasePath : phases) {
        const std::string phase = phasePath.get<std::string>();
        const json* object = objectAt(root, phase);
        ASSERT_TRUE(object) << phase;
        const json* step = componentOf(*object, "StepInstruction");
        ASSERT_TRUE(step) << phase << " has no instruction";
        const std::string text = step->value("text", "");
        EXPECT_FALSE(text.empty()) << phase;
        EXPECT_LE(text.size(), kShortLine) << phase << ": \"" << text << "\"";
        const json* line = objectAt(root, step->value("line", ""));
        ASSERT_TRUE(line) << phase << ": its line is not in the level";
        EXPECT_TRUE(componentOf(*line, "Text")) << phase << ": its line is not a text";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, InstructionLinesTest,
                         ::testing::Values("lipstick.json", "blush_on.json", "eye_shadow.json",
                                           "face_mask_one.json", "face_mask_two.json",
                                           "makeover.json"));

}  // namespace
