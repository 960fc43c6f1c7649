/*
 * Moves coins into the stored wallet while showing them arrive as flying coins, a per-frame count
 * or a particle burst. Two stored numbers share the work: CoinCounter holds what is promised but
 * not yet paid, Coins what is paid. A saved amount is booked in CoinCounter first; coroutines then
 * hand it over piece by piece through land, which moves it from one to the other. SettleOwedCoins
 * cuts this short and pays the outstanding rest at once. Coin objects circulate between
 * coins_Queue and flying_, so a flight creates none.
 */
#include "rewards/coin_manager.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/singleton.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "rewards/targets.h"
#include "shell/stored_keys.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {

// The counter's text sits on its child 1; child 0 is where coins land.
engine::Text* counterText(Transform* target) {
    // Too few children, or a child 1 without a Text, gives null, and callers then write nothing.
    if (!target || target->childCount() < 2) return nullptr;
    return target->child(1)->gameObject().getComponent<engine::Text>();
}

glm::vec3 landingPoint(Transform& target) {
    return target.childCount() > 0 ? target.child(0)->position() : target.position();
}

std::int64_t signedWorth(ProcessType process, int worth) {
    switch (process) {
        case ProcessType::Add:
            return worth;
        case ProcessType::Subtract:
            // Widened before negating, because the negative of the lowest int does not fit in an
            // int.
            return -std::int64_t{worth};
        case ProcessType::None:
            return 0;
    }
    // Reached only by a value outside the enum; it counts as None.
    return 0;
}

Ref<GameObject> objectOf(Transform* t) {
    return t ? &t->gameObject() : nullptr;
}
// Called at the moment of use, so a coroutine keeps the reference, not a raw pointer, across
// frames. An empty reference gives null, which writeWallet accepts.
Transform* transformOf(const Ref<GameObject>& o) {
    return o ? &o->transform() : nullptr;
}

}  // namespace

namespace {
// The first coin manager wins and survives scene changes; copies that come
// with later scenes destroy themselves.
engine::SingletonSlot<CoinManager>& slot() {
    static engine::SingletonSlot<CoinManager> s;
    return s;
}
}  // namespace

CoinManager* CoinManager::instance() {
    return slot().get();
}

void CoinManager::Awake() {
    if (!slot().claim(*this)) return;
    if (!m_Canvas) m_Canvas = gameObject().getComponent<engine::Canvas>();
}

// Only the manager holding the slot stocks a pool; a copy that lost the claim in Awake makes no
// coins.
void CoinManager::OnEnable() {
    if (instance() == this) fillPool();
}

void CoinManager::OnDestroy() {
    slot().release(*this);
}

void CoinManager::fillPool() {
    if (!CoinsPrefeb) {
        engine::log().designerError("CoinManager: no coin template (CoinsPrefeb) is set");
        return;
    }
    Transform* parent = transform().childCount() > 0 ? transform().child(0) : &transform();
    for (int i = 0; i < kPoolGrowth; ++i) {
        GameObject& coin = GameObject::instantiate(*CoinsPrefeb, parent);
        coin.transform().setLocalScale(glm::vec3(CoinSize));
        // Pooled coins stay inactive until coinFlight takes them out.
        coin.setActive(false);
        coins_Queue.push_back(&coin);
    }
}

int CoinManager::Coinval() const {
    return keys::Coins.read();
}

int CoinManager::owedCoins() const {
    return keys::CoinCounter.read();
}

// Null means there is no counter to aim at: the manager is disabled, no registry exists, or the
// index is out of range. Only the last is logged.
Transform* CoinManager::GetTarget(int currentTarget, bool withText) const {
    Targets* registry = Targets::instance();
    if (isDisable || !registry) return nullptr;
    const auto& list = withText ? registry->Text_Targets : registry->Simple_Targets;
    if (currentTarget < 0 || currentTarget >= static_cast<int>(list.size())) {
        engine::log().designerError("CoinManager: the registry has no " +
                                    std::string(withText ? "text" : "simple") + " target " +
                                    std::to_string(currentTarget));
        return nullptr;
    }
    return list[currentTarget].get();
}

