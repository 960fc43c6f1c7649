/*
 * Runs the end-of-level reward screen: the award is stored first, and the counts that follow only
 * play back its numbers. Start hands over to HeartAnim, which fills award_, starts the counters
 * for the totals and sets off a chain of coroutines. The chain is linked by landing callbacks:
 * heartCount flies its badge and the landing starts followerCount, whose landing starts coinCount,
 * which sends off the promised coins and brings in the buttons. Leaving goes through NextWorking,
 * which picks the scene from the route kept in award_.
 */
#include "rewards/completation_manager.h"

#include "monetisation/ads_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/coin_manager.h"
#include "shell/level_manager.h"
#include "shell/scene_flow.h"
#include "shell/stored_keys.h"

namespace game {

using engine::Ref;

namespace {
constexpr int kRewardSound = 7;
constexpr float kSlotFlight = 0.1f;
constexpr double kSecondBurst = 1.5;

// The burst is skipped when no level frame or particle system exists, but the sound is requested
// either way.
void celebrate() {
    if (LevelManager* frame = LevelManager::instance(); frame && frame->P_Completation)
        frame->P_Completation->play();
    flow::PlaySound(kRewardSound);
}
}  // namespace

void CompletationManager::Start() {
    HeartAnim();
}

void CompletationManager::HeartAnim() {
    // Must come first: the counters below take their start and end values from award_, and
    // Statusbar reads the stored fill that the award has advanced.
    award_ = LevelAward::store();
    // Tells NextWorking that award_ already holds a route, so it does not advance the route a
    // second time.
    awarded_ = true;
    StartCoroutine(heartCount());
    StartCoroutine(countMain(MainCointxt, award_.coinsBefore, award_.coinsAfter));
    StartCoroutine(countMain(MainFollower, award_.followersBefore, award_.followersAfter));
    StartCoroutine(showMainHearts(award_.heartsAfter));
    Statusbar();
    flow::SoftPulse();
}

// Shows the status bar rising to its stored fill (the award advanced it).
void CompletationManager::Statusbar() {
    if (img_Statusbar)
        engine::DOFillAmount(*img_Statusbar, keys::StatusBar.read(), 5.0f)
            .SetEase(engine::Ease::Linear);
}

void CompletationManager::flyToSlot(engine::GameObject* big, engine::GameObject* slot,
                                    std::function<void()> landed) {
    // A missing badge or slot still calls landed, at once and without a flight, because the rest
    // of the chain hangs on that callback and the screen would otherwise never reach its buttons.
    if (!big || !slot) {
        engine::log().designerError(gameObject().path() +
                                    ": a reward badge or its slot is not set");
        landed();
        return;
    }
    // Both tweens start together and last the same 0.1 seconds, so the badge reaches full size as
    // it arrives. Only the move carries the callback, which keeps landed to a single call.
    engine::DOScale(big->transform(), 1.0f, kSlotFlight).SetEase(engine::Ease::Linear);
    engine::DOMove(big->transform(), slot->transform().position(), kSlotFlight)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(landed));
}

engine::Task CompletationManager::heartCount() {
    // Shows 0, 10, 20 and so on, one step a frame, so the pace follows the frame rate. The last
    // number is the largest multiple of ten that does not exceed RewardHeart.
    for (int i = 0; i <= RewardHeart; i += 10) {
        co_await engine::NextFrame();
        txtUpdate(Heartbigtxt.get(), std::to_string(i));
    }
    // The callback runs after this coroutine has moved on, so it holds a Ref and checks it instead
    // of relying on a bare this.
    Ref<CompletationManager> self(this);
    flyToSlot(HeartBig.get(), HeartNor.get(), [self] {
        if (!self) return;
        if (self->HeartBig) self->HeartBig->setActive(false);
        if (self->HeartNor)
            if (auto* image = self->HeartNor->getComponent<engine::Image>())
                image->setEnabled(true);
        if (self->Hearttxt) {
            self->Hearttxt->gameObject().setActive(true);
            self->Hearttxt->text = std::to_string(reward);
        }
        // Started from the landing, not beside the flight, so the follower badge appears only
        // after the heart has been swapped for its slot image and number.
        self->StartCoroutine(self->followerCount());
    });
}

engine::Task CompletationManager::followerCount() {
    if (FollowerBig) FollowerBig->setActive(true);
    for (int i = 0; i <= RewardFollower; i += 10) {
        co_await engine::NextFrame();
        txtUpdate(Followerbigtxt.get(), std::to_string(i));
    }
    Ref<CompletationManager> self(this);
    flyToSlot(FollowerBig.get(), FollowerNor.get(), [self] {
        if (!self) return;
        if (self->FollowerBig) self->FollowerBig->setActive(false);
        if (self->FollowerNor)
            if (auto* image = self->FollowerNor->getComponent<engine::Image>())
                image->setEnabled(true);
        if (self->Followertxt) self->Followertxt->gameObject().setActive(true);
        // Last link of the chain: the coin panel waits until the follower badge has landed.
        self->StartCoroutine(self->coinCount());
    });
}

engine::Task CompletationManager::coinCount() {
    if (Ob_Coin) Ob_Coin->setActive(true);
    // The flight starts before the count so that coins move while the number rises. The loop below
    // does not wait for them to land.
    CoinAnim();
    for (int i = 0; i <= RewardCoin; i += 5) {
        co_await engine::NextFrame();
        txtUpdate(txt_Coin.get(), std::to_string(i));
    }
    // The buttons and the bubble come in after the count has finished. Each is checked on its own,
    // so a screen without one of them still shows the others.
    if (Profilebtn) {
        Profilebtn->setActive(true);
        engine::DesignerTween::RestartAll(*Profilebtn);
    }
    if (SpeechBubble) engine::DesignerTween::RestartAll(*SpeechBubble);
    if (NoThanks) engine::DesignerTween::Restart(*NoThanks, "In");
    if (Claim) engine::DesignerTween::Restart(*Claim, "In");
    celebrate();
    co_await engine::WaitForSeconds(kSecondBurst);
    celebrate();
}

