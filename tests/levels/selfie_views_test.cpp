// The selfie views of the levels, as the level scene loads them with the
// shared filter part mounted: every filter button shows its own overlays and
// tick alone, and the Next button waits for the first choice.
#include <gtest/gtest.h>

#include <string>

#include "../platform/core/probe.h"
#include "platform/data/scene_loader.h"
#include "platform/ui/button.h"
#include "scenes/snap_chat_manager.h"
#include "scenes/take_screenshot.h"

namespace {

using engine::GameObject;

struct SelfieViewTest : test::EngineFixture, ::testing::TestWithParam<const char*> {
    SelfieViewTest() {
        const auto r = engine::SceneLoader::loadFile(
            scene(), std::string(ATELIER_ASSET_DIR) + "/scenes/gameplay.json");
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    std::string view() const { return std::string("Canvas/Levels/") + GetParam() + "/Phase3/"; }
    GameObject* at(const std::string& path) { return scene().find(view() + path); }

    // The overlays, second overlays and ticks, whether each is shown.
    static std::vector<bool> shown(const std::vector<engine::Ref<GameObject>>& list) {
        std::vector<bool> out;
        for (auto& o : list) out.push_back(o && o->activeSelf());
        return out;
    }
};

TEST_P(SelfieViewTest, EachFilterButtonShowsItsFilterAloneAndThenNext) {
    GameObject* selfie = at("Selfie");
    ASSERT_NE(selfie, nullptr);
    auto* manager = selfie->getComponent<game::SnapChatManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->nxt_btn);
    EXPECT_TRUE(manager->Ob_SnapChat && manager->Ob_Comp && manager->SC && manager->img_Statusbar);

    const size_t filters = manager->Ob_Tick.size();
    ASSERT_GT(filters, 0u);
    ASSERT_EQ(manager->Ob_Filters.size(), filters);
    ASSERT_EQ(manager->Ob_Filters2.size(), filters);
    EXPECT_FALSE(manager->nxt_btn->activeSelf()) << "Next before any choice";
    EXPECT_EQ(shown(manager->Ob_Tick), std::vector<bool>(filters, false));

    for (size_t i = 0; i < filters; ++i) {
        GameObject* button = at("Selfie/Row/Buttons/Filter" + std::to_string(i));
        ASSERT_NE(button, nullptr) << i;
        button->getComponent<engine::Button>()->onClick.invoke();
        std::vector<bool> only(filters, false);
        only[i] = true;
        EXPECT_EQ(shown(manager->Ob_Tick), only) << "ticks after filter " << i;
        EXPECT_EQ(shown(manager->Ob_Filters), only) << "overlays after filter " << i;
        EXPECT_EQ(shown(manager->Ob_Filters2), only) << "second overlays after filter " << i;
        EXPECT_TRUE(manager->nxt_btn->activeSelf());
    }
    EXPECT_FALSE(engine.log().contains("is not in all three lists"));
}

// The photo part photographs the level's own frame and shows the pick in its print.
TEST_P(SelfieViewTest, PhotoPartTakesTheLevelsFrame) {
    GameObject* photo = at("Photo");
    ASSERT_NE(photo, nullptr);
    auto* shot = photo->getComponent<game::TakeScreenshot>();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Picture.get(), at("Frame"));
    EXPECT_EQ(shot->ScreenImg ? &shot->ScreenImg->gameObject() : nullptr, at("Photo/Print"));
    EXPECT_FALSE(shot->ScreenShotName.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, SelfieViewTest,
                         ::testing::Values("Lipstick", "EyeShadow", "Makeover"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
