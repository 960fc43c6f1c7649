/*
 * Compares the piece's world y with the one kept from the previous physics step and grates when
 * the two differ. Grating raises the powder by a fixed amount and runs the piece's own animation,
 * while the piece's fill amount is only read here, to learn when it is used up. The end hides the
 * piece, quiets the station and hands over to the member through usedUp.
 */
#include "stations/grater_station.h"

#include "platform/fx/animation_player.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "shell/sound_manager.h"
#include "stations/station_kit.h"

namespace game {

namespace {
void setPieceSpeed(engine::GameObject& piece, float speed) {
    if (auto* animation = piece.getComponent<engine::AnimationPlayer>()) animation->setSpeed(speed);
}

// Any tool clip, the grating one included: the tool channel goes quiet.
void stopToolChannel() {
    kit::toolSound(GraterStation::kGratingSound, false);
}
}  // namespace

void GraterStation::Start() {
    entry = 0;
}

void GraterStation::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() == kPieceTag) kit::toolSound(kGratingSound, true);
}

void GraterStation::OnTriggerStay2D(engine::Collider2D& other) {
    engine::GameObject& piece = other.gameObject();
    if (piece.tag() != kPieceTag) return;
    sendPanelAway();
    const float pieceY = piece.transform().position().y;
    // The comparison is exact, so the smallest vertical change grates. The starting y of 1000
    // makes the first contact count as movement unless the piece lies at just that height.
    if (pieceY == y) {
        stillPiece(piece);
        return;
    }
    grate(piece);
    const auto* image = piece.getComponent<engine::Image>();
    if (image && image->fillAmount <= kUsedUp) finish(piece);
    y = pieceY;
}

void GraterStation::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject& piece = other.gameObject();
    if (piece.tag() != kPieceTag) return;
    setPieceSpeed(piece, 0.0f);
    stopToolChannel();
    if (Parti) Parti->stop();
}

void GraterStation::stillPiece(engine::GameObject& piece) {
    setPieceSpeed(piece, 0.0f);
    stopToolChannel();
    if (Parti) Parti->stop();
}

// One step of rubbing: the clip starts again, dust flies, the powder grows
// and the piece wears down.
void GraterStation::grate(engine::GameObject& piece) {
    kit::toolSound(kGratingSound, true);
    if (Parti) Parti->play();
    fillpowder += kPowderPerStep;
    // The amount grows at once but the picture follows over 1 s: after 100 grating steps the
    // target is about 0.3.
    if (img_Grater_Powder)
        engine::DOFillAmount(*img_Grater_Powder, fillpowder, 1.0f).SetEase(engine::Ease::Linear);
    if (auto* animation = piece.getComponent<engine::AnimationPlayer>()) {
        // The player is enabled once. Later pauses only set its speed to 0, so setting the speed
        // back to 1 is enough to go on.
        if (entry == 0) {
            animation->setEnabled(true);
            entry = 1;
        }
        animation->setSpeed(1.0f);
    }
}

void GraterStation::finish(engine::GameObject& piece) {
    piece.setActive(false);
    kit::setImageEnabled(Grater_Indica.get(), false);
    stopToolChannel();
    if (Parti) Parti->stop();
    if (engine::Transform* parent = transform().parent())
        engine::DesignerTween::Play(parent->gameObject(), "Out");
    usedUp();
}

}  // namespace game
