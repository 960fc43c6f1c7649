/*
 * Remembers which pairs of areas overlap and turns the changes between steps into enter, stay and
 * exit calls. A step runs beginStep, then touch for each overlapping pair, then deliver. contacts_
 * holds the pairs sorted by serial, while serials_ maps a pair's key to its serial; both must gain
 * and lose entries together.
 */
#include "platform/physics/trigger_contacts.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

namespace engine {

TriggerContacts::Key TriggerContacts::keyOf(const ObjectCell* a, const ObjectCell* b) {
    // Both argument orders give the same key. std::less orders unrelated pointers consistently,
    // which a plain `<` does not promise.
    return std::less<const ObjectCell*>()(a, b) ? Key{a, b} : Key{b, a};
}

void TriggerContacts::beginStep() {
    for (Contact& c : contacts_) c.touched = false;
}

void TriggerContacts::touch(Collider2D& a, Collider2D& b) {
    const Key key = keyOf(a.cell().get(), b.cell().get());
    if (auto it = serials_.find(key); it != serials_.end()) {
        // A serial is not an index, since ended contacts leave gaps: with serials 0, 2 and 5 left,
        // serial 2 sits at index 1. New contacts go at the back with rising serials, so a binary
        // search works.
        auto contact =
            std::lower_bound(contacts_.begin(), contacts_.end(), it->second,
                             [](const Contact& c, uint64_t serial) { return c.serial < serial; });
        contact->touched = true;
        return;
    }
    serials_.emplace(key, nextSerial_);
    contacts_.push_back({&a, &b, nextSerial_++, true, true});
}

bool TriggerContacts::touching(const Collider2D& a, const Collider2D& b) const {
    return serials_.contains(keyOf(a.cell().get(), b.cell().get()));
}

void TriggerContacts::deliver() {
    // Decide every call before making any, so that handlers changing areas
    // cannot disturb this step's bookkeeping.
    calls_.clear();
    for (Contact& c : contacts_) {
        if (c.touched) {
            calls_.push_back({c.fresh ? Phase::Enter : Phase::Stay, c.a, c.b});
            c.fresh = false;
        } else {
            if (c.a && c.b) calls_.push_back({Phase::Exit, c.a, c.b});
            // Uses the cells held by the refs, as an area may already be destroyed, and runs
            // before the contact that holds them is erased.
            serials_.erase(keyOf(c.a.rawCell().get(), c.b.rawCell().get()));
        }
    }
    std::erase_if(contacts_, [](const Contact& c) { return !c.touched; });
    for (const Call& call : calls_) {
        send(call.phase, call.a, call.b);
        send(call.phase, call.b, call.a);
    }
    calls_.clear();
}

void TriggerContacts::send(Phase phase, const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
    if (!self || !other) return;
    receivers_.clear();
    // Collects the receivers first, because a handler may add or remove components while the calls
    // go out.
    for (auto& c : self->gameObject().components())
        if (auto* b = c->asBehaviour()) receivers_.emplace_back(b);
    for (const Ref<Behaviour>& receiver : receivers_) {
        // Losing either area ends the round for all remaining receivers, while a missing or
        // disabled receiver is merely skipped.
        if (!self || !other) break;
        if (!receiver || !receiver->isActiveAndEnabled()) continue;
        switch (phase) {
            case Phase::Enter:
                receiver->OnTriggerEnter2D(*other);
                break;
            case Phase::Stay:
                receiver->OnTriggerStay2D(*other);
                break;
            case Phase::Exit:
                receiver->OnTriggerExit2D(*other);
                break;
        }
    }
    receivers_.clear();
}

}  // namespace engine
