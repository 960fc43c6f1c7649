#pragma once

#include <vector>

#include "platform/core/object.h"

namespace engine {

class GameObject;

// The game's word on what comes next, so that a renderer which draws every
// frame can have the pictures made before they show instead of in the frame
// they show in. An object asked for has the pictures of it and everything
// under it made ahead of use on the raster worker and kept while it is
// hidden. A renderer that draws on demand (headless) makes each picture as
// drawn and ignores this.
class ArtAhead {
  public:
    static ArtAhead& instance();

    // The object shows soon (the next screen): its art is made now and kept
    // until it shows.
    void prepare(GameObject& object);
    // The object shows again and again (a flash between phases): its art is
    // kept made for as long as it lives.
    void keepReady(GameObject& object);

    // The objects whose art is wanted now: those still waiting to show, and
    // those kept. Objects gone, and those asked for once that showed, leave
    // the list.
    std::vector<GameObject*> wanted();

  private:
    struct Wish {
        Ref<GameObject> object;
        bool untilShown = true;
    };
    void add(GameObject& object, bool untilShown);

    std::vector<Wish> wishes_;
};

}  // namespace engine
