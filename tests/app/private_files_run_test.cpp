#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "app_process.h"

namespace fs = std::filesystem;
using apptest::AppTest;
using apptest::RunResult;

namespace {

// A run of the photo corner scene: pick a picture from the gallery, put a
// filter over it and take the photo, with the temporary folder pointed at a
// folder of the test's own so anything left there shows.
struct PrivateFilesRunTest : AppTest {
    PrivateFilesRunTest() {
        fs::create_directories(dir / "assets" / "scenes");
        for (const char* file : {"photo.json", "build.json"})
            fs::copy_file(fs::path(ATELIER_TEST_DIR) / "app" / "photo_scene" / file,
                          dir / "assets" / "scenes" / file);
        fs::create_directory_symlink(apptest::assetDir() / "sprites", dir / "assets" / "sprites");
        fs::create_directories(dir / "tmp");
        fs::create_directories(dir / "in");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 60, 90));
        IMG_SavePNG(s, (dir / "in" / "holiday.png").c_str());
        SDL_FreeSurface(s);
        write("script.jsonl",
              "{\"action\": \"tap\", \"object\": \"Canvas/Level/Buttons/Pick\"}\n"
              "{\"action\": \"wait\", \"seconds\": 0.2}\n"
              "{\"action\": \"check\", \"object\": \"Canvas/Level/Shown\", \"active\": true}\n"
              "{\"action\": \"tap\", \"object\": \"Canvas/Level/Buttons/Filter\"}\n"
              "{\"action\": \"wait\", \"seconds\": 0.2}\n"
              "{\"action\": \"tap\", \"object\": \"Canvas/Level/Buttons/Photo\"}\n"
              "{\"action\": \"wait\", \"seconds\": 0.5}\n");
    }

    RunResult play() {
        const char* saved = std::getenv("TMPDIR");
        const std::string previous = saved ? saved : "";
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        RunResult run = apptest::runGame({"--headless", "--assets", (dir / "assets").string(),
                                          "--scene", "Photo", "--data-dir", data().string(),
                                          "--pick", (dir / "in" / "holiday.png").string(),
                                          "--script", (dir / "script.jsonl").string()});
        if (saved)
            setenv("TMPDIR", previous.c_str(), 1);
        else
            unsetenv("TMPDIR");
        return run;
    }

    // The photo's possible names for the next few seconds of the clock.
    static std::vector<std::string> photoNamesAround(std::time_t start) {
        std::vector<std::string> names;
        for (std::time_t t = start - 1; t <= start + 20; ++t) {
            std::tm local{};
            localtime_r(&t, &local);
            char name[64];
            std::strftime(name, sizeof name, "Look_%Y-%m-%d_%H-%M-%S.png", &local);
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(PrivateFilesRunTest, PickAndFilterLeaveNothingOutsideTheDataDirectory) {
    const RunResult run = play();
    ASSERT_EQ(run.status, 0) << run.out << run.err;

    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
    // The run's copies went with it; the album keeps the photo.
    EXPECT_TRUE(fs::is_empty(data() / "scratch"));
    EXPECT_EQ(std::distance(fs::directory_iterator(data() / "gallery" / "Album"),
                            fs::directory_iterator()),
              1);
    // Everything the game made is its owner's alone.
    auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(data()), fs::perms::owner_all);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data())) {
        const fs::perms expected = entry.is_directory()
                                       ? fs::perms::owner_all
                                       : fs::perms::owner_read | fs::perms::owner_write;
        EXPECT_EQ(mode(entry.path()), expected) << entry.path();
        files += entry.is_regular_file();
    }
    EXPECT_GE(files, 4);  // at least the store, the log, the analytics and the photo
}

// Links planted at every name the photo could take point at a file of the
// player's: the photo replaces one link and the file behind it stays as it was.
TEST_F(PrivateFilesRunTest, LinkPlantedWhereThePhotoGoesIsNotFollowed) {
    const fs::path album = data() / "gallery" / "Album";
    fs::create_directories(album);
    write("letter.txt", "the player's letter");
    const auto names = photoNamesAround(std::time(nullptr));
    for (const std::string& name : names) fs::create_symlink(dir / "letter.txt", album / name);

    const RunResult run = play();
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(read(dir / "letter.txt"), "the player's letter");
    int photos = 0;
    for (const std::string& name : names) {
        if (!fs::is_regular_file(fs::symlink_status(album / name))) continue;
        ++photos;
        SDL_Surface* photo = IMG_Load((album / name).c_str());
        EXPECT_NE(photo, nullptr) << name;
        if (photo) SDL_FreeSurface(photo);
    }
    EXPECT_EQ(photos, 1);
}

}  // namespace
