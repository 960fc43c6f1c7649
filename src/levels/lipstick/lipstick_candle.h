#pragma once

#include "platform/data/reflection_fwd.h"
#include "stations/candle_station.h"

namespace game {

class LipstickMakingManager;

// The candle of the lipstick level: it shares the tin's hint, opens the bowl
// and sends the pan back beside the candle.
class LMPh1Candle : public CandleStation {
  public:
    engine::Ref<LipstickMakingManager> LMM;

    static void reflect(engine::Reflector<LMPh1Candle>& r);

  protected:
    bool ready() const override;
    engine::GameObject* hint() const override;
    engine::GameObject* nextStation() const override;
    engine::Transform* panPlace() const override;
};

}  // namespace game
