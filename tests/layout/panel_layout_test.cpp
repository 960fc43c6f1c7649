// The shell's panels laid out as a finished game lays them out: nothing of
// a panel sits on another control, and the last button of a level is gone
// once the completion panel has come up in its place.
#include <gtest/gtest.h>

#include "../shell/flow_fixture.h"
#include "platform/ui/draw_order.h"
#include "shell/level_manager.h"

namespace {

using engine::ScreenRect;

struct PanelLayoutTest : test::FlowFixture, ::testing::Test {
    ScreenRect rectOf(const std::string& path) { return ScreenRect::of(object(path).transform()); }
    static bool overlap(const ScreenRect& a, const ScreenRect& b) {
        const ScreenRect i = a.intersect(b);
        return i.max.x - i.min.x >= 1 && i.max.y - i.min.y >= 1;
    }
    static bool inside(const ScreenRect& inner, const ScreenRect& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y &&
               inner.max.x <= outer.max.x && inner.max.y <= outer.max.y;
    }
};

TEST_F(PanelLayoutTest, NoPartOfAPanelSitsOnAnotherControl) {
    struct Apart {
        const char* scene;
        const char* a;
        const char* b;
    };
    for (const Apart& c : {
             Apart{"MainMenu", "Canvas/NoCash/Panel/Coin", "Canvas/NoCash/Panel/OkButton"},
             Apart{"MainMenu", "Canvas/NoCash/Panel/Body", "Canvas/NoCash/Panel/Coin"},
             Apart{"GamePlay", "Canvas/NoCash/Panel/Coin", "Canvas/NoCash/Panel/OkButton"},
             Apart{"GamePlay", "Canvas/CompletionPanel/Panel/Ribbon", "Canvas/Shell/Home"},
             Apart{"GamePlay", "Canvas/CompletionPanel/Panel/Ribbon", "Canvas/Shell/Settings"},
             Apart{"GamePlay", "Canvas/CompletionPanel/Panel/Ribbon", "Canvas/Shell/CoinCounter"},
             Apart{"GamePlay", "Canvas/CompletionPanel/Panel", "Canvas/Shell/Home"},
             Apart{"GamePlay", "Canvas/CompletionPanel/Panel/Claim",
                   "Canvas/CompletionPanel/Panel/NoThanks"},
             Apart{"GamePlay", "Canvas/CompletionPanel/Panel/SpeechBubble",
                   "Canvas/CompletionPanel/Panel/Claim"},
         }) {
        if (sceneName() != c.scene) open(c.scene);
        EXPECT_FALSE(overlap(rectOf(c.a), rectOf(c.b))) << c.scene << ": " << c.a << " on " << c.b;
    }
    // The panel's buttons stay on the panel, not over its edge.
    for (const char* button :
         {"Canvas/CompletionPanel/Panel/Claim", "Canvas/CompletionPanel/Panel/NoThanks"})
        EXPECT_TRUE(inside(rectOf(button), rectOf("Canvas/CompletionPanel/Panel"))) << button;
}

// Each level's last button opens the completion panel and goes, with the
// header of the last step, so neither shows through the dim around the panel.
TEST_F(PanelLayoutTest, TheLastButtonOfEveryLevelGoesWhenTheCompletionPanelComesUp) {
    struct Last {
        int level;
        const char* button;
        const char* header;  // the last step's header, where it has one
    };
    for (const Last& c :
         {Last{0, "Canvas/Levels/Lipstick/Phase4/Finish", "Canvas/Levels/Lipstick/Phase4/Ribbon"},
          Last{1, "Canvas/Levels/BlushOn/Phase3/Ph3_Next_btn", nullptr},
          Last{2, "Canvas/Levels/EyeShadow/Phase4/Finish", "Canvas/Levels/EyeShadow/Phase4/Ribbon"},
          Last{3, "Canvas/Levels/FaceMaskOne/Phase4/Ph4nxt",
               "Canvas/Levels/FaceMaskOne/Phase4/Header"},
          Last{4, "Canvas/Levels/FaceMaskTwo/Phase3/Finish",
               "Canvas/Levels/FaceMaskTwo/Phase3/Ribbon"},
          Last{5, "Canvas/Levels/Makeover/Phase4/Finish",
               "Canvas/Levels/Makeover/Phase4/Ribbon"}}) {
        game::keys::OrderIndex.write(c.level);
        open("GamePlay");
        frames(1);
        // Straight to the last step: the phase that holds the button, alone.
        engine::GameObject& phase = object(c.button).transform().parent()->gameObject();
        for (engine::Transform* sibling : phase.transform().parent()->children())
            if (sibling->gameObject().name().rfind("Phase", 0) == 0)
                sibling->gameObject().setActive(&sibling->gameObject() == &phase);
        object(c.button).setActive(true);  // as the level shows it once the step is done
        frames(1);
        ASSERT_TRUE(active(c.button)) << c.button;
        tap(c.button);
        frames(2);
        EXPECT_TRUE(active("Canvas/CompletionPanel")) << c.button;
        EXPECT_FALSE(active(c.button)) << c.button << " still shows under the completion panel";
        if (c.header) {
            EXPECT_FALSE(active(c.header)) << c.header << " still shows above the panel";
        }
    }
}

}  // namespace
