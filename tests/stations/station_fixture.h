/*
 * Builds the shared scene for the station tests: a level script whose hints and buttons start in
 * known states, a sound manager with dummy clips, and helpers that create tools, places and
 * images. A test fixture derives from it, wires its own station to the level, runs a frame and
 * then passes a tool's collider to the station's trigger handlers. Time moves only through frames,
 * and the small query helpers read the outcome from component states. Objects begin in the state
 * opposite to the expected one, so a change can be seen.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../platform/ui/ui_fixture.h"
#include "../shell/level_frame_fixture.h"
#include "interaction/my_drag_script.h"
#include "levels/lipstick/lipstick_making_manager.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/designer_tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "shell/level_manager.h"
#include "shell/sound_manager.h"

namespace test {

// A lipstick level in miniature: the level frame with its effects, a sound
// manager, the level script with the hint objects, ingredient bar and next
// buttons the stations switch, and helpers to build tools and stations.
struct StationFixture : UiFixture {
    StationFixture() {
        addLevelFrame(scene());
        addSounds();

        levelObject = &rect("Level", {1, 1});
        level = &levelObject->addComponent<game::LipstickMakingManager>();
        select = sprite("select");
        level->selectSprite = select;
        level->deselectSprite = sprite("deselect");
        // Indexed by CarryonIndex: entry 0 is red and entry 1 is blue, so a test that sets the
        // index to 1 expects a blue stream.
        level->C_Partilces = {{1, 0, 0, 1}, {0, 0, 1, 1}};
        level->TinIndica = &hidden("TinIndica");
        level->Tool_Indica = &hidden("Tool_Indica");
        level->hony_Indica = &hidden("hony_Indica");
        level->ob_Bowl = &hidden("ob_Bowl");
        level->ob_Gylcerin = &hidden("ob_Gylcerin");
        level->ob_honey = &hidden("ob_honey");
        level->Ob_Tin = &hidden("Ob_Tin");
        level->Ph1Nxt = &hidden("Ph1Nxt");
        // Unlike the hidden objects around it, this one starts visible, because the mixing station
        // is expected to hide it.
        level->Ingredents = &rect("Ingredents", {1, 1});
        level->Lid_Btn_Indic = &hidden("Lid_Btn_Indic");
        GameObject& lid = rect("Lid", {100, 100});
        level->btn_lid = &lid.addComponent<engine::Button>();
        level->btn_lid->setEnabled(false);
        for (int i = 0; i < 4; ++i) {
            GameObject& entry = rect("Entry" + std::to_string(i), {80, 80});
            entry.addComponent<engine::Image>().sprite = level->deselectSprite;
            level->ingredientBar.push_back(&entry.addComponent<engine::Button>());
        }
    }

    // Makes new data on every call, even for the same name. The fixture therefore keeps the select
    // sprite in a field, and ticked compares with that one.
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

    // A draggable tool with a trigger area and the "Out" tween.
    GameObject& tool(const std::string& name, const std::string& tag,
                     GameObject* parent = nullptr) {
        GameObject& go = rect(name, {60, 60}, {0, -400}, parent);
        go.setTag(tag);
        go.addComponent<engine::Image>();
        go.addComponent<engine::CanvasGroup>();
        auto& drag = go.addComponent<game::MyDragScript>();
        drag.canvas = &canvas;
        // Without clamping, the drag script does not restrict where a tool can be moved.
        drag.ClampType = game::Clamping::NonClamp;
        go.addComponent<engine::BoxCollider2D>().size = {60, 60};
        designerTween(go, "Out");
        return go;
    }

    // Built while its object is inactive, so it wakes with these settings.
    static void designerTween(GameObject& go, const char* id) {
        // Restores the earlier state at the end, so an object that was hidden stays hidden after
        // getting its tween.
        const bool wasActive = go.activeSelf();
        go.setActive(false);
        auto& t = go.addComponent<engine::DesignerTween>();
        t.id = id;
        t.kind = engine::DesignerTweenKind::Scale;
        t.to = {1, 1, 1, 1};
        // The tween waits until it is restarted by its id, so building a tool does not start an
        // animation.
        t.autoplay = false;
        t.duration = 0.3f;
        go.setActive(wasActive);
    }

    // A place somewhere on the canvas.
    GameObject& place(const std::string& name, glm::vec2 at) { return rect(name, {1, 1}, at); }

    engine::Image& image(const std::string& name, GameObject* parent = nullptr) {
        return rect(name, {100, 100}, {}, parent).addComponent<engine::Image>();
    }

    // Runs frames covering `s` game seconds.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

    // The entry must be 0 to 3, as the bar has four buttons and the index is not checked.
    bool ticked(int entry) {
        return level->ingredientBar[entry]->gameObject().getComponent<engine::Image>()->sprite ==
               select;
    }

    bool drags(GameObject& go) { return go.getComponent<game::MyDragScript>()->enabled(); }
    bool triggers(GameObject& go) { return go.getComponent<engine::Collider2D>()->enabled(); }
    // Dereferences the lookup directly, so the object must have a collider. Those made by tool
    // have one.
    engine::Collider2D& area(GameObject& go) { return *go.getComponent<engine::Collider2D>(); }

    // Sound manager with named one-shot and tool clips, for hearing which played.
    void addSounds() {
        auto& go = GameObject::create(engine.scenes().persistentScene(), "Sounds");
        auto& effects = go.addComponent<engine::AudioSource>();
        // Both sources stay silent on waking, so toolPlaying becomes true only when something
        // starts the tool channel.
        effects.setPlayOnAwake(false);
        auto& tools = go.addComponent<engine::AudioSource>();
        tools.setPlayOnAwake(false);
        toolChannel = &tools;
        auto clips = [](const char* prefix) {
            std::vector<engine::AudioClip> list;
            // Gives 13 clips, with indices 0 to 12. A station that plays a higher index needs a
            // longer list here.
            for (int i = 0; i <= 12; ++i) {
                auto clip = std::make_shared<engine::AudioClipData>();
                clip->name = prefix + std::to_string(i);
                // Longer than the candle's ten seconds of melting, so silence at its end means the
                // sound was stopped and did not simply run out.
                clip->length = 30.0;
                list.push_back(clip);
            }
            return list;
        };
        // Filled before it is attached, so the manager already has its clips and sources when it
        // joins the object. The move in attach hands over ownership, and the local pointer is
        // empty afterwards.
        auto sounds = std::make_unique<game::SoundManager>();
        sounds->SoundClips = clips("sound");
        sounds->ToolSoundClips = clips("tool");
        sounds->audio_src_Other = &effects;
        sounds->audio_src_Tool = &tools;
        go.attach(std::move(sounds));
    }
    bool toolPlaying() { return toolChannel->isPlaying(); }

    GameObject* levelObject = nullptr;
    game::LipstickMakingManager* level = nullptr;
    engine::Sprite select;
    engine::AudioSource* toolChannel = nullptr;
};

}  // namespace test
