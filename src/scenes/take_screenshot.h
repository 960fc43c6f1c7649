#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/services/gallery_service.h"
#include "platform/ui/image.h"

namespace game {

// Keeps a picture of the finished look: captures the screen without the
// game's interface, saves it into the game's gallery album and flashes the
// screen once. It can also show a picture the player picks from the gallery.
//
// It must not sit under `Ui`: hiding the interface would stop the capture.
class TakeScreenshot : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Ui;     // hidden while the screen is captured
    engine::Ref<engine::GameObject> blink;  // the flash, shown for one frame after
    std::string GameName;                   // the gallery album
    std::string ScreenShotName;             // first part of every picture's name
    engine::Ref<engine::Image> ScreenImg;   // shows a picked picture

    static constexpr int kPickedPictureSize = 1024;

    void TakeAShot();
    void GetFromGaller();

    // ScreenShotName + "yyyy-MM-dd_HH-mm-ss" + ".png".
    static std::string FileNameFor(const std::string& prefix, const engine::LocalDateTime& at);

    static void reflect(engine::Reflector<TakeScreenshot>& r);

  private:
    engine::Task CaptureIt();
    void showPicked(const std::string& path);
};

}  // namespace game
