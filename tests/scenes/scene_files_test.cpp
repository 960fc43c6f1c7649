// The game's own scene files for the screens around the levels, played
// through their buttons as a player would.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data/reflection.h"
#include "rewards/bonus_level_manager.h"
#include "scene_fixture.h"
#include "shell/stored_keys.h"

namespace {

// Only the scene a test loads itself has contents. Scenes the game opens from there come up empty,
// because the fixture's loader builds nothing, so a scene change is judged by the scene's name and
// the stored keys.
struct SceneFilesTest : ::testing::Test, test::SceneFixture {};

// Right answers per chat, in scene order: {first, second}.
struct ChatPlay {
    const char* file;
    const char* scene;
    int chat;
    // Both answers are option numbers counted from 0, the same numbers that end the button names
    // Answer0 to Answer2.
    int first;
    int second;
};

class ChatFileTest : public SceneFilesTest, public ::testing::WithParamInterface<ChatPlay> {
  protected:
    std::string root() { return "Canvas/Chats/Chat" + std::to_string(GetParam().chat); }
    void open() {
        // Stored before the file is loaded, so that the scene finds the chat it has to open.
        game::keys::ChatIndex.write(GetParam().chat);
        loadFile(GetParam().file, GetParam().scene);
        seconds(1);
    }
    void answer(const char* page, int option) {
        // For chat 1, page First and option 1 this presses
        // Canvas/Chats/Chat1/First/Options/Answer1. Of the 3.5 seconds that follow, two are the
        // chat's wait, which leaves 1.5 for the reply to appear.
        tap(root() + "/" + page + "/Options/Answer" + std::to_string(option));
        seconds(3.5);  // the reply pops in, then the chat judges two seconds later
    }
};

TEST_P(ChatFileTest, RightAnswersLeadToTheWinScreenAndItsRewards) {
    open();
    EXPECT_TRUE(active(root() + "/First"));
    answer("First", GetParam().first);
    ASSERT_TRUE(active(root() + "/Second"));
    EXPECT_FALSE(active(root() + "/First"));
    answer("Second", GetParam().second);
    ASSERT_TRUE(active(root() + "/Win"));
    EXPECT_FALSE(active(root() + "/Loss"));
    seconds(3);  // the panel pops in and starts the icon chain
    EXPECT_EQ(game::keys::Hearts.read(), 10);
    EXPECT_EQ(game::keys::Follower.read(), 10);
    EXPECT_EQ(game::keys::Coins.read(), 10);
    EXPECT_EQ(text(root() + "/Win/Panel/CoinCount"), "10");
    tap(root() + "/Win/Panel/NoThanks");
    frames(1);
    // Leaving goes by way of the Loading scene: the key holds the destination, while the scene
    // that is open one frame later is Loading.
    EXPECT_EQ(game::keys::Scene.read(), "MainMenu");
    EXPECT_EQ(sceneName(), "Loading");
}

TEST_P(ChatFileTest, AWrongFirstAnswerShowsTheLossScreenAndTryAgainReloads) {
    open();
    // Steps to the next of three options, so the answer is wrong but still exists: 0 becomes 1,
    // and 2 wraps round to 0.
    answer("First", (GetParam().first + 1) % 3);
    EXPECT_TRUE(active(root() + "/Loss"));
    EXPECT_TRUE(active(root() + "/First"));
    EXPECT_FALSE(active(root() + "/Second"));
    tap(root() + "/Loss/Panel/TryAgain");
    frames(1);
    EXPECT_EQ(sceneName(), GetParam().scene);
    EXPECT_EQ(game::keys::Hearts.read(), 0);  // a chat itself stores nothing
}

INSTANTIATE_TEST_SUITE_P(Chats, ChatFileTest,
                         ::testing::Values(ChatPlay{"chat_scene.json", "ChatScene", 0, 0, 1},
                                           ChatPlay{"chat_scene.json", "ChatScene", 1, 1, 0},
                                           ChatPlay{"chat_scene1.json", "ChatScene1", 0, 0, 1},
                                           ChatPlay{"chat_scene1.json", "ChatScene1", 1, 2, 0}),
                         [](const auto& info) {
                             // Joins scene and chat, as in ChatScene1Chat0, because the test
                             // framework needs a different name for each case.
                             return std::string(info.param.scene) + "Chat" +
                                    std::to_string(info.param.chat);
                         });

TEST_F(SceneFilesTest, TheBonusMenuPlaysTheTickedLevel) {
    loadFile("bonus_level.json", "BonusLevel");
    seconds(1);
    EXPECT_FALSE(active("Canvas/Choice"));
    tap("Canvas/Intro/Go");
    EXPECT_TRUE(active("Canvas/Choice"));
    tap("Canvas/Choice/Cards/Card2");  // eye shadow
    EXPECT_TRUE(active("Canvas/Choice/Cards/Card2/Tick"));
    // Choosing a second card must move the tick, and the order index stored by Play then belongs
    // to this card and not to Card2.
    tap("Canvas/Choice/Cards/Card0");  // makeover
    EXPECT_TRUE(active("Canvas/Choice/Cards/Card0/Tick"));
    EXPECT_FALSE(active("Canvas/Choice/Cards/Card2/Tick"));
    tap("Canvas/Choice/Play");
    EXPECT_EQ(game::keys::OrderIndex.read(), 5);
    frames(1);
    EXPECT_EQ(sceneName(), "Loading");
}

TEST_F(SceneFilesTest, TheCustomerServiceDeskShowsTotalsAndSendsThePlayerToAChat) {
    game::keys::Coins.write(320);
    game::keys::Hearts.write(90);
    loadFile("customer_service.json", "CustomerService");
    seconds(1);
    EXPECT_EQ(text("Canvas/Stats/Coins/Text"), "320");
    EXPECT_EQ(text("Canvas/Stats/Hearts/Text"), "90");
    tap("Canvas/Help");
    frames(1);
    EXPECT_EQ(sceneName(), "ChatScene1");
    // Either chat may come up, so the test asks first that an index was stored at all and then
    // that it is one of the two.
    EXPECT_TRUE(game::keys::ChatIndex.exists());
    const int chat = game::keys::ChatIndex.read();
    EXPECT_TRUE(chat == 0 || chat == 1);
}

TEST_F(SceneFilesTest, AFullItemUnlockBarShowsItemOneUnlockedInTheMainMenu) {
    game::keys::ItemUnlockBar.write(1.0f);
    loadFile("main_menu.json", "MainMenu");
    frames(2);
    EXPECT_EQ(game::keys::UnlockItem(1).read(), 1);
    EXPECT_FALSE(active("Canvas/Lockables/Item1/Lock"));
    EXPECT_TRUE(active("Canvas/Lockables/Item2/Lock"));
    EXPECT_EQ(text("Canvas/Lockables/Item2/Lock/Price/Text"), "100");
    // An unlocked item opens its preview when tapped, whereas a locked one is bought, as the next
    // test shows.
    tap("Canvas/Lockables/Item1");
    EXPECT_TRUE(active("Canvas/Lockables/Preview"));
    EXPECT_TRUE(active("Canvas/Lockables/Preview/Card/item_mirror"));
}

TEST_F(SceneFilesTest, BuyingAnItemInTheMainMenuShowsTheWalletLeft) {
    game::keys::Coins.write(130);
    loadFile("main_menu.json", "MainMenu");
    frames(2);
    tap("Canvas/Lockables/Item2");
    // Item 2 costs 100, so 130 coins leave 30. The later tap on item 1 must open NoCash and leave
    // those 30 untouched.
    EXPECT_EQ(game::keys::Coins.read(), 30);
    EXPECT_FALSE(active("Canvas/Lockables/Item2/Lock"));
    EXPECT_EQ(text("Canvas/TopBar/CoinCounter/Text"), "30");
    tap("Canvas/Lockables/Item1");  // 500 coins: too few
    EXPECT_TRUE(active("Canvas/NoCash"));
    EXPECT_EQ(game::keys::Coins.read(), 30);
}

// The lipstick bowl cannot pour without its level script or the pan's place:
// the scene check of a copy of the level scene without one of them fails.
class LipstickBowlField : public SceneFilesTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The process number and the field name keep test runs and the two cases out of each other's
    // folders, as in atelier-bowl-1234-LMM.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("atelier-bowl-" + std::to_string(::getpid()) + "-" + GetParam());
    // Runs even when an ASSERT has ended the test body early, so the copy does not stay behind.
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// Edits the tree in place and goes down through all children, so the component is found at
// whatever depth it sits. Components of another type, or with no type, are left alone, and erasing
// a field that is absent does nothing.
void dropField(nlohmann::json& object, const std::string& type, const std::string& field) {
    if (object.contains("components"))
        for (auto& c : object["components"])
            if (c.value("type", "") == type) c.erase(field);
    if (object.contains("children"))
        for (auto& child : object["children"]) dropField(child, type, field);
}

TEST_P(LipstickBowlField, LeftOutFailsTheSceneCheck) {
    const std::filesystem::path scenes = std::string(ATELIER_ASSET_DIR) + "/scenes";
    std::filesystem::create_directories(dir / "levels");
    std::filesystem::copy(scenes / "gameplay.json", dir / "gameplay.json");
    // Called without options, copy takes the files directly inside a folder but not those in its
    // subfolders.
    std::filesystem::copy(scenes / "levels", dir / "levels");
    std::filesystem::copy(scenes / "parts", dir / "parts");
    std::ifstream in(scenes / "levels/lipstick.json");
    nlohmann::json level = nlohmann::json::parse(in);
    dropField(level["root"], "LMPh1Bowl", GetParam());
    // Overwrites the copy, never the game's own file. The unnamed stream closes at the end of this
    // statement, so the whole text is on disk before the scene check reads it.
    std::ofstream(dir / "levels/lipstick.json", std::ios::trunc) << level.dump(1);

    const auto errors = engine::SceneLoader::checkAll({{"GamePlay", dir / "gameplay.json"}});
    // Exactly one error shows that the rest of the copy passes and the dropped field alone is at
    // fault. The message tests for an empty list because front() may not be called on one.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(errors[0],
              "levels/lipstick.json: object 'Canvas/Levels/Lipstick/Phase1/Bowl', field "
              "'LMPh1Bowl." +
                  std::string(GetParam()) + "': required, but left unset");
}

INSTANTIATE_TEST_SUITE_P(Required, LipstickBowlField, ::testing::Values("LMM", "Pan_Pos"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
