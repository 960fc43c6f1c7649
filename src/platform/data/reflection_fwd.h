#pragma once

// What a header needs to declare designer data, without the JSON library:
//
//   #include "platform/data/reflection_fwd.h"
//   class MyDragScript : public engine::Behaviour {
//       engine::TransformRef Indicate;
//       static void reflect(engine::Reflector<MyDragScript>& r);
//   };
//
// The .cpp that defines reflect (and registers the class) includes
// "platform/data/reflection.h".

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/data/assets.h"
#include "platform/data/required.h"

namespace engine {

class Scene;
class TypeInfo;
struct OperationInfo;
template <class C>
class Reflector;
template <class R>
const TypeInfo& recordInfo();

// How a value of type V is read from scene JSON, written for dumps, and
// remapped after a copy; specialised in codec.h for every designer value
// type (a header may declare one for its own type).
template <class V, class Enable = void>
struct Codec;

// Where a value being read comes from, for designer error messages, and how
// to resolve object paths.
struct BindContext {
    std::string file;
    std::string objectPath;
    std::string field;
    Scene* scene = nullptr;
    // Where relative paths start: the root of the mounted file being read
    // ("." is the root itself). Without one they start at the scene's top; a
    // path that starts with "/" always does.
    GameObject* root = nullptr;
    // The scene check (--check-scenes): also report required fields left
    // unset and paths that pass through names two siblings share.
    bool checking = false;
    std::vector<std::string> errors;

    void error(const std::string& message);
    // The object at `path`; records an error when there is none.
    GameObject* resolve(const std::string& path);
};

// Old object -> its copy, for remapping references after a deep copy.
using RefRemap = std::unordered_map<const Object*, Object*>;

// A field that names a place: the transform of a scene object.
class TransformRef {
  public:
    TransformRef() = default;
    TransformRef(GameObject* o) : object_(o) {}
    TransformRef(Transform* t) : object_(t ? &t->gameObject() : nullptr) {}
    Transform* get() const { return object_ ? &object_->transform() : nullptr; }
    Transform* operator->() const { return get(); }
    Transform& operator*() const { return *get(); }
    explicit operator bool() const { return static_cast<bool>(object_); }
    Ref<GameObject>& object() { return object_; }
    const Ref<GameObject>& object() const { return object_; }

  private:
    Ref<GameObject> object_;
};

// An argument bound in an event list.
struct Argument {
    enum class Kind { None, Int, Float, Bool, Text, Object };
    Kind kind = Kind::None;
    int i = 0;
    float f = 0.0f;
    bool b = false;
    std::string text;
    Ref<GameObject> object;
};

}  // namespace engine
