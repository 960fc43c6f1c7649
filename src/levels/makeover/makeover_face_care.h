#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"
#include "stations/face_care.h"

namespace game {

class CompleteMakeOverManager;

// The soap bar: rubbing the sponge on it soaps the sponge and opens the face.
class CMOMPh1Soap : public FaceCareStation {
  public:
    engine::Ref<engine::GameObject> Face_ob;
    engine::Ref<engine::GameObject> Face_Indica;
    engine::Ref<CompleteMakeOverManager> CMOM;  // not read; kept for the designer's wiring

    static constexpr float kSoapStep = 0.05f;

    static void reflect(engine::Reflector<CMOMPh1Soap>& r);

  protected:
    const TagTable& tags() const override;
    void rub(Step step, engine::GameObject& tool) override;

  private:
    float F_stay = 0.0f;
};

// The customer's face: the sponge lathers it, the shower rinses it (twice),
// the towel dries it and the hands massage the cream into a mask.
class CMOPh1Face : public FaceCareStation {
  public:
    engine::Ref<engine::Image> img_bubbles;
    std::vector<engine::Ref<engine::Image>> img_drops;
    engine::Ref<engine::Image> img_dirt;
    engine::Ref<engine::ParticleSystem> P_shower;
    engine::Ref<engine::GameObject> Ob_indica;
    std::vector<engine::Ref<engine::Image>> img_Cream;
    engine::Ref<engine::Image> img_Mask;
    std::vector<engine::Ref<engine::Image>> img_Pimple;
    engine::Ref<CompleteMakeOverManager> CMOM;

    static void reflect(engine::Reflector<CMOPh1Face>& r);

    // Read by the tests.
    float bubbles() const { return bubbles_Aplha; }
    float drops() const { return Drop_Alpha; }
    float cream() const { return AlphaCreame; }
    float mask() const { return AlphaMask; }
    int showerPass() const { return Shower_index; }

  protected:
    const TagTable& tags() const override;
    void rub(Step step, engine::GameObject& tool) override;
    void leave(Step step, engine::GameObject& tool) override;

  private:
    void lather(engine::GameObject& sponge);
    void rinse(engine::GameObject& shower);
    void rinseMask(engine::GameObject& shower);
    void dry(engine::GameObject& towel);
    void massage();
    Eyes eyes() const;

    float bubbles_Aplha = 0.0f;
    float Drop_Alpha = 0.0f;
    float AlphaCreame = 1.0f;
    float AlphaMask = 0.0f;
    int Shower_index = 0;
    float alphaPimple = 0.0f;
    float Durationspeed = 0.005f;
    float DurationHandspeed = 0.001f;
};

// One of the four cream spots; each enables the next, the last brings the hands.
class CMOPh1CreamCol : public FaceCareStation {
  public:
    engine::Ref<CompleteMakeOverManager> CMOM;
    engine::Ref<engine::GameObject> Ob_Hands_Drag;
    engine::Ref<engine::GameObject> Ob_hands;
    engine::Ref<engine::GameObject> Ob_Character;

    static constexpr int kSpots = 4;

    void Start() override;
    static void reflect(engine::Reflector<CMOPh1CreamCol>& r);

  protected:
    const TagTable& tags() const override;
    void arrive(Step step, engine::GameObject& tool) override;
};

}  // namespace game
