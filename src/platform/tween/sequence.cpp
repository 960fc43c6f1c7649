/*
 * Forwards chained calls on a sequence handle to the engine's sequence player, identifying the
 * sequence by its serial. The handle owns nothing: the player looks the serial up on each call, so
 * a sequence that has ended is simply not found. A default handle has no player, and its calls
 * only kill the tweens given to them.
 */
#include "platform/tween/sequence.h"

#include "platform/core/engine.h"
#include "platform/tween/sequence_player.h"
#include "platform/tween/tween_manager.h"

namespace engine {

Sequence DOSequence(Object& owner) {
    SequencePlayer& player = Engine::current().tweens().sequences();
    return Sequence(player, player.add(owner));
}

Sequence Sequence::Append(TweenHandle tween) const {
    if (player_)
        player_->append(serial_, tween.serial(), false);
    else
        tween.Kill();
    return *this;
}

Sequence Sequence::Join(TweenHandle tween) const {
    if (player_)
        player_->append(serial_, tween.serial(), true);
    else
        tween.Kill();
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (player_) player_->appendInterval(serial_, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    if (player_) player_->appendCall(serial_, std::move(fn));
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> fn) const {
    if (auto* s = player_ ? player_->find(serial_) : nullptr) s->onComplete = std::move(fn);
    return *this;
}

void Sequence::Kill(bool complete) const {
    if (player_) player_->kill(serial_, complete);
}

bool Sequence::IsActive() const {
    // A sequence can still be found after its owner is gone, until the player drops it, so the
    // owner is tested too.
    const auto* s = player_ ? player_->find(serial_) : nullptr;
    return s && s->owner;
}

}  // namespace engine
