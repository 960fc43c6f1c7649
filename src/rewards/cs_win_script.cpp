/*
 * Drives the chat's win screen, where storing the reward and showing it are separate paths. Start
 * books the reward and launches the coin flight, while HeartAnimT, registered as an operation,
 * begins the visible sequence. Each step springs an icon to its place and starts the next step on
 * arrival: heart, follower, coin, then the header with its buttons. The number counts run beside
 * this sequence and do not hold it up. A claimed ad pays more coins and leaves for the main menu.
 */
#include "rewards/cs_win_script.h"

#include "monetisation/ads_manager.h"
#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "rewards/coin_manager.h"
#include "rewards/targets.h"
#include "shell/level_manager.h"
#include "shell/scene_flow.h"
#include "shell/stored_keys.h"

namespace game {

namespace {
constexpr float kIconSpring = 0.2f;
constexpr float kHeaderSlide = 1.0f;
constexpr double kCountStep = 0.1;

}  // namespace

// The whole reward is stored in the frame the panel comes up, coin fly-in
// included, so the store's end-of-frame commit writes it in one transaction;
// the counts that follow only show it.
void CSwinScript::Start() {
    keys::Hearts.add(RewardHeart);
    keys::Follower.add(RewardFollower);
    keys::Coins.add(RewardCoin);
    CoinManager* coins = CoinManager::instance();
    // The rewards above are already stored here, so returning early costs the coin flight and
    // nothing else.
    if (!coins) {
        engine::log().designerError(gameObject().path() + ": CSwinScript found no CoinManager");
        return;
    }
    const glm::vec3 from = T_Ob_Coins ? T_Ob_Coins->position() : glm::vec3(0.0f);
    // The flight is started as a saving one, so it books its own amount as promised coins, apart
    // from the amount just added to Coins. Target 0 is the same registry index that showWallet
    // uses.
    coins->CoinAnimation(RewardCoin, glm::vec2(from.x, from.y), ProcessType::Add, AnimWay::Coins,
                         true, true, 0, AnimType::CoinAnim, Animation_Set::Original);
}

void CSwinScript::springTo(engine::GameObject* mover, engine::Transform* slot, float duration,
                           std::function<void()> arrived) {
    // With no icon or no place there is nothing to move, so arrived runs immediately and the
    // following steps still happen.
    if (!mover || !slot) {
        engine::log().designerError(gameObject().path() +
                                    ": CSwinScript is missing an icon or its place");
        arrived();
        return;
    }
    // This check guards the arrived callbacks passed in by the steps below, which capture a bare
    // this. Calling them from a tween without it could touch a destroyed screen.
    engine::Ref<CSwinScript> self(this);
    engine::DOMove(mover->transform(), slot->position(), duration)
        .SetEase(engine::Ease::InOutElastic)
        .OnComplete([self, arrived = std::move(arrived)] {
            if (self) arrived();
        });
}

// Swaps the placeholder for the live counter. Either may be null, and the other is still switched.
void CSwinScript::reveal(engine::GameObject* placeholder, engine::Text* counter) {
    if (placeholder) placeholder->setActive(false);
    if (counter) counter->gameObject().setActive(true);
}

void CSwinScript::HeartAnimT() {
    springTo(Ob_HeartMove.get(), T_Heart.get(), kIconSpring, [this] {
        reveal(Ob_heart.get(), heart_txt.get());
        FollowerAnimt();
        // The follower step is already under way when this count starts. Eleven steps of 0.1
        // seconds end about 1.1 seconds after the heart lands; with springs of 0.2 seconds each,
        // the follower and coin icons are in place by then and the header is still sliding when
        // the burst plays.
        startCount(RewardHeart, heart_txt.get(), [this] { celebrate(); });
    });
}

void CSwinScript::FollowerAnimt() {
    springTo(Ob_FollowerMove.get(), T_Follower.get(), kIconSpring, [this] {
        reveal(Ob_Follower.get(), Follower_txt.get());
        startCount(RewardFollower, Follower_txt.get(), nullptr);
        CoinAnim();
    });
}

void CSwinScript::CoinAnim() {
    springTo(Ob_CoinMove.get(), T_Coin.get(), kIconSpring, [this] {
        reveal(Ob_Coin.get(), Coin_txt.get());
        startCount(RewardCoin, Coin_txt.get(), nullptr);
        // Waits for the coin icon to land, so the scene's counter is refreshed together with the
        // start of the coin count.
        showWallet();
        HeaderAnim();
    });
}

void CSwinScript::HeaderAnim() {
    springTo(Ob_TxtMove.get(), T_Txt.get(), kHeaderSlide, [this] {
        // The text sitting at the destination is enabled once the mover reaches it; the buttons
        // come in at the same moment.
        if (T_Txt)
            if (auto* text = T_Txt->gameObject().getComponent<engine::Text>())
                text->setEnabled(true);
        if (Ob_Claim) engine::DesignerTween::Restart(*Ob_Claim, "In");
        if (Ob_Nothanks) engine::DesignerTween::Restart(*Ob_Nothanks, "In");
    });
}

void CSwinScript::startCount(int reward, engine::Text* counter, std::function<void()> counted) {
    StartCoroutine(countUp(counter, reward, std::move(counted)));
}

engine::Task CSwinScript::countUp(engine::Text* counter, int to, std::function<void()> counted) {
    // The raw pointer is wrapped before the first wait because the text may be destroyed while the
    // coroutine is suspended. Past this line only the Ref is used.
    engine::Ref<engine::Text> text(counter);
    // Waits before each write and includes both ends, so a reward of 10 takes eleven waits and
    // shows 0 after the first.
    for (int i = 0; i <= to; ++i) {
        co_await engine::WaitForSeconds(kCountStep);
        txtUpdate(text.get(), std::to_string(i));
    }
    // The follower and coin counts pass nullptr, and calling an empty std::function would throw.
    if (counted) counted();
}

// The scene's coin counter shows the wallet, and the coin count just paid into it.
void CSwinScript::showWallet() {
    CoinManager* coins = CoinManager::instance();
    Targets* registry = Targets::instance();
    if (!coins || !registry || registry->Text_Targets.empty()) return;
    // ProcessType::None with a zero amount and saving off makes this a display refresh: no coins
    // are added or taken. The empty check above protects index 0.
    coins->Coin(registry->Text_Targets[0].get(), true, false, ProcessType::None, 0, false);
}

void CSwinScript::celebrate() {
    if (LevelManager* frame = LevelManager::instance(); frame && frame->P_Completation)
        frame->P_Completation->play();
    flow::PlaySound(7);
}

void CSwinScript::Cliam2x() {
    auto* ads = AdsManager::Instance();
    if (!ads) {
        engine::log().designerError("CSwinScript: no AdsManager to show the rewarded ad");
        return;
    }
    engine::Ref<CSwinScript> self(this);
    // The extra coins are paid from this callback, not on the click.
    ads->Show_Ad_Reward([self] {
        if (self) self->GiveReward();
    });
}

void CSwinScript::GiveReward() {
    // Adds RewardCoin once more, straight to the wallet, before the scene change is requested.
    keys::Coins.add(RewardCoin);
    // Ends running tweens before leaving, since they move objects that belong to this scene.
    engine::KillAll();
    flow::PlaySound(0);
    flow::OpenThroughLoading(flow::kMainMenu);
}

void CSwinScript::txtUpdate(engine::Text* txt, const std::string& str) {
    if (txt) txt->text = str;
}

void CSwinScript::reflect(engine::Reflector<CSwinScript>& r) {
    r.field("T_Ob_Coins", &CSwinScript::T_Ob_Coins);
    r.field("Ob_HeartMove", &CSwinScript::Ob_HeartMove);
    r.field("T_Heart", &CSwinScript::T_Heart);
    r.field("Ob_heart", &CSwinScript::Ob_heart);
    r.field("heart_txt", &CSwinScript::heart_txt);
    r.field("Ob_FollowerMove", &CSwinScript::Ob_FollowerMove);
    r.field("T_Follower", &CSwinScript::T_Follower);
    r.field("Ob_Follower", &CSwinScript::Ob_Follower);
    r.field("Follower_txt", &CSwinScript::Follower_txt);
    r.field("Ob_CoinMove", &CSwinScript::Ob_CoinMove);
    r.field("T_Coin", &CSwinScript::T_Coin);
    r.field("Ob_Coin", &CSwinScript::Ob_Coin);
    r.field("Coin_txt", &CSwinScript::Coin_txt);
    r.field("Ob_TxtMove", &CSwinScript::Ob_TxtMove);
    r.field("T_Txt", &CSwinScript::T_Txt);
    r.field("Ob_Claim", &CSwinScript::Ob_Claim);
    r.field("Ob_Nothanks", &CSwinScript::Ob_Nothanks);
    r.operation("HeartAnimT", &CSwinScript::HeartAnimT);
    r.operation("FollowerAnimt", &CSwinScript::FollowerAnimt);
    r.operation("CoinAnim", &CSwinScript::CoinAnim);
    r.operation("HeaderAnim", &CSwinScript::HeaderAnim);
    r.operation("Cliam2x", &CSwinScript::Cliam2x);
    r.operation("GiveReward", &CSwinScript::GiveReward);
}

ATELIER_REGISTER(CSwinScript)

}  // namespace game
