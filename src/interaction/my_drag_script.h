#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/events.h"
#include "platform/core/game_object.h"
#include "platform/data/event_list.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace game {

enum class Indicator { No = 0, Yes = 1 };
enum class GrabPoint { AnyWhere = 0, Pivot = 1 };
enum class Clamping { Clamp = 0, NonClamp = 1 };
enum class OnUpPosition { CurrentPosition = 0, StartPosition = 1 };
enum class PositionType { Position = 0, LocalPosition = 1 };
enum class Movement { Smooth = 0, Fast = 1 };

// Every tool the player picks up in a level: it follows the finger one to one
// in screen pixels, may stay inside a rectangle, is lifted above the level's
// UI while held, switches its hints, breathes to invite a touch, and on
// release stays or goes back to where it started.
//
// It knows nothing about stations. A station that accepts the tool disables
// this behaviour; from then on no release handling follows and the station
// owns the tool's pose.
class MyDragScript : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  public:
    Indicator Indicate = Indicator::No;
    bool EnableIndicator = false;                   // kept for the designers; nothing reads it
    engine::Ref<engine::GameObject> IndicatorImg;   // shown while not held
    engine::Ref<engine::GameObject> IndicatorImg2;  // shown while held
    GrabPoint GrabArea = GrabPoint::AnyWhere;
    Movement MovetoStart = Movement::Smooth;
    Clamping ClampType = Clamping::Clamp;
    OnUpPosition Position = OnUpPosition::CurrentPosition;
    PositionType Type = PositionType::Position;
    float X1 = 0.0f;
    float X2 = 0.0f;
    float Y1 = 0.0f;
    float Y2 = 0.0f;
    float Z = 0.0f;
    engine::Ref<engine::Canvas> canvas;
    bool isFront = true;
    bool Animbool = false;
    int scale = 0;
    engine::EventList PointerDown;
    engine::EventList PointerUp;

    // Own state.
    engine::Transform* RT = nullptr;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    glm::vec3 StartPosition{0.0f};
    glm::quat StartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 LocalPosition{0.0f};

    // Sorting that lifts a held tool above the level's other UI.
    static constexpr const char* kDragLayer = "Drag";
    static constexpr int kDragOrder = 20;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    // The canvas added to lift the tool, while it is held.
    engine::Canvas* ownCanvas() const { return ownCanvas_.get(); }

    // A copy starts unlifted; its start pose is captured when it wakes.
    void afterClone(const engine::Component& source) override;

    static void reflect(engine::Reflector<MyDragScript>& r);

  private:
    void breathe(float to);
    void grabAtPivot(glm::vec2 screen);
    void clampToRectangle();
    void lift();
    void dropLift();
    void returnToStart();
    float canvasScale() const;

    engine::Ref<engine::Canvas> ownCanvas_;
};

}  // namespace game
