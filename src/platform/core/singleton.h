#pragma once

#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace engine {

// The "first one created wins" rule of the game's survivor singletons: the
// first claimant becomes the instance and survives scene changes; a later
// copy destroys its own scene object and leaves the instance untouched.
template <class T>
class SingletonSlot {
  public:
    // True when `self` is (now) the instance.
    bool claim(T& self) {
        if (instance_ && instance_.get() != &self) {
            GameObject::destroy(&self.gameObject());
            return false;
        }
        instance_ = &self;
        self.gameObject().dontDestroyOnLoad();
        return true;
    }
    T* get() const { return instance_.get(); }
    void release(const T& self) {
        if (instance_.get() == &self) instance_ = nullptr;
    }

  private:
    Ref<T> instance_;
};

// The "latest one created wins" rule of the game's per-scene registries: each
// new instance takes the slot over from the last (the one of the scene just
// opened); the slot empties when its instance goes.
template <class T>
class LatestSlot {
  public:
    void claim(T& self) { instance_ = &self; }
    T* get() const { return instance_.get(); }
    void release(const T& self) {
        if (instance_.get() == &self) instance_ = nullptr;
    }

  private:
    Ref<T> instance_;
};

}  // namespace engine
