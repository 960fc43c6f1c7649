#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

// The SVG rasteriser reads unitless bounding-box gradient coordinates as
// pixels and paints the last stop flat, so every sprite writes them as
// percentages (or uses userSpaceOnUse).
TEST(SpriteFiles, GradientCoordinatesArePercentages) {
    const std::regex gradient(R"(<(linear|radial)Gradient\b[^>]*>)");
    const std::regex unitless(R"(\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="-?[0-9.]+")");
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(ATELIER_ASSET_DIR "/sprites")) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        for (std::sregex_iterator it(svg.begin(), svg.end(), gradient), end; it != end; ++it) {
            const std::string tag = it->str();
            if (tag.find("userSpaceOnUse") != std::string::npos) continue;
            EXPECT_FALSE(std::regex_search(tag, unitless))
                << entry.path() << ": " << tag
                << " (run tools/fix_svg_gradients.py assets/sprites)";
        }
    }
}
