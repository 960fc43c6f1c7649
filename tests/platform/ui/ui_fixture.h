#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "../core/probe.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/event_system.h"
#include "platform/ui/canvas.h"

namespace test {

// A fresh engine with a root canvas in its open scene; the screen size is
// put back afterwards because it is shared by every canvas.
struct UiFixture : ::testing::Test, EngineFixture {
    UiFixture() : canvas(GameObject::create(scene(), "Canvas").addComponent<engine::Canvas>()) {}
    ~UiFixture() override {
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    using GameObject = engine::GameObject;

    // A UI rectangle of `size` canvas pixels at `anchored` in `parent` (the canvas by default).
    GameObject& rect(const std::string& name, glm::vec2 size, glm::vec2 anchored = glm::vec2(0.0f),
                     GameObject* parent = nullptr) {
        GameObject& parentObject = parent ? *parent : canvas.gameObject();
        GameObject& go = GameObject::create(scene(), name, &parentObject.transform());
        go.transform().setSizeDelta(size);
        go.transform().setAnchoredPosition(anchored);
        return go;
    }

    // Where a point of `object`'s rectangle (0..1 across it) is on screen.
    static glm::vec2 screenPoint(const GameObject& object, glm::vec2 across = glm::vec2(0.5f)) {
        const glm::vec4 r = object.transform().rect();
        const glm::vec2 local{r.x + r.z * across.x, r.y + r.w * across.y};
        return engine::Screen::worldToScreen(
            object.transform().transformPoint(glm::vec3(local, 0)));
    }

    engine::EventSystem& input() { return engine.input(); }
    void press(glm::vec2 at, int id = 0) { input().pointerDown(id, at), frames(1); }
    void moveTo(glm::vec2 at, int id = 0) { input().pointerMove(id, at), frames(1); }
    void release(glm::vec2 at, int id = 0) { input().pointerUp(id, at), frames(1); }
    void tap(glm::vec2 at) { press(at), release(at); }

    engine::Canvas& canvas;
};

}  // namespace test
