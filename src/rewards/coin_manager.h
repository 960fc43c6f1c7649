#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Canvas;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

enum class AnimType { CoinAnim = 0, TextAnim = 1 };
enum class ProcessType { Add = 0, Subtract = 1, None = 2 };
enum class AnimWay { Coins = 0, Particles = 1 };
enum class Animation_Set { Original = 0, Fake = 1 };
enum class AnimationType { Rounded = 0, Path = 1 };

// Makes coin rewards visible: flies pooled coins to a counter of the coin
// target registry (each landing coin pays its share into the wallet), or
// counts a counter up or down one unit a frame, or counts a display only.
// It survives scene changes; the first one created wins.
//
// Keeping the books: "Coins" is the wallet and the only total any coin text
// shows. "CoinCounter" holds the coins this manager has promised but not yet
// paid: an animation that saves adds its amount when it starts, every unit
// that lands pays into "Coins" and takes the same out of "CoinCounter" in the
// same frame. Whatever is still owed when the registry comes up again (a
// flight cut short by a scene change, a count stopped by a disabled registry,
// a run killed mid-flight) is paid into the wallet then. So coins the
// completion screen, the win screen or a purchase move directly are never
// overwritten, and no promised coin is lost.
class CoinManager : public engine::Behaviour {
  public:
    // Pooled coins made each time the manager is enabled.
    static constexpr int kPoolGrowth = 11;

    engine::Ref<engine::GameObject> CoinsPrefeb;
    engine::Ref<engine::ParticleSystem> CoinParticle;
    engine::AudioClip CoinSound;  // kept for the designer; the sound hook is silent
    AnimationType TypeAnimation = AnimationType::Rounded;
    float Animation_Delay = 0.1f;
    float Min_AnimDuration = 0.5f;
    float Max_AnimDuration = 0.9f;
    float CoinSize = 1.0f;
    float Spread = 0.6f;
    engine::Ease EaseType = engine::Ease::InOutQuad;
    bool isDisable = false;
    std::deque<engine::Ref<engine::GameObject>> coins_Queue;
    engine::Ref<engine::Canvas> m_Canvas;

    // The manager of the running game, or null before one exists.
    static CoinManager* instance();

    void CoinAnimation(int amount, glm::vec2 CollectPosition, ProcessType process,
                       AnimWay AnimationWay, bool issave, bool withText, int currentTarget,
                       AnimType animType, Animation_Set isFake);
    // The completion screen stores its whole award at once: it promises the
    // fly-in's coins with the rest, and the flight started later pays exactly
    // those as its coins land (a run killed between the two pays them when
    // the registry next comes up).
    void PromiseCoins(int amount);
    void FlyPromisedCoins(int amount, glm::vec2 CollectPosition, int currentTarget);
    void Coin(engine::Transform* Target, bool isText, bool is_save, ProcessType process,
              int incerement, bool isReset);
    void FakeCall(int _amount, engine::Transform* Target);
    void ChangeCamera(engine::Transform* target);
    int Coinval() const;

    // Pays every coin still owed into the wallet and calls back coins that are
    // still flying. Runs when the registry comes up; safe to call any time.
    void SettleOwedCoins();
    // Coins promised by animations and not yet paid into the wallet.
    int owedCoins() const;
    // Pooled coins in flight right now.
    int coinsInFlight() const { return static_cast<int>(flying_.size()); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void reflect(engine::Reflector<CoinManager>& r);

  private:
    struct Flight {
        engine::Ref<engine::GameObject> coin;
        engine::TweenHandle tween;
    };

    void animate(int amount, glm::vec2 collect, ProcessType process, AnimWay way, bool issave,
                 bool withText, int currentTarget, AnimType animType);
    engine::Transform* GetTarget(int currentTarget, bool withText) const;
    void writeWallet(engine::Transform* target) const;
    void fillPool();
    void land(const engine::Ref<engine::GameObject>& coin, engine::Transform* endTarget,
              bool withText, bool issave, ProcessType process, int worth);
    void soundHook() {}

    engine::Task coinFlight(int amount, glm::vec2 collect,
                            engine::Ref<engine::GameObject> endTarget, ProcessType process,
                            bool issave, bool withText);
    engine::Task textCount(int amount, engine::Ref<engine::GameObject> endTarget,
                           ProcessType process, bool issave, bool withText);
    engine::Task particleCount(int amount, glm::vec2 collect,
                               engine::Ref<engine::GameObject> endTarget, ProcessType process,
                               bool issave, bool withText);
    engine::Task fakeCount(int amount, engine::Ref<engine::GameObject> target);

    std::vector<Flight> flying_;
    std::vector<engine::Ref<engine::GameObject>> bursts_;  // particle copies still showing
};

}  // namespace game
