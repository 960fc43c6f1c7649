/*
 * Plays the customer chats: which chat opens, what a picked answer shows, and how two questions
 * lead to winning or losing. An option call only records the pick and shows the bubbles; a
 * separate answer call judges it two seconds later. A right first answer swaps the first page for
 * the second, and a right second answer opens Win, while a wrong one at either step opens Loss.
 * Tests drive the chat component directly and read the results from object activity, texts, sounds
 * and the log.
 */
#include "scenes/chat_scene.h"

#include "platform/data/reflection.h"
#include "scene_fixture.h"
#include "scenes/chat_scene_manager.h"
#include "shell/stored_keys.h"

using nlohmann::json;

namespace {

json textObject(const std::string& name, bool active = true) {
    return {{"name", name}, {"active", active}, {"components", {{{"type", "Text"}}}}};
}

// Starts inactive with a tween that waits to be played, so a bubble shown by a pick grows from
// scale 0 to 1 in 0.3 seconds.
json bubble(const std::string& name) {
    return {{"name", name},
            {"active", false},
            {"components",
             {{{"type", "DesignerTween"},
               {"id", "In"},
               {"kind", "scale"},
               {"useFrom", true},
               {"from", {0, 0, 1}},
               {"to", {1, 1, 1}},
               {"duration", 0.3},
               {"autoplay", false}}}},
            {"children", {textObject("Text")}}};
}

// Both questions use the same child names, and chat() builds its paths from them; a rename here
// must be repeated there.
json page(const std::string& name, bool active) {
    return {{"name", name},
            {"active", active},
            {"children",
             {{{"name", "Typing"}}, {{"name", "Options"}}, bubble("Answer"), bubble("Reply")}}};
}

// A chat whose questions are right at option `first` and `second`.
json chat(const std::string& name, int first, int second) {
    // Paths are absolute from the scene root, so the chat must sit under "Chats" with exactly this
    // name. Win and Loss lie outside it and are shared by both chats.
    const std::string p = "Chats/" + name + "/";
    json fields = {{"type", "ChatScene"},
                   {"Ob_fristChat", p + "First"},
                   {"Ob_typpingBubble", p + "First/Typing"},
                   {"FirstOption", p + "First/Options"},
                   {"St_Frist_Answer", {"A0", "A1", "A2"}},
                   {"St_Frist_reply", {"R0", "R1", "R2"}},
                   {"FristCorrect", first},
                   {"Ob_PurpleBubble", p + "First/Answer"},
                   {"Txt_Pupplebubble", p + "First/Answer/Text"},
                   {"Ob_FristReply", p + "First/Reply"},
                   {"txt_FristReply", p + "First/Reply/Text"},
                   {"Ob_secondchat", p + "Second"},
                   {"Ob_typpingBubbleSecond", p + "Second/Typing"},
                   {"SecondOption", p + "Second/Options"},
                   {"St_Second_Answer", {"B0", "B1", "B2"}},
                   {"St_Second_reply", {"S0", "S1", "S2"}},
                   {"SecondCorrect", second},
                   {"Ob_PurpleBubbleSecond", p + "Second/Answer"},
                   {"Txt_PupplebubbleSecond", p + "Second/Answer/Text"},
                   {"Ob_SecondReply", p + "Second/Reply"},
                   {"txt_SecondReply", p + "Second/Reply/Text"},
                   {"win", "Win"},
                   {"Loss", "Loss"}};
    return {{"name", name},
            {"active", false},
            {"components", {fields}},
            {"children", {page("First", true), page("Second", false)}}};
}

json chatScene() {
    return {{"objects",
             {{{"name", "Manager"},
               {"components",
                {{{"type", "ChatSceneManager"},
                  {"OB_Chat", {"Chats/Chat0", "Chats/Chat1"}},
                  {"txt_Coin", "Coins"}}}}},
              textObject("Coins"),
              {{"name", "Chats"}, {"children", {chat("Chat0", 1, 2), chat("Chat1", 0, 0)}}},
              {{"name", "Win"}, {"active", false}},
              {{"name", "Loss"}, {"active", false}}}}};
}

struct ChatSceneTest : ::testing::Test, test::SceneFixture {
    void open() {
        addSoundManager();
        load(chatScene(), "ChatScene");
        // The manager picks its chat in this frame, so ChatIndex and Coins have to be written
        // before open().
        frames(1);
    }
    game::ChatScene& chat0() { return component<game::ChatScene>("Chats/Chat0"); }
};

TEST_F(ChatSceneTest, OpensTheStoredChatAndShowsTheWallet) {
    game::keys::ChatIndex.write(1);
    game::keys::Coins.write(140);
    open();
    EXPECT_FALSE(active("Chats/Chat0"));
    EXPECT_TRUE(active("Chats/Chat1"));
    EXPECT_EQ(text("Coins"), "140");
}

TEST_F(ChatSceneTest, WithoutAStoredIndexTheFirstChatOpens) {
    open();
    EXPECT_TRUE(active("Chats/Chat0"));
    EXPECT_FALSE(active("Chats/Chat1"));
}

TEST_F(ChatSceneTest, AStoredIndexBeyondTheChatsOpensTheFirstAndSaysSo) {
    // Only indices 0 and 1 exist, so 7 falls back to chat 0 and is reported in the log.
    game::keys::ChatIndex.write(7);
    open();
    EXPECT_TRUE(active("Chats/Chat0"));
    EXPECT_TRUE(logged("has no chat 7"));
}

TEST_F(ChatSceneTest, PickingAnAnswerShowsItAndTheCustomersReply) {
    open();
    chat0().FristQOption(2);
    EXPECT_TRUE(heard(0));
    EXPECT_FALSE(active("Chats/Chat0/First/Typing"));
    EXPECT_FALSE(active("Chats/Chat0/First/Options"));
    EXPECT_TRUE(active("Chats/Chat0/First/Answer"));
    EXPECT_TRUE(active("Chats/Chat0/First/Reply"));
    EXPECT_EQ(text("Chats/Chat0/First/Answer/Text"), "A2");
    EXPECT_EQ(text("Chats/Chat0/First/Reply/Text"), "R2");
    // The bubbles pop in through their "In" tweens.
    EXPECT_LT(object("Chats/Chat0/First/Answer").transform().localScale().x, 0.5f);
    seconds(0.5);
    EXPECT_FLOAT_EQ(object("Chats/Chat0/First/Reply").transform().localScale().x, 1.0f);
}

// Chat 0 is right at option 1 of the first question and option 2 of the second.
struct Judging {
    const char* name;
    int firstPick;   // -1: judged without a pick
    int secondPick;  // -1: the second question is never reached or not picked
    bool secondShown;
    bool won;
    bool lost;
    int sound;  // heard at the last judgement
};

class ChatJudgingTest : public ChatSceneTest, public ::testing::WithParamInterface<Judging> {};

TEST_P(ChatJudgingTest, JudgesTwoSecondsAfterTheCall) {
    const Judging c = GetParam();
    open();
    if (c.firstPick >= 0) chat0().FristQOption(c.firstPick);
    chat0().FristAnswer();
    EXPECT_TRUE(logged("FristAnswer"));
    // The two waits bracket the delay: nothing may change by 1.9 seconds, and the result must be
    // there at 2.1.
    seconds(1.9);
    EXPECT_TRUE(active("Chats/Chat0/First"));  // nothing judged yet
    EXPECT_FALSE(active("Loss"));
    seconds(0.2);
    if (c.secondShown) {
        EXPECT_TRUE(heard(4));
        if (c.secondPick >= 0) chat0().SecondQOption(c.secondPick);
        // Without a pick the bubble keeps its empty text, although judging still goes ahead.
        EXPECT_EQ(text("Chats/Chat0/Second/Answer/Text"),
                  c.secondPick >= 0 ? "B" + std::to_string(c.secondPick) : "");
        chat0().SecondAnswer();
        seconds(2.1);
    }
    // After a wrong first answer the first page stays visible together with Loss; it is hidden
    // only when the second page replaces it.
    EXPECT_EQ(active("Chats/Chat0/First"), !c.secondShown);
    EXPECT_EQ(active("Chats/Chat0/Second"), c.secondShown);
    EXPECT_EQ(active("Win"), c.won);
    EXPECT_EQ(active("Loss"), c.lost);
    EXPECT_TRUE(heard(c.sound));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ChatJudgingTest,
    ::testing::Values(Judging{"BothRight", 1, 2, true, true, false, 7},
                      Judging{"FirstWrong", 0, -1, false, false, true, 12},
                      Judging{"SecondWrong", 1, 1, true, false, true, 12},
                      // Option 0 is compared with the right index when nothing was picked.
                      Judging{"NoFirstPick", -1, -1, false, false, true, 12},
                      Judging{"NoSecondPick", 1, -1, true, false, true, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatSceneTest, TheLastPickBeforeJudgingCounts) {
    open();
    chat0().FristQOption(0);
    // Option 0 is wrong and option 1 right, so reaching the second page proves that the later pick
    // replaced the earlier one.
    chat0().FristQOption(1);
    EXPECT_EQ(text("Chats/Chat0/First/Answer/Text"), "A1");
    chat0().FristAnswer();
    seconds(2.1);
    EXPECT_TRUE(active("Chats/Chat0/Second"));
    EXPECT_FALSE(active("Loss"));
}

TEST_F(ChatSceneTest, AnOptionWithoutTextsChangesNoTextAndSaysSo) {
    open();
    // The chat has three answers, 0 to 2. Index 5 must leave the texts alone, yet the bubbles
    // still appear.
    chat0().FristQOption(5);
    EXPECT_EQ(text("Chats/Chat0/First/Answer/Text"), "");
    EXPECT_TRUE(active("Chats/Chat0/First/Reply"));
    EXPECT_TRUE(logged("has no first answer 5"));
}

TEST_F(ChatSceneTest, LeavingStopsTweensAndGoesThroughLoading) {
    open();
    auto& manager = component<game::ChatSceneManager>("Manager");
    chat0().FristQOption(1);  // starts the bubble tweens
    manager.SceneChange("MainMenu");
    // Checked before the next frame, so the tweens are stopped by SceneChange itself and not by
    // the old scene being unloaded.
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
    EXPECT_EQ(game::keys::Scene.read(), "MainMenu");
    frames(1);
    EXPECT_EQ(sceneName(), "Loading");
}

TEST_F(ChatSceneTest, ReloadReopensTheChatSceneWithoutStoringAScene) {
    open();
    component<game::ChatSceneManager>("Manager").SceneReload();
    frames(1);
    EXPECT_EQ(sceneName(), "ChatScene");
    // Reloading goes straight back to the chat, without Loading, so no destination is stored.
    EXPECT_FALSE(game::keys::Scene.exists());
}

}  // namespace