// Shows both ends of the range, one number a frame: from 120 to 123 writes 120, 121, 122, 123 over
// four frames. When from is above to, the loop never runs and the text keeps what it had.
engine::Task CompletationManager::countMain(Ref<engine::Text> text, int from, int to) {
    // Wide enough to step past a total stored at the top of int.
    for (long long i = from; i <= to; ++i) {
        co_await engine::NextFrame();
        txtUpdate(text.get(), std::to_string(i));
    }
}

// The heart total is written in one go after a frame, unlike the coin and follower totals, which
// count up.
engine::Task CompletationManager::showMainHearts(int total) {
    co_await engine::NextFrame();
    txtUpdate(MainHeart.get(), std::to_string(total));
}

void CompletationManager::CoinAnim() {
    CoinManager* coins = CoinManager::instance();
    // Without a manager no coin flies, yet the award is not undone: its coins stay promised and
    // are paid when the registry next comes up.
    if (!coins) {
        engine::log().designerError(gameObject().path() + ": no CoinManager to fly the coins");
        return;
    }
    // An unset start point falls back to the world origin. Only x and y are handed on, since the
    // flight takes a 2D position.
    const glm::vec3 from = T_Ob_Coins ? T_Ob_Coins->position() : glm::vec3(0.0f);
    // The award promised these coins; landing pays them into the wallet.
    coins->FlyPromisedCoins(LevelAward::FlightCoins, {from.x, from.y}, 0);
}

void CompletationManager::Cliam2x() {
    flow::Click();
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        engine::log().designerError("CompletationManager: no AdsManager to show the rewarded ad");
        return;
    }
    Ref<CompletationManager> self(this);
    // Payment happens inside the callback, not on the click. If the screen still exists,
    // GiveReward pays and moves on; if not, the coins are added without any change of scene.
    ads->Show_Ad_Reward([self] {
        if (self) {
            self->GiveReward();
        } else {
            // The screen is gone, but the player watched the ad: pay anyway.
            keys::Coins.add(2 * RewardCoin);
        }
    });
}

void CompletationManager::GiveReward() {
    // Comes on top of the award stored by HeartAnim, and goes straight to the wallet instead of
    // through a coin flight.
    keys::Coins.add(2 * RewardCoin);
    NextWorking();
}

// Routes by the count the award stored; claiming again routes the same way.
void CompletationManager::NextWorking() {
    engine::KillAll();
    // Covers a call that arrives before HeartAnim has stored an award. The result is kept in
    // award_, so a further call reuses the same route instead of advancing again.
    if (!awarded_) {
        award_.route = LevelAward::advanceRoute();
        awarded_ = true;
    }
    switch (award_.route) {
        // Routes 1 and 2 share the main menu and go through the loading screen; 3 and 4 open their
        // scenes directly.
        case 1:
        case 2:
            flow::OpenThroughLoading(flow::kMainMenu);
            break;
        case 3:
            flow::Open(flow::kChatScene);
            break;
        case 4:
            flow::Open(flow::kBonusLevel);
            break;
        default:
            break;
    }
}

void CompletationManager::SceneReload() {
    engine::KillAll();
    flow::ReopenActive();
}

// Accepts null so that a counter whose text is unset or gone still runs through its steps, and the
// chain behind it goes on.
void CompletationManager::txtUpdate(engine::Text* txt, const std::string& str) {
    if (txt) txt->text = str;
}

// The quoted names are separate from the C++ identifiers: renaming a member leaves its registered
// name as it was until the string is changed too.
void CompletationManager::reflect(engine::Reflector<CompletationManager>& r) {
    r.field("T_Ob_Coins", &CompletationManager::T_Ob_Coins);
    r.field("HeartBig", &CompletationManager::HeartBig);
    r.field("Heartbigtxt", &CompletationManager::Heartbigtxt);
    r.field("HeartNor", &CompletationManager::HeartNor);
    r.field("Hearttxt", &CompletationManager::Hearttxt);
    r.field("FollowerBig", &CompletationManager::FollowerBig);
    r.field("Followerbigtxt", &CompletationManager::Followerbigtxt);
    r.field("FollowerNor", &CompletationManager::FollowerNor);
    r.field("Followertxt", &CompletationManager::Followertxt);
    r.field("Ob_Coin", &CompletationManager::Ob_Coin);
    r.field("txt_Coin", &CompletationManager::txt_Coin);
    r.field("Profilebtn", &CompletationManager::Profilebtn);
    r.field("SpeechBubble", &CompletationManager::SpeechBubble);
    r.field("MainCointxt", &CompletationManager::MainCointxt);
    r.field("MainHeart", &CompletationManager::MainHeart);
    r.field("MainFollower", &CompletationManager::MainFollower);
    r.field("img_Statusbar", &CompletationManager::img_Statusbar);
    r.field("NoThanks", &CompletationManager::NoThanks);
    r.field("Claim", &CompletationManager::Claim);
    r.operation("HeartAnim", &CompletationManager::HeartAnim);
    r.operation("Statusbar", &CompletationManager::Statusbar);
    r.operation("CoinAnim", &CompletationManager::CoinAnim);
    r.operation("Cliam2x", &CompletationManager::Cliam2x);
    r.operation("GiveReward", &CompletationManager::GiveReward);
    r.operation("NextWorking", &CompletationManager::NextWorking);
    r.operation("SceneReload", &CompletationManager::SceneReload);
}

ATELIER_REGISTER(CompletationManager)

}  // namespace game
