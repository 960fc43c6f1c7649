#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"
#include "rewards/level_award.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The reward screen at the end of every level. When its panel comes up it
// stores the whole award at once (LevelAward), then raises both progress bars
// and runs a chained count up to the stored totals: the big heart counts and
// flies to its slot, then the follower badge, then the coin panel while the
// promised coins fly in. Continuing routes the player by the number of
// finished levels: main menu, main menu, chat, bonus level.
class CompletationManager : public engine::Behaviour {
  public:
    static constexpr int RewardHeart = LevelAward::Hearts;
    static constexpr int RewardFollower = LevelAward::Followers;
    static constexpr int RewardCoin = LevelAward::Coins;
    static constexpr int reward = 200;  // shown beside the heart slot when the heart lands
    static constexpr float followerbar = LevelAward::BarStep;
    static constexpr float RewardRank = 0.2f;

    engine::TransformRef T_Ob_Coins;
    engine::Ref<engine::GameObject> HeartBig;
    engine::Ref<engine::Text> Heartbigtxt;
    engine::Ref<engine::GameObject> HeartNor;
    engine::Ref<engine::Text> Hearttxt;
    engine::Ref<engine::GameObject> FollowerBig;
    engine::Ref<engine::Text> Followerbigtxt;
    engine::Ref<engine::GameObject> FollowerNor;
    engine::Ref<engine::Text> Followertxt;
    engine::Ref<engine::GameObject> Ob_Coin;
    engine::Ref<engine::Text> txt_Coin;
    engine::Ref<engine::GameObject> Profilebtn;
    engine::Ref<engine::GameObject> SpeechBubble;
    engine::Ref<engine::Text> MainCointxt;
    engine::Ref<engine::Text> MainHeart;
    engine::Ref<engine::Text> MainFollower;
    engine::Ref<engine::Image> img_Statusbar;
    engine::Ref<engine::GameObject> NoThanks;
    engine::Ref<engine::GameObject> Claim;

    void HeartAnim();
    void Statusbar();
    void CoinAnim();
    void Cliam2x();
    void GiveReward();
    void NextWorking();
    void SceneReload();
    static void txtUpdate(engine::Text* txt, const std::string& str);

    void Start() override;
    static void reflect(engine::Reflector<CompletationManager>& r);

  private:
    engine::Task heartCount();
    engine::Task followerCount();
    engine::Task coinCount();
    engine::Task countMain(engine::Ref<engine::Text> text, int from, int to);
    engine::Task showMainHearts(int total);
    // Scales `big` to 1 and moves it onto `slot`, then calls `landed`.
    void flyToSlot(engine::GameObject* big, engine::GameObject* slot, std::function<void()> landed);

    LevelAward award_;
    bool awarded_ = false;
};

}  // namespace game
