#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/events.h"
#include "platform/ui/draw_order.h"

namespace engine {

class GameObject;
class SceneManager;

// Pointer input: the window and the input-script player queue raw presses,
// moves and releases of each pointer (mouse or finger, by id, in screen
// pixels with the origin at the lower-left); at the start of the next frame
// they are turned, in order, into UI events for the top-most raycast target:
//
//   press    pointer down to the first down handler from the hit upwards
//   move     past the drag threshold: begin drag, then a drag on every move,
//            to the first drag handler from the press hit upwards
//   release  pointer up to the pressed object, then a click when released
//            over the same click handler it was pressed on, then end drag
//
// When a drag goes to another object than the pressed one (a scroll panel
// full of buttons), the pressed object is released at once and no click follows.
// A drag event's delta is the movement since the previous drag event, or
// since the press for the first, so a dragged thing that adds up the deltas
// stays under the finger.
class EventSystem {
  public:
    // Screen pixels a pressed pointer must move before a drag begins.
    static constexpr float kDragThreshold = 10.0f;

    void pointerDown(int id, glm::vec2 screen) { queueInput({Input::Down, id, screen}); }
    void pointerMove(int id, glm::vec2 screen) { queueInput({Input::Move, id, screen}); }
    void pointerUp(int id, glm::vec2 screen) { queueInput({Input::Up, id, screen}); }

    // Sees every raw press, move and release as it is queued (--record writes
    // the player's input down through this).
    enum class RawInput { Down, Move, Up };
    using RawInputObserver = std::function<void(RawInput, int id, glm::vec2 screen)>;
    void setRawInputObserver(RawInputObserver fn) { observer_ = std::move(fn); }

    // Turns the queued input into UI events (the engine calls this first in each frame).
    void processQueued(SceneManager& scenes);

    // The top-most UI object hit at a screen point now, in the current engine's scenes.
    GameObject* raycast(glm::vec2 screen) const;

    // State after the input processed so far.
    bool isPointerDown() const;
    bool isPointerDown(int id) const;
    // Input given but not yet turned into events (the next frame does).
    bool hasQueuedInput() const { return !queue_.empty(); }
    // Where the most recently processed input happened.
    glm::vec2 pointerPosition() const { return lastPosition_; }
    glm::vec2 pointerPosition(int id) const;

  private:
    struct Input {
        enum Kind { Down, Move, Up };
        Kind kind;
        int id;
        glm::vec2 position;
    };
    struct Pointer {
        PointerEvent event;  // handed to every handler of this pointer
        bool down = false;
        bool eligibleForClick = false;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        glm::vec2 lastDragPosition{0.0f};
    };

    void queueInput(Input in) {
        if (observer_) observer_(static_cast<RawInput>(in.kind), in.id, in.position);
        queue_.push_back(in);
    }
    void press(SceneManager& scenes, Pointer& p, glm::vec2 screen);
    void move(SceneManager& scenes, Pointer& p, glm::vec2 screen);
    void release(SceneManager& scenes, Pointer& p, glm::vec2 screen);
    void drag(Pointer& p, glm::vec2 screen);
    // Moves the pointer and finds what it is over now.
    void track(SceneManager& scenes, Pointer& p, glm::vec2 screen);

    std::vector<Input> queue_;
    std::map<int, Pointer> pointers_;
    glm::vec2 lastPosition_{0.0f};
    RawInputObserver observer_;
    // What pointer hits are tested against; its storage is kept, so a drag
    // allocates nothing per move.
    std::unique_ptr<DrawOrder> hitOrder_ = std::make_unique<DrawOrder>();
};

}  // namespace engine
