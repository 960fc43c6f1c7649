/*
 * Passes a designer's calls on to the one scratch card assigned in Card. Mode, fill and clear go
 * through card(), which logs an error and gives null when Card is unset, so the call then does
 * nothing. Input is handled apart, through the raycastTarget flag of the images on the card's
 * object.
 */
#include "platform/scratch/scratch_card_manager.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/scratch/scratch_card_image.h"

namespace engine {

ScratchCard* ScratchCardManager::card() {
    if (!Card) log().designerError("ScratchCardManager on " + gameObject().path() + " has no Card");
    return Card.get();
}

void ScratchCardManager::SetMode(ScratchMode mode) {
    if (ScratchCard* c = card()) c->SetMode(mode);
}

void ScratchCardManager::SetInputEnabled(bool on) {
    // Stored before the Card check, so the choice is kept even with no card assigned, and that
    // case logs nothing.
    InputEnabled = on;
    if (!Card) return;
    for (auto* image : Card->gameObject().getComponents<ScratchCardImage>())
        image->raycastTarget = on;
}

void ScratchCardManager::FillInstantly() {
    if (ScratchCard* c = card()) c->FillInstantly();
}

void ScratchCardManager::ClearInstantly() {
    if (ScratchCard* c = card()) c->ClearInstantly();
}

void ScratchCardManager::reflect(Reflector<ScratchCardManager>& r) {
    r.field("Card", &ScratchCardManager::Card);
    r.field("InputEnabled", &ScratchCardManager::InputEnabled);
    r.operation("SetInputEnabled", &ScratchCardManager::SetInputEnabled);
    r.operation("FillInstantly", &ScratchCardManager::FillInstantly);
    r.operation("ClearInstantly", &ScratchCardManager::ClearInstantly);
}

ATELIER_REGISTER(ScratchCardManager)

}  // namespace engine
