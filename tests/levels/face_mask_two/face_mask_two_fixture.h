/*
 * Builds a small second face mask level that tests can play by choosing a fruit, dropping it into
 * the intake and holding the run button. The level manager is created first, then the fruits and
 * their buttons, and last the machine, whose parts point back to the manager. Fruits start hidden
 * and the run button's component starts disabled, so the level's own code has to bring them into
 * play. The helpers advance time in frames, at sixty to the second.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "../../platform/ui/ui_fixture.h"
#include "../../shell/level_frame_fixture.h"
#include "interaction/my_drag_script.h"
#include "levels/face_mask_two/face_mask2_manager.h"
#include "levels/face_mask_two/fm2_face.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/designer_tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stations/juicer_machine.h"

namespace test {

// The face mask two level in miniature: three fruits with their draggable
// fruit, fruit in the machine, looks and choice buttons; the juicer's intake
// and run button; the header with the instruction line; the next button.
struct FaceMaskTwoFixture : UiFixture {
    static constexpr int kFruits = 3;

    // The level frame is added before anything else, and buildMachine() must come after the
    // manager exists because it copies that pointer into the intake and the run button. The last
    // frame runs once everything is linked.
    FaceMaskTwoFixture() {
        addLevelFrame(scene());
        level = &rect("Level", {1, 1}).addComponent<game::FaceMask2Manager>();
        level->selectSprite = sprite("select");
        level->deselectSprite = sprite("deselect");
        level->Ob_Fruits_Indica = &hidden("FruitHint");
        level->btn_S_indica = &rect("PanelHint", {10, 10});
        level->Ph1Nxtbtn = &hidden("Ph1Nxtbtn");
        level->Fruits_Particles = &rect("Juice", {1, 1}).addComponent<engine::ParticleSystem>();
        level->img_FaceMask = &image("Mask");
        // Starts empty, so any fill seen later was added by the level.
        level->img_FaceMask->fillAmount = 0;
        level->Img_FaceMask2 = &image("MaskOnFace");
        level->img_Mask = &image("Sheen");
        level->img_FoldedMask = &image("FoldedMask");
        for (int i = 0; i < kFruits; ++i) {
            const std::string f = std::to_string(i);
            level->Sp_FaceMask.push_back(sprite("mask" + f));
            level->Sp_FoldedMask.push_back(sprite("folded" + f));
            // Red rises by 0.1 per fruit, so fruit 2 gets {0.2, 0.5, 1, 1} and the juice colour
            // tells the fruits apart.
            level->C_FruitsParticles.push_back({0.1f * i, 0.5f, 1.0f, 1.0f});
            level->img_fruits.push_back(fruit("Fruit" + f).getComponent<engine::Image>());
            engine::Image& inside = image("Inside" + f);
            inside.gameObject().setActive(false);
            level->img_fruits_InMachine.push_back(&inside);
            game::btn_SC group;
            // Each fruit has two choice buttons, named by fruit and then button, from Choice00 to
            // Choice21. Both belong to one group, so a choice can be checked on either of them.
            for (int b = 0; b < 2; ++b) {
                GameObject& button = rect("Choice" + f + std::to_string(b), {50, 50});
                button.addComponent<engine::Image>().sprite = level->deselectSprite;
                designerTween(button, "In");
                group.btn.push_back(&button.addComponent<engine::Button>());
            }
            level->btn_S.push_back(group);
        }
        buildMachine();
        frames(1);
    }

    void buildMachine() {
        intake = &rect("Intake", {200, 200}, {0, 400});
        intake->addComponent<engine::Image>().setEnabled(false);
        intake->addComponent<engine::BoxCollider2D>().size = {200, 200};
        intake->addComponent<game::MachineCollision>().F2M = level;

        // The instruction line is a child of this hidden header, so it can't be seen until the
        // header is activated, though its text can be read at any time.
        header = &hidden("Header");
        GameObject& line = rect("Instruction", {400, 80}, {}, header);
        designerTween(line, "In");
        machine = &rect("Machine", {300, 300}, {0, 100});
        designerTween(*machine, "Shake");
        runHint = &hidden("RunHint");
        endPlace = &place("Fruits_Pos", {0, 150});

        runButton = &rect("RunButton", {160, 160}, {300, -200});
        runButton->addComponent<engine::Image>().setEnabled(false);
        GameObject& juiceObject = rect("P_Juice", {1, 1});
        juice = &juiceObject.addComponent<engine::ParticleSystem>();
        run = &runButton->addComponent<game::Machinebtn>();
        // The fixture never enables this component itself; a test that finds it running knows the
        // level switched it on.
        run->setEnabled(false);
        run->F2M = level;
        run->Ob_Machine = machine;
        run->Grander_Indica = runHint;
        run->Sp_off = sprite("off");
        run->Sp_On = sprite("on");
        run->txt = &line.addComponent<engine::Text>();
        run->header_img = header->getComponent<engine::Image>();
        run->Fruits_Pos = endPlace;
        run->Parti = juice;
        // The manager and the run button refer to each other, and this closes the loop once the
        // button is fully set up.
        level->MB = run;
    }

    static engine::Sprite sprite(const std::string& name) {
        auto data = std::make_shared<engine::SpriteData>();
        data->name = name;
        data->nativeSize = {120, 90};
        return data;
    }

    GameObject& hidden(const std::string& name) {
        GameObject& go = rect(name, {10, 10});
        go.addComponent<engine::Image>();
        go.setActive(false);
        return go;
    }

    engine::Image& image(const std::string& name) {
        return rect(name, {100, 100}).addComponent<engine::Image>();
    }

    GameObject& place(const std::string& name, glm::vec2 at) { return rect(name, {1, 1}, at); }

    // A fruit the player drags: out of play and hidden until chosen.
    GameObject& fruit(const std::string& name) {
        // Parked 300 units left of the intake and 800 below it, so an 80-unit fruit can't touch
        // the 200-unit intake until it is moved there.
        GameObject& go = rect(name, {80, 80}, {-300, -400});
        go.setTag("Collision_ob");
        go.addComponent<engine::Image>();
        go.addComponent<engine::CanvasGroup>();
        auto& drag = go.addComponent<game::MyDragScript>();
        drag.canvas = &canvas;
        drag.ClampType = game::Clamping::NonClamp;
        go.addComponent<engine::BoxCollider2D>().size = {80, 80};
        designerTween(go, "In");
        go.setActive(false);
        return go;
    }

    // Built while its object is inactive, so it wakes with these settings.
    static void designerTween(GameObject& go, const char* id) {
        // The earlier state is remembered and put back, so adding a tween never reveals an object
        // that was hidden.
        const bool wasActive = go.activeSelf();
        go.setActive(false);
        auto& t = go.addComponent<engine::DesignerTween>();
        t.id = id;
        t.kind = engine::DesignerTweenKind::Scale;
        t.to = {1, 1, 1, 1};
        // The tween doesn't start by itself; it waits to be played. Its 0.3 seconds last 18 frames
        // here.
        t.autoplay = false;
        t.duration = 0.3f;
        go.setActive(wasActive);
    }

    // Rounds to the nearest frame, so a product that lands just below a whole number doesn't lose
    // one: 0.3 seconds gives 18 frames.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

    // Chooses fruit `i`, lets it land in the player's hand (the designer's
    // "In" does that in the game) and drops it into the intake.
    void dropFruit(int i) {
        // Choosing comes first because the fruit is inactive until then. Dragging and the collider
        // are enabled by hand in place of the tween's landing, and the two frames after the move
        // let the overlap with the intake be noticed.
        level->SelectionFruits(i);
        GameObject& chosen = level->img_fruits[i]->gameObject();
        chosen.getComponent<game::MyDragScript>()->setEnabled(true);
        chosen.getComponent<engine::Collider2D>()->setEnabled(true);
        chosen.transform().setPosition(intake->transform().position());
        frames(2);
    }

    // Holds the run button for `s` seconds with the finger and lets go.
    void hold(double s) {
        // The point is worked out once and used for both press and release, so the finger stays
        // still even if the button moves meanwhile.
        const glm::vec2 at = screenPoint(*runButton);
        press(at);
        seconds(s);
        release(at);
    }

    std::string instruction() const { return run->txt->text; }
    // The fixture gives this image no sprite, so call it only after the run button has set one of
    // its looks.
    std::string buttonLook() const {
        return runButton->getComponent<engine::Image>()->sprite->name;
    }
    bool done() const { return level->Ph1Nxtbtn->activeSelf(); }

    // Borrowed pointers filled in while the fixture is built; the fixture deletes none of them.
    game::FaceMask2Manager* level = nullptr;
    GameObject* intake = nullptr;
    GameObject* header = nullptr;
    GameObject* machine = nullptr;
    GameObject* runHint = nullptr;
    GameObject* endPlace = nullptr;
    GameObject* runButton = nullptr;
    game::Machinebtn* run = nullptr;
    engine::ParticleSystem* juice = nullptr;
};

}  // namespace test
