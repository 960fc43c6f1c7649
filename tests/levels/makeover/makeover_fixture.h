/*
 * Builds a small makeover scene by hand, so the face-care tests can drive the scripts with direct
 * calls instead of pointer input. The constructor creates the objects, stores the same pointers in
 * the scripts and in the fixture, and ends with one frame. Tests then report contact through stay
 * and rubUntil, and let time pass through seconds. Physics steps and game time are separate here:
 * rubbing runs no frames, so a test that wants to see a fade or tween finish must run frames
 * afterwards.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/ui/ui_fixture.h"
#include "../../shell/level_frame_fixture.h"
#include "interaction/my_drag_script.h"
#include "levels/makeover/complete_make_over_manager.h"
#include "levels/makeover/makeover_face_care.h"
#include "platform/fx/animation_player.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/designer_tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace test {

// The makeover level in miniature: the level script with its face-care tools,
// the face with its layers, the soap bar and the four cream spots, and two
// of the five dressing panels' worth of pictures.
struct MakeoverFixture : UiFixture {
    // Order matters: the face is built before the soap that points at it, and the tools before the
    // cream spots that refer to the hands. The frame comes last so that it runs with these
    // references in place.
    MakeoverFixture() {
        addLevelFrame(scene());
        level = &rect("Level", {1, 1}).addComponent<game::CompleteMakeOverManager>();

        character = &rect("Character", {10, 10});
        level->Character = character;
        faceObject = &rect("Face", {400, 500}, {}, character);
        faceObject->addComponent<engine::BoxCollider2D>().size = {400, 500};
        face = &faceObject->addComponent<game::CMOPh1Face>();
        face->CMOM = level;
        face->img_bubbles = &layer("Bubbles");
        // Dirt and the pimples start opaque because the tests watch them fade. Bubbles, mask and
        // drops take the default alpha of 0.
        face->img_dirt = &layer("Dirt", 1.0f);
        face->img_Mask = &layer("Mask");
        face->img_drops = {&layer("DropsA"), &layer("DropsB")};
        face->img_Pimple = {&layer("Pimple0", 1.0f), &layer("Pimple1", 1.0f)};
        face->P_shower = &rect("Water", {1, 1}).addComponent<engine::ParticleSystem>();
        face->Ob_indica = &hint("FaceHint");

        GameObject& eye = rect("Eye", {10, 10});
        eye.addComponent<engine::AnimationPlayer>();
        level->Ob_Eye = &eye;
        level->Ob_EyeOpen = &rect("EyeOpen", {10, 10}, {}, &eye);
        level->Ob_EyeClose = &hint("EyeClose");

        // A station's callback receives just the tool's collider, so each tool gets a tag of its
        // own to tell these otherwise alike objects apart.
        sponge = &tool("Sponge", "Collision_ob");
        shower = &tool("Shower", "Collision_ob_2");
        towel = &tool("Towel", "Collision_ob_3");
        tube = &tool("Tube", "Collision_ob_4");
        hands = &tool("Hands", "Collision_ob_5");
        // Hidden at first, so that activeSelf() turning true shows that the fourth cream spot has
        // been touched.
        hands->setActive(false);
        level->Ob_Sponge = sponge;
        level->Ob_Shower = shower;
        level->Ob_Towel = towel;
        level->Ob_Mask = tube;
        level->HandDrag = hands;
        level->HandTool = &hint("HandTool");
        level->btn_nxt = &hint("btn_nxt");
        // The one hint that starts shown; the others wait for a script to bring them up.
        sponge->getComponent<game::MyDragScript>()->IndicatorImg = &hint("SoapHint", true);

        soapObject = &rect("Soap", {200, 150}, {-300, -600});
        soapObject->addComponent<engine::BoxCollider2D>().size = {200, 150};
        designerTween(*soapObject, "Out", 0.0f);
        soap = &soapObject->addComponent<game::CMOMPh1Soap>();
        soap->Face_ob = faceObject;
        soap->Face_Indica = face->Ob_indica;
        level->Ob_Soap = soapObject;
        // Off until the soap step ends, which the tests check as that step's result. Tests that
        // skip the soap can still rub the face, because rubUntil calls its callbacks directly.
        faceObject->getComponent<engine::Collider2D>()->setEnabled(false);

        for (int i = 0; i < 4; ++i) {
            // Spots sit at 0, 100, 200 and 300 with a height of 60, which leaves a gap of 40
            // between neighbours.
            GameObject& spot =
                rect("Cream" + std::to_string(i), {80, 60}, {0, 100.0f * i}, character);
            // Picture, trigger area and script all start disabled. A touch is seen by the picture
            // turning on, and a spot's turn by its area turning on.
            spot.addComponent<engine::Image>().setEnabled(false);
            auto& area = spot.addComponent<engine::BoxCollider2D>();
            area.size = {80, 60};
            area.setEnabled(false);
            auto& cream = spot.addComponent<game::CMOPh1CreamCol>();
            cream.CMOM = level;
            cream.Ob_Hands_Drag = hands;
            cream.Ob_hands = level->HandTool;
            cream.Ob_Character = character;
            cream.setEnabled(false);
            rect("Hint", {10, 10}, {}, &spot).setActive(false);
            // The three lists are filled in the same pass, so index i means the same spot in each;
            // the tests rely on this order for the turns.
            level->Ob_Cream.push_back(&spot);
            face->img_Cream.push_back(spot.getComponent<engine::Image>());
            spots.push_back(&spot);
        }

        timer = &hint("Timer");
        level->Ob_Timer = timer;
        level->img_InnerWatch = &rect("Dial", {10, 10}, {}, timer).addComponent<engine::Image>();
        frames(1);
    }

    // An image widget at `alpha` under the face.
    engine::Image& layer(const std::string& name, float alpha = 0.0f) {
        auto& image = rect(name, {100, 100}, {}, faceObject).addComponent<engine::Image>();
        image.setAlpha(alpha);
        return image;
    }

    // Scripts show and hide these objects through their active state, so that state is what the
    // tests read back.
    GameObject& hint(const std::string& name, bool shown = false) {
        GameObject& go = rect(name, {10, 10});
        go.addComponent<engine::Image>();
        go.setActive(shown);
        return go;
    }

    // A draggable tool with a trigger area, an "In" that grows it and an "Out".
    GameObject& tool(const std::string& name, const std::string& tag) {
        // The tools all share this starting place. Contact comes from direct calls, so a test need
        // not move them onto a station.
        GameObject& go = rect(name, {60, 60}, {400, -600});
        go.setTag(tag);
        go.addComponent<engine::Image>();
        go.addComponent<engine::CanvasGroup>();
        auto& drag = go.addComponent<game::MyDragScript>();
        drag.canvas = &canvas;
        drag.ClampType = game::Clamping::NonClamp;
        go.addComponent<engine::BoxCollider2D>().size = {60, 60};
        // The end scales are what tests look for: the shower's x scale is near 0 once put away and
        // near 1 when it is back.
        designerTween(go, "In", 1.0f);
        designerTween(go, "Out", 0.0f);
        return go;
    }

    // Built while its object is inactive, so it wakes with these settings.
    static void designerTween(GameObject& go, const char* id, float to) {
        // Remembered so that an object that was hidden stays hidden after the tween is added.
        const bool wasActive = go.activeSelf();
        go.setActive(false);
        auto& t = go.addComponent<engine::DesignerTween>();
        t.id = id;
        t.kind = engine::DesignerTweenKind::Scale;
        t.to = {to, to, 1, 1};
        // With autoplay on, tools could start growing or shrinking on waking, before a script asks
        // for it.
        t.autoplay = false;
        t.duration = 0.3f;
        go.setActive(wasActive);
    }

    // This and the two helpers below need an object that carries the component they read, a
    // collider or a drag script.
    engine::Collider2D& area(GameObject& go) { return *go.getComponent<engine::Collider2D>(); }
    bool drags(GameObject& go) { return go.getComponent<game::MyDragScript>()->enabled(); }
    bool triggers(GameObject& go) { return area(go).enabled(); }

    // One physics step of `tool` over `station`, as the trigger area reports it.
    static void stay(engine::Behaviour& station, engine::Collider2D& tool) {
        station.OnTriggerStay2D(tool);
    }

    // Physics steps of `tool` rubbing `station` until `done`, at most `limit`.
    int rubUntil(engine::Behaviour& station, GameObject& tool, const std::function<bool()>& done,
                 int limit = 5000) {
        // Contact begins once, before the first step, and no exit is sent at the end; a test that
        // needs the tool lifted calls OnTriggerExit2D itself.
        station.OnTriggerEnter2D(area(tool));
        int steps = 0;
        // The condition is tested before each step, so one that already holds gives 0, and one
        // that turns true during the 201st step gives 201. A result equal to `limit` usually means
        // it never came true.
        while (!done() && steps < limit) {
            stay(station, area(tool));
            ++steps;
        }
        return steps;
    }

    // Runs frames covering `s` game seconds.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    // Plain pointers into the scene, filled by the constructor; the fixture frees none of them.
    game::CompleteMakeOverManager* level = nullptr;
    GameObject* character = nullptr;
    GameObject* faceObject = nullptr;
    game::CMOPh1Face* face = nullptr;
    GameObject* soapObject = nullptr;
    game::CMOMPh1Soap* soap = nullptr;
    GameObject *sponge = nullptr, *shower = nullptr, *towel = nullptr, *tube = nullptr,
               *hands = nullptr, *timer = nullptr;
    // In the order in which the spots take their turns.
    std::vector<GameObject*> spots;
};

}  // namespace test
