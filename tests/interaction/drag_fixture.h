#pragma once

#include "../platform/ui/ui_fixture.h"
#include "interaction/my_drag_script.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace test {

// A root canvas with one draggable tool of 100 x 100 canvas pixels. The tool
// is built inactive so its designer fields are set before it first wakes;
// call wake() once they are.
struct DragFixture : UiFixture {
    DragFixture()
        : tool(rect("Tool", {100, 100})),
          image(tool.addComponent<engine::Image>()),
          group(tool.addComponent<engine::CanvasGroup>()) {
        tool.setActive(false);
        drag = &tool.addComponent<game::MyDragScript>();
        drag->canvas = &canvas;
    }

    game::MyDragScript& wake() {
        tool.setActive(true);
        frames(1);
        return *drag;
    }

    // A whole press, drag to `to` in `steps` moves, and release.
    void dragTool(glm::vec2 to, int steps = 4) {
        const glm::vec2 from = screenPoint(tool);
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / float(steps)));
        release(to);
    }

    GameObject& tool;
    engine::Image& image;
    engine::CanvasGroup& group;
    game::MyDragScript* drag = nullptr;
};

}  // namespace test
