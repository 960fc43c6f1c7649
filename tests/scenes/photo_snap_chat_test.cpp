/*
 * Checks which objects SnapChatManager leaves switched on after ChangeFilter and nxt are called on
 * it directly. The fixture builds the level frame, the filter screen and then the manager, whose
 * fields and three parallel lists are filled before a test runs its first frame. ChangeFilter
 * shows one index across those lists and sets off the spark; nxt swaps the screen for Comp after a
 * delay, counted at 60 frames a second.
 */
#include "../platform/ui/ui_fixture.h"
#include "../shell/level_frame_fixture.h"
#include "platform/fx/particle_system.h"
#include "platform/tween/designer_tween.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/snap_chat_manager.h"
#include "shell/level_manager.h"
#include "shell/stored_keys.h"

using engine::GameObject;

namespace {

// Three filters, each with two overlays and a tick, in a filter screen with a
// sliding list; the level frame's spark.
struct SnapChatTest : test::UiFixture {
    SnapChatTest() {
        spark = test::addLevelFrame(scene()).P_Spark.get();

        screen = &rect("SnapChat", {1080, 1920});
        comp = &rect("Comp", {1080, 1920});
        comp->setActive(false);
        GameObject& list = rect("List", {1080, 300}, {0, -700}, screen);
        list.addComponent<engine::ScrollRect>();
        auto& out = list.addComponent<engine::DesignerTween>();
        out.id = "Out";
        out.kind = engine::DesignerTweenKind::LocalMove;
        out.to = {0, -1500, 0, 1};
        out.duration = 1.0f;
        out.autoplay = false;
        nextButton = &rect("Next", {100, 100}, {0, 0}, screen);
        nextButton->setActive(false);
        GameObject& bar = rect("Status", {600, 40}, {0, 800}, screen);
        statusBar = &bar.addComponent<engine::Image>();
        statusBar->fillAmount = 0.0f;

        manager = &GameObject::create(scene(), "Manager").addComponent<game::SnapChatManager>();
        for (int i = 0; i < 3; ++i) {
            auto overlay = [&](const char* kind) {
                GameObject& o = rect(kind + std::to_string(i), {10, 10}, {}, screen);
                o.setActive(false);
                return engine::Ref<GameObject>(&o);
            };
            manager->Ob_Filters.push_back(overlay("Filter"));
            manager->Ob_Filters2.push_back(overlay("Extra"));
            manager->Ob_Tick.push_back(overlay("Tick"));
        }
        manager->nxt_btn = nextButton;
        manager->SC = list.getComponent<engine::ScrollRect>();
        manager->Ob_SnapChat = screen;
        manager->Ob_Comp = comp;
        manager->img_Statusbar = statusBar;
    }
    // Reads each object's own switch, which a hidden parent does not change, so one comparison
    // covers both the chosen entry and those that must be off.
    std::vector<bool> shown(const std::vector<engine::Ref<GameObject>>& list) const {
        std::vector<bool> out;
        for (auto& o : list) out.push_back(o->activeSelf());
        return out;
    }

    engine::ParticleSystem* spark = nullptr;
    GameObject* screen = nullptr;
    GameObject* comp = nullptr;
    GameObject* nextButton = nullptr;
    engine::Image* statusBar = nullptr;
    game::SnapChatManager* manager = nullptr;
};

// The fill rises evenly: 2.5 of 5 seconds gives half of 0.6, or 0.3. The second run ends at frame
// 310, ten frames late, so the fill must stop at the stored value instead of climbing on.
TEST_F(SnapChatTest, StatusBarFillsToTheStoredValueOverFiveSeconds) {
    game::keys::StatusBar.write(0.6f);
    frames(150);  // 2.5 s
    EXPECT_NEAR(statusBar->fillAmount, 0.3f, 0.01f);
    frames(160);
    EXPECT_NEAR(statusBar->fillAmount, 0.6f, 1e-4);
}

TEST_F(SnapChatTest, ChoosingAFilterShowsItAlone) {
    frames(1);
    manager->ChangeFilter(0);
    manager->ChangeFilter(2);
    const std::vector<bool> onlyLast{false, false, true};
    EXPECT_EQ(shown(manager->Ob_Filters), onlyLast);
    EXPECT_EQ(shown(manager->Ob_Filters2), onlyLast);
    EXPECT_EQ(shown(manager->Ob_Tick), onlyLast);
    EXPECT_TRUE(nextButton->activeSelf());
    EXPECT_TRUE(spark->isEmitting());
}

TEST_F(SnapChatTest, SameFilterTwiceSparklesAgainAndStaysShown) {
    frames(1);
    manager->ChangeFilter(1);
    // Stopped by hand, so that only the second call can account for the spark emitting.
    spark->stop();
    manager->ChangeFilter(1);
    EXPECT_TRUE(spark->isEmitting());
    EXPECT_EQ(shown(manager->Ob_Filters), (std::vector<bool>{false, true, false}));
}

TEST_F(SnapChatTest, FilterOutsideTheListsOnlyClearsAndIsReported) {
    frames(1);
    manager->ChangeFilter(1);
    // The lists hold indexes 0 to 2, so 5 matches no entry, yet filter 1 must still go off.
    manager->ChangeFilter(5);
    EXPECT_EQ(shown(manager->Ob_Filters), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(engine.log().contains("filter 5 is not in all three lists"));
}

TEST_F(SnapChatTest, GoingOnSwapsTheScreenTwoSecondsLater) {
    frames(1);
    manager->ChangeFilter(0);
    manager->nxt();
    frames(60);
    EXPECT_TRUE(screen->activeSelf());
    manager->nxt();  // pressed again within the two seconds
    // Ends 121 frames after the first press, just past its two seconds. Had the second press
    // restarted the wait, the swap would come only around frame 180.
    frames(61);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(comp->activeSelf());
    // Runs past the two seconds of the second press as well, which must change nothing.
    frames(60);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(comp->activeSelf());
    EXPECT_TRUE(manager->Ob_Filters[0]->activeSelf());  // left as chosen
}

}  // namespace
