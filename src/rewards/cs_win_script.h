#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/text.h"
#include "shell/stored_keys.h"

namespace game {

// The chat's win screen: heart, follower and coin icons spring into place one
// after the other and count to ten; a header slides in with the
// doubled-claim and no-thanks buttons. The rewards are all stored when the
// panel comes up, so the counts only show them.
class CSwinScript : public engine::Behaviour {
  public:
    static constexpr int RewardHeart = 10;
    static constexpr int RewardFollower = 10;
    static constexpr int RewardCoin = 10;

    engine::TransformRef T_Ob_Coins;

    engine::Ref<engine::GameObject> Ob_HeartMove;
    engine::TransformRef T_Heart;
    engine::Ref<engine::GameObject> Ob_heart;
    engine::Ref<engine::Text> heart_txt;

    engine::Ref<engine::GameObject> Ob_FollowerMove;
    engine::TransformRef T_Follower;
    engine::Ref<engine::GameObject> Ob_Follower;
    engine::Ref<engine::Text> Follower_txt;

    engine::Ref<engine::GameObject> Ob_CoinMove;
    engine::TransformRef T_Coin;
    engine::Ref<engine::GameObject> Ob_Coin;
    engine::Ref<engine::Text> Coin_txt;

    engine::Ref<engine::GameObject> Ob_TxtMove;
    engine::TransformRef T_Txt;

    engine::Ref<engine::GameObject> Ob_Claim;
    engine::Ref<engine::GameObject> Ob_Nothanks;

    void Start() override;

    void HeartAnimT();
    void FollowerAnimt();
    void CoinAnim();
    void HeaderAnim();
    void Cliam2x();
    void GiveReward();
    void txtUpdate(engine::Text* txt, const std::string& str);

    static void reflect(engine::Reflector<CSwinScript>& r);

  private:
    // Springs `mover` onto `slot`, then runs `arrived`.
    void springTo(engine::GameObject* mover, engine::Transform* slot, float duration,
                  std::function<void()> arrived);
    void reveal(engine::GameObject* placeholder, engine::Text* counter);
    // Counts `counter` from 0 to `reward`, then runs `counted`.
    void startCount(int reward, engine::Text* counter, std::function<void()> counted);
    engine::Task countUp(engine::Text* counter, int to, std::function<void()> counted);
    void showWallet();
    // The end of the heart count: the completion burst and the reward sound.
    void celebrate();
};

}  // namespace game
