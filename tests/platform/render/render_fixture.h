#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "../ui/ui_fixture.h"
#include "platform/render/headless_surface.h"
#include "platform/ui/image.h"

namespace test {

// A UI scene drawn headless at the default 540 x 960 screen (half the
// reference canvas), probed pixel by pixel in screen space.
struct RenderFixture : UiFixture {
    RenderFixture() : surface(glm::ivec2(engine::Screen::width(), engine::Screen::height())) {}

    using Rgb = glm::ivec3;

    // Draws the scenes as they are now and keeps the picture.
    void draw() {
        surface.draw(engine.scenes());
        picture = surface.readPixels();
    }
    // The drawn colour at a screen point (origin lower-left).
    Rgb at(glm::vec2 screen) const {
        const int x = int(screen.x), y = picture.height - 1 - int(screen.y);
        const uint8_t* p = picture.at(x, y);
        return {p[0], p[1], p[2]};
    }
    // The colour at a point across an object's rectangle (0..1 each way).
    Rgb across(const GameObject& object, glm::vec2 where) const {
        return at(screenPoint(object, where));
    }

    static bool near(Rgb a, Rgb b, int tolerance = 6) {
        const glm::ivec3 d = glm::abs(a - b);
        return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
    }
    static Rgb background() { return Rgb(glm::vec3(engine::Renderer::kBackground) * 255.0f); }
    static Rgb rgb(glm::vec4 c) { return Rgb(glm::vec3(c) * 255.0f + 0.5f); }

    // A plain coloured image (no sprite) of `size` canvas pixels.
    engine::Image& box(const std::string& name, glm::vec2 size, glm::vec4 colour,
                       glm::vec2 anchored = glm::vec2(0.0f), GameObject* parent = nullptr) {
        engine::Image& image = rect(name, size, anchored, parent).addComponent<engine::Image>();
        image.color = colour;
        return image;
    }

    // Writes an SVG file into a fresh temporary folder and returns its sprite.
    engine::Sprite svgSprite(const std::string& name, const std::string& body, glm::vec2 size) {
        const auto dir =
            std::filesystem::temp_directory_path() /
            ("atelier-render-" + std::to_string(::getpid()));  // ctest runs tests side by side
        std::filesystem::create_directories(dir);
        const auto file = dir / name;
        std::ofstream(file) << body;
        auto data = std::make_shared<engine::SpriteData>();
        data->name = name;
        data->file = file;
        data->nativeSize = size;
        return data;
    }

    engine::HeadlessSurface surface;
    engine::RgbImage picture;
};

inline constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f};

}  // namespace test