// Writes the stored total rather than adding to the shown number, so repeated calls cannot make
// the text drift.
void CoinManager::writeWallet(Transform* target) const {
    if (engine::Text* text = counterText(target)) text->text = std::to_string(keys::Coins.read());
}

void CoinManager::CoinAnimation(int amount, glm::vec2 CollectPosition, ProcessType process,
                                AnimWay AnimationWay, bool issave, bool withText, int currentTarget,
                                AnimType animType, Animation_Set isFake) {
    if (isFake == Animation_Set::Fake) {
        // A display-only count promises nothing, so the books stay as they are.
        StartCoroutine(fakeCount(amount, objectOf(GetTarget(currentTarget, withText))));
        return;
    }
    // Booked before anything moves, so an animation cut short loses nothing. Adding 10 makes
    // CoinCounter 10 higher at once; after 4 have landed it is 6 higher and Coins has gained 4.
    if (issave) keys::CoinCounter.add(signedWorth(process, amount));
    animate(amount, CollectPosition, process, AnimationWay, issave, withText, currentTarget,
            animType);
}

void CoinManager::PromiseCoins(int amount) {
    keys::CoinCounter.add(amount);
}

// Books nothing itself: PromiseCoins must already have recorded the same amount, since each
// landing takes its worth off CoinCounter.
void CoinManager::FlyPromisedCoins(int amount, glm::vec2 CollectPosition, int currentTarget) {
    animate(amount, CollectPosition, ProcessType::Add, AnimWay::Coins, true, true, currentTarget,
            AnimType::CoinAnim);
}

void CoinManager::animate(int amount, glm::vec2 collect, ProcessType process, AnimWay way,
                          bool issave, bool withText, int currentTarget, AnimType animType) {
    // The other counters show the wallet, so every coin text agrees.
    if (Targets* registry = Targets::instance()) {
        for (int i = 0; i < static_cast<int>(registry->Text_Targets.size()); ++i)
            if (i != currentTarget) writeWallet(registry->Text_Targets[i].get());
    }

    Ref<GameObject> endTarget = objectOf(GetTarget(currentTarget, withText));
    // TextAnim takes precedence; the way is looked at only for the other animation types.
    if (animType == AnimType::TextAnim)
        StartCoroutine(textCount(amount, endTarget, process, issave, withText));
    else if (way == AnimWay::Coins) {
        engine::log().info("CoinManager: " + std::to_string(amount) + " coins fly to " +
                           (endTarget ? endTarget->path() : std::string("no counter")));
        StartCoroutine(coinFlight(amount, collect, endTarget, process, issave, withText));
    } else
        StartCoroutine(particleCount(amount, collect, endTarget, process, issave, withText));
}

// A reset stores incerement as the new total, ignoring process and is_save, and refreshes the text
// even when isDisable is set or isText is false.
void CoinManager::Coin(Transform* Target, bool isText, bool is_save, ProcessType process,
                       int incerement, bool isReset) {
    if (isReset) {
        keys::Coins.write(incerement);
    } else {
        if (is_save) keys::Coins.add(signedWorth(process, incerement));
        // The wallet is already updated here, so returning skips only the display.
        if (isDisable || !isText) return;
    }
    writeWallet(Target);
}

// The one step by which an animation pays: the coin, if there is one, returns to the pool, and
// worth goes into the wallet. A null coin pays an amount that no flying object carries.
void CoinManager::land(const Ref<GameObject>& coin, Transform* endTarget, bool withText,
                       bool issave, ProcessType process, int worth) {
    if (coin) {
        coin->setActive(false);
        coins_Queue.push_back(coin);
    }
    // Taken off the list so that SettleOwedCoins does not put the same coin into the pool twice.
    std::erase_if(flying_, [&](const Flight& f) { return f.coin == coin; });
    soundHook();
    Coin(endTarget, withText, issave, process, worth, false);
    // What has landed is no longer owed.
    if (issave) keys::CoinCounter.add(-signedWorth(process, worth));
}

