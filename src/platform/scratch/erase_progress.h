#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/data/event_list.h"
#include "platform/data/reflection_fwd.h"
#include "platform/scratch/scratch_card.h"

namespace engine {

// Watches a scratch card and reports the share scratched away, 0 to 1, at
// its update after each change (rubbing, fill or clear); the state the card
// starts in is not reported. Listeners take the value:
// OnProgress.addListener(std::function<void(float)>), or designer bindings
// marked dynamic.
class EraseProgress : public Behaviour {
  public:
    Ref<ScratchCard> Card;
    EventList OnProgress;

    float progress() const { return reported_; }

    void Start() override;
    void Update() override { report(); }
    // Reports now if the card changed since the last report.
    void report();
    void afterClone(const Component&) override { seen_ = 0; }

    static void reflect(Reflector<EraseProgress>& r);

  private:
    uint64_t seen_ = 0;
    float reported_ = 0.0f;
};

}  // namespace engine
