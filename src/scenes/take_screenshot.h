#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/services/gallery_service.h"
#include "platform/ui/image.h"

namespace game {

// Keeps a picture of the finished look: photographs the customer with the
// chosen filter (nothing of the interface around her), flashes the screen,
// saves the picture into the game's gallery album off the main thread and
// says "Saved to the album" when it is there, until the note fades or the
// view is left. It can also show a picture the player picks from the gallery.
//
// It must not sit under `Ui`: hiding the interface would stop the capture.
class TakeScreenshot : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Ui;     // hidden while the screen is captured
    engine::Ref<engine::GameObject> blink;  // the flash; its "In" tween fades it out
    // What the photo shows, cropped to it and its frame; unset: this object.
    engine::Ref<engine::GameObject> Picture;
    std::string GameName;                  // the gallery album
    std::string ScreenShotName;            // first part of every picture's name
    engine::Ref<engine::Image> ScreenImg;  // shows a picked picture

    static constexpr int kPickedPictureSize = 1024;
    static constexpr float kNoteSeconds = 1.6f;
    static constexpr const char* kSavedNote = "Saved to the album";
    static constexpr const char* kFailedNote = "The photo could not be saved";

    void TakeAShot();
    void GetFromGaller();

    // ScreenShotName + "yyyy-MM-dd_HH-mm-ss" + ".png".
    static std::string FileNameFor(const std::string& prefix, const engine::LocalDateTime& at);

    static void reflect(engine::Reflector<TakeScreenshot>& r);

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Task CaptureIt();
    engine::Task showNote(std::string text);
    void layOutNextNote();
    void removeNote();
    void flash();
    void showPicked(const std::string& path);

    engine::Ref<engine::GameObject> nextNote_;     // the next photo's note, hidden
    engine::Ref<engine::GameObject> pickerAhead_;  // the gallery picker's art, hidden
};

}  // namespace game