namespace {
// One flight's coins still in the air, and what the rounding of the per-coin
// worth left over; the last coin to land pays the rest.
struct FlightBatch {
    int inAir = 0;
    // Can be negative when the coins together carry more than the amount.
    int remainder = 0;
};
}  // namespace

engine::Task CoinManager::coinFlight(int amount, glm::vec2 collect, Ref<GameObject> endTarget,
                                     ProcessType process, bool issave, bool withText) {
    co_await engine::WaitForSeconds(Animation_Delay);
    if (amount < 1) co_return;
    if (!endTarget) {
        // Nowhere to fly to: pay at once rather than lose the reward.
        if (!isDisable) land(nullptr, nullptr, withText, issave, process, amount);
        co_return;
    }
    // Shared with the completion callbacks, which run after this coroutine has finished launching.
    auto batch = std::make_shared<FlightBatch>();
    batch->remainder = amount;
    for (int pass = 0; pass < amount && !isDisable; ++pass) {
        // Read again on each pass, as every launch shrinks the pool. With 20 coins and an amount
        // of 5, five coins fly worth 1 each. With an amount of 50, each is worth 5 and 19 fly,
        // since a single remaining coin stays in the pool; they carry 95, leaving a remainder of
        // -45.
        const int n = static_cast<int>(coins_Queue.size());
        int worth = 0;
        if (n > amount)
            worth = 1;
        else if (n - 1 >= 1)
            worth = amount / 10;
        else
            continue;
        Ref<GameObject> coin = coins_Queue.front();
        coins_Queue.pop_front();
        // An empty reference leaves the pool for good, before any worth is assigned to it.
        if (!coin) continue;
        batch->remainder -= worth;
        ++batch->inAir;
        coin->setActive(true);
        const float dx = engine::Engine::current().random().range(-Spread, Spread);
        coin->transform().setPosition({collect.x + dx, collect.y, 0.0f});
        const float time =
            engine::Engine::current().random().range(Min_AnimDuration, Max_AnimDuration);
        // Fixed at launch: a counter that moves later does not redirect the coin.
        const glm::vec3 to = landingPoint(endTarget->transform());
        engine::TweenHandle tween = engine::DOMove(coin->transform(), to, time).SetEase(EaseType);
        // If endTarget is empty by landing time the coin is still paid; only the text update is
        // skipped.
        tween.OnComplete([this, coin, endTarget, withText, issave, process, worth, batch] {
            land(coin, transformOf(endTarget), withText, issave, process, worth);
            // Whichever coin lands last settles the difference, so the batch totals the amount
            // exactly, as in 95 - 45 = 50.
            if (--batch->inAir == 0 && batch->remainder != 0) {
                land(nullptr, transformOf(endTarget), withText, issave, process, batch->remainder);
                batch->remainder = 0;
            }
        });
        // Recorded so that SettleOwedCoins can stop the tween and recover the coin.
        flying_.push_back({coin, tween});
    }
    // Nothing flew (the pool was empty): pay the whole amount now.
    if (batch->inAir == 0 && batch->remainder != 0 && !isDisable) {
        land(nullptr, transformOf(endTarget), withText, issave, process, batch->remainder);
        batch->remainder = 0;
    }
}

// Pays one coin per frame, so an amount of 100 takes 100 frames.
engine::Task CoinManager::textCount(int amount, Ref<GameObject> endTarget, ProcessType process,
                                    bool issave, bool withText) {
    soundHook();
    for (int applied = 0; applied < amount && !isDisable; ++applied) {
        co_await engine::NextFrame();
        // The flag may have been set while waiting. Whatever was booked and not yet landed stays
        // in CoinCounter for SettleOwedCoins.
        if (isDisable) break;
        land(nullptr, transformOf(endTarget), withText, issave, process, 1);
    }
}

