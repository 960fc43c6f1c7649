/*
 * Turns changes of the card's mask revision into progress events, so an unchanged mask costs one
 * comparison a frame.
 */
#include "platform/scratch/erase_progress.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"

namespace engine {

void EraseProgress::Start() {
    if (ScratchCard* card = Card.get()) seen_ = card->mask().revision();
}

void EraseProgress::report() {
    ScratchCard* card = Card.get();
    if (!card) return;
    const uint64_t revision = card->mask().revision();
    if (revision == seen_) return;
    // Stored before the listeners run, so one that calls report() again does not repeat the event.
    seen_ = revision;
    reported_ = card->scratchedShare();
    OnProgress.invoke(reported_);
}

void EraseProgress::reflect(Reflector<EraseProgress>& r) {
    r.field("Card", &EraseProgress::Card);
    r.field("OnProgress", &EraseProgress::OnProgress);
}

ATELIER_REGISTER(EraseProgress)

}  // namespace engine
