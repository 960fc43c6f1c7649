#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

// Shared liveness cell: every engine object owns one, and every reference to
// the object holds it. When the object dies the cell is cleared, so a
// reference to a destroyed object reads as empty instead of dangling.
struct ObjectCell {
    Object* object = nullptr;
};

// Base of scene objects and components.
class Object {
  public:
    Object();
    virtual ~Object();
    const std::shared_ptr<ObjectCell>& cell() const { return cell_; }

  protected:
    // A copy is a new object with a liveness cell of its own (deep copies of
    // components start from the original's field values).
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }

  private:
    std::shared_ptr<ObjectCell> cell_;
};

// Non-owning reference to an engine object that knows when its target died.
// Designer fields, tween targets and callbacks hold these.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : cell_(target ? static_cast<const Object*>(target)->cell() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : cell_(other.rawCell()) {
        static_assert(std::is_base_of_v<T, U>, "Ref widening only");
    }

    T* get() const { return cell_ && cell_->object ? static_cast<T*>(cell_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    const std::shared_ptr<ObjectCell>& rawCell() const { return cell_; }

  private:
    std::shared_ptr<ObjectCell> cell_;
};

}  // namespace engine
