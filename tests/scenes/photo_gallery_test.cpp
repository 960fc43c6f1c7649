/*
 * Drives the photo screen's gallery button from the pick to the picture on screen, with real files
 * in a temporary folder. A test queues a file or installs a picker, calls GetFromGaller() and then
 * looks at the shown image, the scaled copy in the scratch folder and the log. Refused files and
 * cancelled picks have to leave the image hidden and without a sprite. Other tests save through
 * the gallery service itself, and the last group opens the in-game picker, which lives in the
 * persistent scene and not in the test's own.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include "photo_fixture.h"
#include "platform/render/art_ahead.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/image.h"
#include "scenes/take_screenshot.h"

namespace fs = std::filesystem;

namespace {

struct GalleryTest : test::PhotoFixture {
    GalleryTest() {
        // Source files get a folder of their own beside the gallery, so they never count as album
        // pictures.
        fs::create_directories(root / "in");
        screen = &rect("Shown", {200, 200});
        screenImage = &screen->addComponent<engine::Image>();
        // Starts hidden, so an active screen later proves that a picture was accepted.
        screen->setActive(false);
        shot = &GameObject::create(scene(), "Photo").addComponent<game::TakeScreenshot>();
        shot->ScreenImg = screenImage;
        frames(1);
    }
    // Writes a plain one-colour picture, 24 bits per pixel with no alpha, and returns its path.
    fs::path png(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 100, 50));
        const fs::path file = root / "in" / name;
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
        return file;
    }
    // Binary mode keeps the content byte for byte. A text stream may rewrite line ends on some
    // platforms, and the PNG signature contains some.
    fs::path bytes(const std::string& name, const std::string& content) {
        const fs::path file = root / "in" / name;
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    // The file has to be queued before the call, which asks the gallery for its next pick. The
    // frame afterwards lets the answer reach the image.
    void pick(const fs::path& file) {
        gallery.setNextPick(file);
        shot->GetFromGaller();
        frames(1);
    }

    GameObject* screen = nullptr;
    engine::Image* screenImage = nullptr;
    game::TakeScreenshot* shot = nullptr;
};

// The picture's size on disk and the size expected on screen. The longest side is brought down to
// 1024 and the other follows in proportion: for 600 x 3000 the width becomes 600 * 1024 / 3000 =
// 204.8, rounded to 205. Pictures already within the limit keep their size and are not scaled up.
struct SizeCase {
    glm::ivec2 file;
    glm::ivec2 shown;
};

struct GalleryFitTest : GalleryTest, ::testing::WithParamInterface<SizeCase> {};

TEST_P(GalleryFitTest, PickedPictureIsShownAtMost1024OnItsLongestSide) {
    const SizeCase c = GetParam();
    pick(png("photo.png", c.file.x, c.file.y));
    ASSERT_TRUE(screen->activeSelf());
    ASSERT_TRUE(screenImage->sprite);
    EXPECT_EQ(glm::ivec2(screenImage->sprite->nativeSize), c.shown);
    // The file behind the sprite is opened as well, to show that the copy itself was scaled and
    // not just the size reported for it.
    SDL_Surface* kept = IMG_Load(screenImage->sprite->file.string().c_str());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(glm::ivec2(kept->w, kept->h), c.shown);
    SDL_FreeSurface(kept);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GalleryFitTest,
                         ::testing::Values(SizeCase{{2048, 1536}, {1024, 768}},
                                           SizeCase{{600, 3000}, {205, 1024}},
                                           SizeCase{{1024, 1024}, {1024, 1024}},
                                           SizeCase{{320, 200}, {320, 200}}));

TEST_F(GalleryTest, PathIsLoggedAndCancelLeavesTheImageAlone) {
    // An empty pick stands for the player cancelling. The path line is still logged, with the
    // image untouched.
    gallery.setNextPick(std::nullopt);
    shot->GetFromGaller();
    frames(1);
    EXPECT_TRUE(engine.log().contains("Image path: "));
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(screenImage->sprite);
}

struct BadFileCase {
    const char* name;
    std::string content;
};

struct GalleryBadFileTest : GalleryTest, ::testing::WithParamInterface<BadFileCase> {};

// A PNG header that claims 100000 x 100000 pixels, with nothing behind it.
std::string giantPngHeader() {
    // The length is passed because the header contains zero bytes, and a string built from the
    // bare literal would stop at the first one.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    const uint32_t side = 100000;
    // Width and then height, highest byte first as PNG stores them: 100000 is 0x000186A0, so each
    // side adds 00 01 86 A0.
    for (int k = 0; k < 2; ++k)
        for (int shift = 24; shift >= 0; shift -= 8)
            s.push_back(static_cast<char>((side >> shift) & 0xFF));
    s += std::string("\x08\x02\0\0\0", 5);
    return s;
}

// A 1 x 1 GIF; `frames` are more image descriptors (left, top, width,
// height) added after the first, each with a pixel of data; `junk` goes
// before them (the decoder skips stray bytes looking for a frame).
std::string gif(std::vector<glm::ivec2> frames = {}, const std::string& junk = "") {
    std::string s("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00", 19);
    auto frame = [&](glm::ivec2 size) {
        // Lengths are given here too, since these pieces are full of zero bytes.
        s += std::string("\x2c\0\0\0\0", 5);
        // GIF stores sizes lowest byte first, the reverse of PNG: 20000 is 0x4E20 and goes in as
        // 20 4E.
        for (int v : {size.x, size.y})
            s += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
        s += std::string("\x00\x02\x02\x44\x01\x00", 6);
    };
    // The first frame is a valid single pixel, so an oversized one can only turn up from frame 2
    // on.
    frame({1, 1});
    s += junk;
    for (glm::ivec2 f : frames) frame(f);
    return s + "\x3b";
}

// The scaled copy the renderer draws is the player's photo: private to this
// run, and gone as soon as nothing shows it.
TEST_F(GalleryTest, PickedCopyIsPrivateAndGoesWhenNoLongerShown) {
    pick(png("photo.png", 64, 32));
    ASSERT_TRUE(screenImage->sprite);
    // Only the path is kept. Holding the sprite itself would keep the copy in use and its file on
    // disk.
    const fs::path copy = screenImage->sprite->file;
    EXPECT_EQ(copy.parent_path(), scratch->path());
    EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    frames(1);  // drawn once
    screenImage->sprite = nullptr;
    frames(1);
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(GalleryTest, SmallGifIsShown) {
    pick(bytes("dot.gif", gif()));
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_EQ(glm::ivec2(screenImage->sprite->nativeSize), glm::ivec2(1, 1));
}

TEST_P(GalleryBadFileTest, FileThatIsNotAUsablePictureIsRefused) {
    const BadFileCase c = GetParam();
    // Empty content means the file is never written, so the pick points at a path that doesn't
    // exist.
    const fs::path file = c.content.empty() ? root / "in" / "absent.png" : bytes(c.name, c.content);
    pick(file);
    EXPECT_TRUE(engine.log().contains("Couldn't load texture from " + file.string()));
    // Cases with "frame" in their name put the bad size in the second frame. The log has to name
    // that frame, which shows the refusal came from the frame check and not from some other
    // decoding error.
    if (std::string(c.name).find("frame") != std::string::npos) {
        EXPECT_TRUE(engine.log().contains("its frame 2 is")) << c.name;
    }
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(screenImage->sprite);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GalleryBadFileTest,
    ::testing::Values(BadFileCase{"absent.png", ""},
                      BadFileCase{"notes.png", "these are my notes, not a picture"},
                      BadFileCase{"giant.png", giantPngHeader()},
                      // A tiny picture whose frames claim 4 GB of pixels.
                      BadFileCase{"giant-frame.gif", gif({{65535, 65535}})},
                      BadFileCase{"wide-frame.gif", gif({{65535, 1}})},
                      BadFileCase{"hidden-frame.gif", gif({{20000, 20000}}, "stray bytes")},
                      BadFileCase{
                          "broken.png",
                          std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24)}),
    [](const auto& info) { return "File" + std::to_string(info.index); });

TEST_F(GalleryTest, NamesWithFoldersAreNotSaved) {
    // Two by two pixels at three bytes each make the 12 bytes.
    engine::RgbImage picture{2, 2, std::vector<uint8_t>(12, 255)};
    EXPECT_EQ(gallery.SaveImageToGallery(picture, "../outside", "x.png"),
              engine::GalleryService::SaveResult::Failed);
    EXPECT_EQ(gallery.SaveImageToGallery(picture, "Album", "../x.png"),
              engine::GalleryService::SaveResult::Failed);
    EXPECT_FALSE(fs::exists(root / "outside"));
    // The same picture under plain names is saved, so the two failures above come from the names
    // alone.
    EXPECT_EQ(gallery.SaveImageToGallery(picture, "Album", "x.png"),
              engine::GalleryService::SaveResult::Saved);
    EXPECT_TRUE(fs::exists(root / "gallery" / "Album" / "x.png"));
}

// What a kill mid-save leaves is hidden from the album and cleared by a
// later save; a save still being written (a fresh temporary) is left alone.
TEST_F(GalleryTest, AbandonedSavesAreHiddenAndClearedLater) {
    const fs::path album = root / "gallery" / "Album";
    fs::create_directories(album);
    // Written outside the album and copied in twice under temporary names, so both leftovers have
    // the same content and differ only in name and age.
    bytes("x", "half a picture");
    fs::copy_file(root / "in" / "x", album / ".a.png.Ab12Cd");
    fs::copy_file(root / "in" / "x", album / ".b.png.Ef34Gh");
    // Only this one is made an hour old. The other keeps its fresh time and so passes for a save
    // still in progress.
    fs::last_write_time(album / ".a.png.Ab12Cd",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_TRUE(gallery.picturesIn("Album").empty());
    engine::RgbImage picture{2, 2, std::vector<uint8_t>(12, 255)};
    ASSERT_EQ(gallery.SaveImageToGallery(picture, "Album", "c.png"),
              engine::GalleryService::SaveResult::Saved);
    EXPECT_FALSE(fs::exists(album / ".a.png.Ab12Cd"));
    EXPECT_TRUE(fs::exists(album / ".b.png.Ef34Gh"));
    // The new picture alone is counted: the fresh temporary is still in the folder but stays
    // hidden.
    ASSERT_EQ(gallery.picturesIn("Album").size(), 1u);
}

TEST_F(GalleryTest, InteractivePickerIsOfferedTheAlbumsPictures) {
    engine::RgbImage picture{2, 2, std::vector<uint8_t>(12, 255)};
    gallery.SaveImageToGallery(picture, "Album", "a.png");
    shot->GameName = "Album";
    std::vector<fs::path> offered;
    // This picker answers inside the call, so the picture is on screen without a frame in between.
    gallery.setInteractivePicker([&](const std::vector<fs::path>& pictures, auto answer) {
        offered = pictures;
        answer(pictures.front());
    });
    shot->GetFromGaller();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].filename(), "a.png");
    EXPECT_TRUE(screen->activeSelf());
}

}  // namespace

namespace {

// The window's picker: the album's pictures to tap, and a cancel button.
TEST_F(GalleryTest, ScenePickerShowsTheAlbumAndAnswersWithTheTappedPicture) {
    engine::RgbImage picture{4, 2, std::vector<uint8_t>(24, 128)};
    gallery.SaveImageToGallery(picture, "Album", "a.png");
    shot->GameName = "Album";
    gallery.setInteractivePicker(engine::GalleryService::scenePicker());
    shot->GetFromGaller();
    frames(1);
    // The picker is drawn over the game from the persistent scene, so searching the test's own
    // scene would not find it.
    engine::Scene& overlays = engine.scenes().persistentScene();
    GameObject* thumb = overlays.find("GalleryPicker/Veil/Panel/Picture0");
    ASSERT_NE(thumb, nullptr);
    // The album holds one picture, so there must be no second cell.
    EXPECT_EQ(overlays.find("GalleryPicker/Veil/Panel/Picture1"), nullptr);
    // A photo as the game saves it (full colour, no alpha) draws as itself in
    // its cell, not as the broken-picture checker.
    engine::ScreenCapture::instance().readScreen();
    EXPECT_FALSE(engine.log().contains("drawn as a placeholder"));
    tap(screenPoint(*thumb));
    frames(1);
    EXPECT_TRUE(screen->activeSelf());
    // The saved picture was 4 x 2 and is far below the size limit, so this size ties what is shown
    // to the tapped cell.
    EXPECT_EQ(glm::ivec2(screenImage->sprite->nativeSize), glm::ivec2(4, 2));
    EXPECT_EQ(overlays.find("GalleryPicker"), nullptr);
}

// The art of an overlay: each sprite of the game's own and the screen
// pixels it covers (a picked picture's copy aside).
using Art = std::set<std::pair<std::string, std::pair<int, int>>>;
// Walks the whole tree without asking whether objects are active, so a hidden panel can be
// compared with a shown one. Being a set, it ignores order and repeats: two images with the same
// sprite and size count once. Sizes are rounded to whole pixels, so tiny layout differences don't
// matter.
Art artOf(engine::GameObject& root) {
    Art art;
    // A std::function, because the lambda has to call itself for the children.
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        const auto* image = o.getComponent<engine::Image>();
        if (image && image->sprite && !image->sprite->name.starts_with("gallery/")) {
            const engine::ScreenRect r = engine::ScreenRect::of(o.transform());
            const glm::ivec2 size(glm::round(r.max - r.min));
            art.emplace(image->sprite->name, std::pair(size.x, size.y));
        }
        for (engine::Transform* child : o.transform().children()) walk(child->gameObject());
    };
    walk(root);
    return art;
}

// As the photo view shows, the picker's panel is laid out hidden and its art
// asked for: every picture the picker opens with, at the size it shows it.
// Leaving the view takes the hidden panel away.
TEST_F(GalleryTest, PhotoViewAsksAheadForThePickersArt) {
    gallery.SaveImageToGallery(engine::RgbImage{4, 2, std::vector<uint8_t>(24, 128)}, "Album",
                               "a.png");
    shot->GameName = "Album";
    gallery.setInteractivePicker(engine::GalleryService::scenePicker(),
                                 engine::GalleryService::scenePickerAhead());
    GameObject& view = shot->gameObject();
    // The view was already active before the album name and the picker were set. Switching it off
    // and on makes it show again with both in place.
    view.setActive(false);
    view.setActive(true);
    frames(1);
    engine::Scene& overlays = engine.scenes().persistentScene();
    GameObject* ahead = overlays.find("GalleryPickerAhead");
    ASSERT_NE(ahead, nullptr);
    EXPECT_FALSE(ahead->activeSelf());
    // Being laid out is not enough: the hidden panel also has to be on the list of objects whose
    // art is wanted.
    const std::vector<GameObject*> wanted = engine::ArtAhead::instance().wanted();
    EXPECT_NE(std::find(wanted.begin(), wanted.end(), ahead), wanted.end());
    shot->GetFromGaller();
    frames(1);
    GameObject* picker = overlays.find("GalleryPicker");
    ASSERT_NE(picker, nullptr);
    // Equal sets mean nothing the picker draws was missed, and nothing was asked for at a size it
    // doesn't use.
    EXPECT_EQ(artOf(*ahead), artOf(*picker));
    view.setActive(false);
    frames(1);
    EXPECT_EQ(overlays.find("GalleryPickerAhead"), nullptr);
}

TEST_F(GalleryTest, ScenePickerCancelLeavesTheImageAlone) {
    // Nothing was saved under this name, so the picker has to open, with its cancel button, for an
    // album without pictures.
    shot->GameName = "Empty";
    gallery.setInteractivePicker(engine::GalleryService::scenePicker());
    shot->GetFromGaller();
    frames(1);
    engine::Scene& overlays = engine.scenes().persistentScene();
    GameObject* cancel = overlays.find("GalleryPicker/Veil/Panel/Cancel");
    ASSERT_NE(cancel, nullptr);
    tap(screenPoint(*cancel));
    frames(1);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(overlays.find("GalleryPicker"), nullptr);
    EXPECT_TRUE(engine.log().contains("Image path: "));
}

}  // namespace
