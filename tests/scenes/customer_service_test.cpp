/*
 * Loads a small customer service scene from JSON and checks the desk component against the stored
 * keys. The tests write the keys first and then call open(), because the desk shows what is stored
 * when the scene comes up. The chat tests then fix the random draw, call Icanhelp() and compare
 * the drawn index, the stored index and the next scene. Leaving for the main menu is checked to go
 * through the loading scene instead.
 */
#include "platform/core/random.h"
#include "platform/data/reflection.h"
#include "platform/ui/image.h"
#include "scene_fixture.h"
#include "scenes/customer_service_manager.h"
#include "shell/stored_keys.h"

using nlohmann::json;

namespace {

// The desk refers to its labels and bar by object name, so each txt_ and img_ value has to match
// the name of an object listed further down.
json serviceScene() {
    auto text = [](const char* name) {
        return json{{"name", name}, {"components", {{{"type", "Text"}}}}};
    };
    return {{"objects",
             {{{"name", "Desk"},
               {"components",
                {{{"type", "CustomerServiceManager"},
                  {"txt_Coin", "Coins"},
                  {"txt_Heart", "Hearts"},
                  {"txt_Follower", "Followers"},
                  {"img_Statusbar", "Bar"}}}}},
              text("Coins"),
              text("Hearts"),
              text("Followers"),
              {{"name", "Bar"}, {"components", {{{"type", "Image"}, {"fillAmount", 0}}}}}}}};
}

struct CustomerServiceTest : ::testing::Test, test::SceneFixture {
    void open() {
        load(serviceScene(), "CustomerService");
        frames(1);
    }
    game::CustomerServiceManager& desk() { return component<game::CustomerServiceManager>("Desk"); }
    // Seeds the game's random source so that the next chat draw gives `chat`.
    void nextDrawGives(int chat) {
        // A separate generator tries each seed, so the game's own source is touched only once a
        // match is found. The probe has to make the same range(0, 2) call as the game's draw.
        for (uint64_t seed = 1; seed < 100; ++seed) {
            engine::Random probe(seed);
            if (probe.range(0, 2) == chat) {
                engine.random().seed(seed);
                return;
            }
        }
        FAIL() << "no seed draws " << chat;
    }
};

TEST_F(CustomerServiceTest, ShowsTheStoredTotalsAndFillsTheStatusBar) {
    game::keys::Coins.write(75);
    game::keys::Hearts.write(40);
    game::keys::Follower.write(60);
    game::keys::StatusBar.write(0.6f);
    open();
    EXPECT_EQ(text("Coins"), "75");
    EXPECT_EQ(text("Hearts"), "40");
    EXPECT_EQ(text("Followers"), "60");
    // The bar starts at 0 in the scene and fills over time, so it is read only after the fill has
    // had time to end.
    seconds(5.1);
    EXPECT_FLOAT_EQ(component<engine::Image>("Bar").fillAmount, 0.6f);
}

struct Draw {
    const char* name;
    int stored;  // -1: no stored index
    int drawn;
};

class ChatDrawTest : public CustomerServiceTest, public ::testing::WithParamInterface<Draw> {};

TEST_P(ChatDrawTest, HelpingDrawsAChatAndOpensTheChatSceneDirectly) {
    const Draw c = GetParam();
    if (c.stored >= 0) game::keys::ChatIndex.write(c.stored);
    open();
    // Seeded after loading and right before the call, so that a draw made while the scene opens
    // can't use up the chosen value.
    nextDrawGives(c.drawn);
    desk().Icanhelp();
    EXPECT_EQ(desk().Chat_index, c.drawn);
    EXPECT_EQ(game::keys::ChatIndex.read(), c.drawn);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);  // the bar's fill was stopped
    frames(1);
    EXPECT_EQ(sceneName(), "ChatScene1");
    EXPECT_FALSE(game::keys::Scene.exists());  // not through the loading scene
}

INSTANTIATE_TEST_SUITE_P(Chats, ChatDrawTest,
                         ::testing::Values(Draw{"FirstHelpDrawsZero", -1, 0},
                                           Draw{"FirstHelpDrawsOne", -1, 1},
                                           Draw{"SameChatAgain", 1, 1}, Draw{"OtherChat", 1, 0},
                                           Draw{"FromZeroToOne", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomerServiceTest, BackGoesToTheMainMenuThroughLoading) {
    open();
    desk().SceneChange();
    EXPECT_EQ(game::keys::Scene.read(), "MainMenu");
    frames(1);
    EXPECT_EQ(sceneName(), "Loading");
}

}  // namespace
