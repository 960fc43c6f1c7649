// Readable guidance: every label reaches a contrast of 4.5:1 with what it
// sits on (3:1 for large text), measured as the web's accessibility rules
// measure it, over the style guide's own pairs and over every label of the
// scene files on the button, ribbon or panel art behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = ATELIER_ASSET_DIR;

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

glm::vec3 fromHex(const std::string& hex) {
    const unsigned long v = std::stoul(hex.substr(hex.size() - 6), nullptr, 16);
    return glm::vec3((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff) / 255.0f;
}

float luminance(glm::vec3 c) {
    auto channel = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float contrast(glm::vec3 a, glm::vec3 b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Large text on the reference canvas (three canvas pixels to a phone point):
// 24 points, or 18.7 points bold.
bool isLarge(int fontSize, bool bold) {
    return fontSize >= 72 || (bold && fontSize >= 56);
}

TEST(TextContrast, MeasuresAsTheAccessibilityRulesDo) {
    struct Case {
        const char* a;
        const char* b;
        float ratio;
    };
    for (const Case& c : {Case{"#000000", "#FFFFFF", 21.0f}, Case{"#777777", "#FFFFFF", 4.48f},
                          Case{"#FFF3E0", "#A5D6A7", 1.50f}, Case{"#6A1B4D", "#FFF3E0", 10.20f}})
        EXPECT_NEAR(contrast(fromHex(c.a), fromHex(c.b)), c.ratio, 0.02f) << c.a << " on " << c.b;
}

// The named colours of the style guide's tables, and its "text on colour" pairs.
struct StyleGuide {
    std::map<std::string, glm::vec3> colours;
    std::vector<std::pair<std::string, std::string>> textOn;  // face, text

    static StyleGuide read() {
        StyleGuide guide;
        std::istringstream lines(readText(kAssets / "STYLE.md"));
        const std::regex named(R"(^\|\s*([a-z ]+?)\s*\|\s*`(#[0-9A-Fa-f]{6})`)");
        const std::regex pair(R"(^\|\s*([a-z ]+?)\s*\|\s*([a-z ]+?)\s*\|\s*$)");
        bool inTextSection = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("## ", 0) == 0) inTextSection = line == "## Text on colour";
            std::smatch m;
            if (std::regex_search(line, m, named)) guide.colours[m[1]] = fromHex(m[2]);
            if (inTextSection && std::regex_search(line, m, pair) && m[1] != "Face")
                guide.textOn.emplace_back(m[1], m[2]);
        }
        return guide;
    }
};

TEST(TextContrast, EveryTextPairOfTheStyleGuideIsReadable) {
    const StyleGuide guide = StyleGuide::read();
    ASSERT_TRUE(guide.colours.count("plum") && guide.colours.count("cream"));
    ASSERT_FALSE(guide.textOn.empty()) << "STYLE.md has no \"Text on colour\" table";
    for (const auto& [face, text] : guide.textOn) {
        ASSERT_TRUE(guide.colours.count(face) && guide.colours.count(text))
            << "STYLE.md pairs unnamed colours: " << text << " on " << face;
        EXPECT_GE(contrast(guide.colours.at(face), guide.colours.at(text)), 4.5f)
            << text << " on " << face;
    }
}

// An opaque fill of a shape's attributes other than the plum outline colour.
std::optional<glm::vec3> faceFill(const std::string& attributes) {
    static const std::regex fill(R"re(\bfill="(#[0-9A-Fa-f]{6})")re");
    std::smatch m;
    if (attributes.find("opacity") != std::string::npos ||
        !std::regex_search(attributes, m, fill) || fromHex(m[1]) == fromHex("#6A1B4D"))
        return std::nullopt;
    return fromHex(m[1]);
}

// The colours a sprite paints its face with: the stops of its gradients; for
// flat art the top-most of its widest rectangles (the face drawn over its
// lip), or else every opaque fill.
std::vector<glm::vec3> faceColours(const std::string& sprite) {
    const std::string svg = readText(kAssets / "sprites" / sprite);
    std::vector<glm::vec3> out;
    const std::regex stop(R"re(stop-color="(#[0-9A-Fa-f]{6})")re");
    for (std::sregex_iterator it(svg.begin(), svg.end(), stop), end; it != end; ++it)
        out.push_back(fromHex((*it)[1]));
    if (!out.empty()) return out;

    struct Rect {
        float width;
        glm::vec3 fill;
    };
    std::vector<Rect> rects;
    const std::regex shape(R"re(<(rect|path|circle|ellipse)\b([^>]*)>)re");
    const std::regex width(R"re(\bwidth="([0-9.]+)")re");
    for (std::sregex_iterator it(svg.begin(), svg.end(), shape), end; it != end; ++it) {
        const std::string attributes = (*it)[2];
        const auto fill = faceFill(attributes);
        if (!fill) continue;
        out.push_back(*fill);
        std::smatch w;
        if ((*it)[1] == "rect" && std::regex_search(attributes, w, width))
            rects.push_back({std::stof(w[1]), *fill});
    }
    if (rects.empty()) return out;
    float widest = 0;
    for (const Rect& r : rects) widest = std::max(widest, r.width);
    for (auto r = rects.rbegin(); r != rects.rend(); ++r)
        if (r->width >= 0.8f * widest) return {r->fill};
    return out;
}

struct Label {
    std::string where;
    std::string sprite;  // the nearest art behind it
    glm::vec3 colour;
    int fontSize;
    bool bold;
};

void collectLabels(const nlohmann::json& node, const std::string& path, std::string sprite,
                   std::vector<Label>& out) {
    const std::string here = path + "/" + node.value("name", std::string("root"));
    for (const auto& c : node.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "Image" && c.contains("sprite"))
            sprite = c["sprite"].get<std::string>();
    for (const auto& c : node.value("components", nlohmann::json::array())) {
        if (c.value("type", "") != "Text" || sprite.empty()) continue;
        const auto rgba = c.value("color", std::vector<float>{1, 1, 1, 1});
        out.push_back({here, sprite, glm::vec3(rgba[0], rgba[1], rgba[2]), c.value("fontSize", 40),
                       c.value("bold", false)});
    }
    for (const auto& child : node.value("children", nlohmann::json::array()))
        collectLabels(child, here, sprite, out);
}

std::vector<Label> everySceneLabel() {
    std::vector<Label> labels;
    for (const fs::path& dir : {kAssets / "scenes", kAssets / "scenes" / "levels"}) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            const auto scene = nlohmann::json::parse(readText(entry.path()));
            const std::string file = entry.path().filename().string();
            if (scene.contains("root")) collectLabels(scene["root"], file, "", labels);
            for (const auto& object : scene.value("objects", nlohmann::json::array()))
                collectLabels(object, file, "", labels);
        }
    }
    return labels;
}

// The worst case over the face: a label must read on the darkest and the
// lightest part of the gradient behind it.
TEST(TextContrast, EveryLabelOfTheScenesIsReadableOnTheArtBehindIt) {
    const std::vector<Label> labels = everySceneLabel();
    ASSERT_FALSE(labels.empty()) << "the scene files were not found";
    for (const Label& label : labels) {
        const float needed = isLarge(label.fontSize, label.bold) ? 3.0f : 4.5f;
        for (glm::vec3 face : faceColours(label.sprite)) {
            const float ratio = contrast(label.colour, face);
            if (ratio >= needed) continue;
            ADD_FAILURE() << label.where << ": " << ratio << ":1 on " << label.sprite << " (needs "
                          << needed << ":1)";
            break;
        }
    }
}

}  // namespace