engine::Task CoinManager::particleCount(int amount, glm::vec2 collect, Ref<GameObject> endTarget,
                                        ProcessType process, bool issave, bool withText) {
    soundHook();
    Ref<GameObject> burst;
    if (CoinParticle) {
        GameObject& copy = GameObject::instantiate(CoinParticle->gameObject());
        copy.setActive(true);
        copy.transform().setPosition({collect.x, collect.y, 0.0f});
        copy.transform().setLocalScale(glm::vec3(CoinSize));
        if (auto* fx = copy.getComponent<engine::ParticleSystem>()) fx->play();
        burst = &copy;
        // Remembered because stopping this coroutine would skip the destroy at its end;
        // SettleOwedCoins then removes the burst.
        bursts_.push_back(burst);
    }
    for (int applied = 0; applied < amount && !isDisable; ++applied) {
        co_await engine::NextFrame();
        if (isDisable) break;
        land(nullptr, transformOf(endTarget), withText, issave, process, 1);
    }
    // Leaves the burst on screen for two more seconds after the count ends.
    co_await engine::WaitForSeconds(2.0);
    if (burst) GameObject::destroy(burst.get());
}

// Counts up from the number on display without touching Coins or CoinCounter: a text of 7 with an
// amount of 3 shows 8, 9, 10.
engine::Task CoinManager::fakeCount(int amount, Ref<GameObject> target) {
    soundHook();
    engine::Text* text = counterText(transformOf(target));
    int shown = 0;
    if (text) {
        try {
            size_t used = 0;
            shown = std::stoi(text->text, &used);
            // stoi accepts a leading number, so a text like "12 coins" parses as 12 with 2
            // characters used; anything not wholly numeric starts from 0. Empty text and numbers
            // too large for int throw and also start from 0.
            if (used != text->text.size()) shown = 0;
        } catch (const std::exception&) {
            shown = 0;
        }
    }
    for (int i = 0; i < amount && !isDisable; ++i) {
        shown = saturatingAdd(shown, 1);  // a shown number may already be the top of int
        co_await engine::NextFrame();
        // Looked up again after each wait, since the counter may have changed in the meantime.
        if (engine::Text* t = counterText(transformOf(target))) t->text = std::to_string(shown);
    }
}

void CoinManager::FakeCall(int _amount, Transform* Target) {
    StartCoroutine(fakeCount(_amount, objectOf(Target)));
}

void CoinManager::SettleOwedCoins() {
    // Counts and flights under way would pay again after this, so they end here.
    StopAllCoroutines();
    for (Flight& f : flying_) {
        // Stopped before the coin is pooled, so an old flight does not move a coin that is
        // launched again.
        f.tween.Kill();
        if (f.coin) {
            f.coin->setActive(false);
            coins_Queue.push_back(f.coin);
        }
    }
    flying_.clear();
    for (auto& b : bursts_)
        if (b) GameObject::destroy(b.get());
    bursts_.clear();
    const int owed = keys::CoinCounter.read();
    // A negative balance is settled too: an unfinished subtraction of 30 takes 30 from the wallet.
    if (owed != 0) {
        keys::Coins.add(owed);
        keys::CoinCounter.write(0);
    }
}

void CoinManager::ChangeCamera(Transform* target) {
    // Settled first, so the text written next includes coins that were still in the air.
    SettleOwedCoins();
    writeWallet(target);
    if (m_Canvas) {
        m_Canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
        m_Canvas->fitToCamera();
    }
}

// Scene data refers to the fields by these strings, so their spelling must stay as it is,
// CoinsPrefeb included.
void CoinManager::reflect(engine::Reflector<CoinManager>& r) {
    r.field("CoinsPrefeb", &CoinManager::CoinsPrefeb);
    r.field("CoinParticle", &CoinManager::CoinParticle);
    r.field("CoinSound", &CoinManager::CoinSound);
    r.field("TypeAnimation", &CoinManager::TypeAnimation);
    r.field("Animation_Delay", &CoinManager::Animation_Delay);
    r.field("Min_AnimDuration", &CoinManager::Min_AnimDuration);
    r.field("Max_AnimDuration", &CoinManager::Max_AnimDuration);
    r.field("CoinSize", &CoinManager::CoinSize);
    r.field("Spread", &CoinManager::Spread);
    r.field("EaseType", &CoinManager::EaseType);
    r.field("isDisable", &CoinManager::isDisable);
    r.field("m_Canvas", &CoinManager::m_Canvas);
}

ATELIER_REGISTER(CoinManager)

}  // namespace game
