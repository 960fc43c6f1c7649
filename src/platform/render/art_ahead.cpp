/*
 * Keeps a single list of objects whose art is wanted early: both kinds of request pass through
 * add, and wanted prunes the list before reading it.
 */
#include "platform/render/art_ahead.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace engine {

ArtAhead& ArtAhead::instance() {
    static ArtAhead ahead;
    return ahead;
}

void ArtAhead::prepare(GameObject& object) {
    add(object, true);
}

void ArtAhead::keepReady(GameObject& object) {
    add(object, false);
}

void ArtAhead::add(GameObject& object, bool untilShown) {
    for (Wish& wish : wishes_)
        if (wish.object == &object) {
            // A repeated request can only lengthen a wish: after one keepReady the flag stays
            // false, whatever order the calls came in.
            wish.untilShown = wish.untilShown && untilShown;
            return;
        }
    wishes_.push_back({Ref<GameObject>(&object), untilShown});
}

std::vector<GameObject*> ArtAhead::wanted() {
    // Erasing comes first so that the loop below dereferences live objects only.
    std::erase_if(wishes_, [](const Wish& wish) {
        return !wish.object || (wish.untilShown && wish.object->activeInHierarchy());
    });
    std::vector<GameObject*> out;
    for (const Wish& wish : wishes_)
        if (!wish.object->activeInHierarchy()) out.push_back(wish.object.get());
    return out;
}

}  // namespace engine
