#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/data/assets.h"
#include "platform/render/screen_capture.h"

namespace engine {

class GameObject;

// A calendar time on the player's clock.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

// A picture loaded from the gallery for the game to show.
struct GalleryPicture {
    Sprite sprite;  // the whole picture, at most the requested size on its longest side
    int width = 0;
    int height = 0;
};

// The device's photo gallery, as a folder of albums: a picture saved into
// album A lands in <root>/A/ as a PNG. The root is gallery/ in the data
// directory unless the app sets another. Saving needs the storage permission,
// which the service asks for itself.
//
// Picking: a script (or the command line) names the file the next pick
// answers with; in the window a small picker over the album's pictures asks
// the player (see setInteractivePicker); otherwise a pick answers that the
// player cancelled.
class GalleryService {
  public:
    enum class SaveResult { Saved, Denied, Failed };
    using PickAnswer = std::function<void(std::optional<std::filesystem::path>)>;
    // Shows a chooser over `pictures` and answers once (nothing: cancelled).
    using Picker =
        std::function<void(const std::vector<std::filesystem::path>& pictures, PickAnswer)>;

    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    GalleryService();
    ~GalleryService();
    GalleryService(const GalleryService&) = delete;
    GalleryService& operator=(const GalleryService&) = delete;

    // The service the app made (the most recently created), or a default one.
    static GalleryService& current();

    // Where the albums are; empty: gallery/ in the engine's data directory.
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    std::filesystem::path root() const;
    std::filesystem::path albumFolder(const std::string& album) const;

    // The player's clock, for names of saved pictures (tests fix it).
    void setClock(std::function<LocalDateTime()> clock) { clock_ = std::move(clock); }
    LocalDateTime now() const;

    // Saves `picture` as <album>/<fileName>, whole or not at all. Album and
    // file name must be plain names (no folders); refusals and failures are
    // written to the log.
    SaveResult SaveImageToGallery(const RgbImage& picture, const std::string& album,
                                  const std::string& fileName);

    // The same, with the PNG encoded and written on a worker thread so the
    // frame goes on; the names and the permission are checked at once.
    struct SaveOutcome {
        SaveResult result = SaveResult::Failed;
        std::string line;  // for the log
    };
    using PendingSave = std::shared_future<SaveOutcome>;
    PendingSave saveInBackground(RgbImage picture, const std::string& album,
                                 const std::string& fileName);
    // Polled once a frame. When runs must repeat exactly (headless, tests) it
    // waits for the worker, so a save always ends on the frame it is polled.
    bool saveDone(PendingSave& save) const;
    void setWaitForSaves(bool wait) { waitForSaves_ = wait; }
    // Real seconds spent waiting in saveDone so far (the frame bench leaves
    // them out of its frames: the window never waits).
    double secondsWaitedForSaves() const { return waitedSeconds_; }
    // Logs how a finished save went and answers it.
    SaveResult finishSave(PendingSave& save);

    // Asks for a picture; `answer` runs once, at once or later.
    void GetImageFromGallery(PickAnswer answer, const std::string& mime = "image/*",
                             const std::string& title = "");
    // The next pick answers with this file (a script's choice).
    void setNextPick(std::optional<std::filesystem::path> file) { nextPick_ = std::move(file); }
    // Lays out, hidden, what the picker shows whatever the album holds, and
    // asks for its art ahead of use; the caller destroys it.
    using PickerAhead = std::function<Ref<GameObject>()>;
    void setInteractivePicker(Picker picker, PickerAhead ahead = nullptr) {
        picker_ = std::move(picker);
        pickerAhead_ = std::move(ahead);
    }
    // The window's picker: a panel over the game with the album's newest
    // pictures to tap, and a cancel button.
    static Picker scenePicker();
    static PickerAhead scenePickerAhead();
    // A view that offers a pick calls this as it shows, so the picker opens
    // with its art made; nothing when the picker is not the game's own.
    Ref<GameObject> layOutPickerAhead();
    // The album the interactive picker shows.
    void setPickAlbum(std::string album) { pickAlbum_ = std::move(album); }
    // Pictures in an album, newest first.
    std::vector<std::filesystem::path> picturesIn(const std::string& album) const;

    // Loads an image file, scaled down so its longest side is at most
    // `maxSize`. Nothing (and a log line) for a file that is missing, not a
    // picture, or declares an absurd size.
    std::optional<GalleryPicture> LoadImageAtPath(const std::filesystem::path& file,
                                                  int maxSize = 1024);

  private:
    std::optional<std::filesystem::path> prepareSave(const std::string& album,
                                                     const std::string& fileName,
                                                     SaveResult& refused);
    static void removeAbandonedSaves(const std::filesystem::path& folder);
    static SaveOutcome writePicture(const RgbImage& picture, const std::filesystem::path& file);
    static SaveResult report(const SaveOutcome& outcome);
    struct SaveJob {
        std::promise<SaveOutcome> answer;
        RgbImage picture;
        std::filesystem::path file;
        static int run(void* job);
    };

    std::filesystem::path root_;
    bool waitForSaves_ = true;
    mutable double waitedSeconds_ = 0;
    std::function<LocalDateTime()> clock_;
    std::optional<std::filesystem::path> nextPick_;
    std::string pickAlbum_;
    Picker picker_;
    PickerAhead pickerAhead_;
    std::vector<PendingSave> inFlight_;
    GalleryService* previous_ = nullptr;
};

}  // namespace engine
