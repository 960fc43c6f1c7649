#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"

namespace engine {

class Behaviour;
class Collider2D;

// The overlaps between trigger areas from one physics step to the next, and
// the calls they make on the behaviours of both areas' objects:
// OnTriggerEnter2D on the first step of an overlap, OnTriggerStay2D on each
// later step of it, OnTriggerExit2D on the first step without it (an area
// that was disabled or whose object was deactivated no longer overlaps
// anything). An overlap with a destroyed area ends without a call.
//
// Calls go out in the order the overlaps began, and to the first area's
// object before the second's. Handlers may destroy, disable or enable areas
// and objects: every call first checks that both areas and the receiver are
// still there and the receiver is enabled on an active object.
class TriggerContacts {
  public:
    // Marks every known overlap as not seen yet this step.
    void beginStep();
    // `a` and `b` overlap this step.
    void touch(Collider2D& a, Collider2D& b);
    // Sends this step's calls and forgets the overlaps that ended.
    void deliver();

    bool touching(const Collider2D& a, const Collider2D& b) const;
    size_t size() const { return contacts_.size(); }

  private:
    enum class Phase { Enter, Stay, Exit };
    // The two areas' liveness cells, lower address first: a cell stays put
    // while a contact holds it, so keys are never reused by a new area.
    struct Key {
        const ObjectCell* lo;
        const ObjectCell* hi;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.lo) * 31 + std::hash<const void*>()(k.hi);
        }
    };
    struct Contact {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        uint64_t serial;
        bool fresh;
        bool touched;
    };
    struct Call {
        Phase phase;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
    };

    static Key keyOf(const ObjectCell* a, const ObjectCell* b);
    void send(Phase phase, const Ref<Collider2D>& self, const Ref<Collider2D>& other);

    // In the order the overlaps began (by serial).
    std::vector<Contact> contacts_;
    std::unordered_map<Key, uint64_t, KeyHash> serials_;
    uint64_t nextSerial_ = 0;
    // Reused from step to step.
    std::vector<Call> calls_;
    std::vector<Ref<Behaviour>> receivers_;
};

}  // namespace engine
