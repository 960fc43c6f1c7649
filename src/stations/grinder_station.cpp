/*
 * Runs the grinding from the dropped fruit to the verdict. The jar takes the fruit, sends its
 * pieces in, calls the lid and, once the lid is on, enables the grind button. Holding the button
 * starts the bar, the blade, the fading pieces and the juice; releasing it stops them and judges
 * the bar's fill. Jar and button share the chosen fruit's pieces through GC, and both reach the
 * level script through the GrinderLevel interface, found by a cast that may give null.
 */
#include "stations/grinder_station.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

namespace {
// Lets pieces() return a reference even when there is no list for the fruit; it lives as long as
// the program.
const std::vector<engine::Ref<engine::GameObject>> kNoPieces;

// Gives null both for a missing image and for one without a player; setBehaviour accepts either.
engine::AnimationPlayer* playerOf(const engine::Ref<engine::Image>& image) {
    return image ? image->gameObject().getComponent<engine::AnimationPlayer>() : nullptr;
}

void setBehaviour(engine::Behaviour* b, bool on) {
    if (b) b->setEnabled(on);
}

void fadeIn(const engine::Ref<engine::Image>& image, float seconds) {
    if (image) engine::DOFade(*image, 1.0f, seconds).SetEase(engine::Ease::Linear);
}
}  // namespace

GrinderLevel* asGrinderLevel(const engine::Ref<engine::Behaviour>& level) {
    // Null when the field is empty or its script does not implement GrinderLevel, so callers test
    // the result before using it.
    return dynamic_cast<GrinderLevel*>(level.get());
}

// ---- GranderCollision ----

void GranderCollision::Start() {
    // The level's choice replaces the designer's Fruit_Index, once. Without a usable level script
    // the designer's value stays.
    if (GrinderLevel* l = level()) Fruit_Index = l->grinderFruit();
}

const std::vector<engine::Ref<engine::GameObject>>& GranderCollision::pieces() const {
    if (Fruit_Index < 0 || Fruit_Index >= static_cast<int>(Fruits_pieces.size())) return kNoPieces;
    return Fruits_pieces[static_cast<size_t>(Fruit_Index)].Obj;
}

void GranderCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    // Both tags are looked at in the same call.
    if (other.gameObject().tag() == kFruitTag) takeFruit(other.gameObject());
    if (other.gameObject().tag() == kLidTag) closeLid(other.gameObject());
}

// The fruit turns over the jar, its pieces fly in, it turns back and leaves;
// then the lid comes in.
void GranderCollision::takeFruit(engine::GameObject& fruit) {
    kit::setToolInPlay(fruit, false, false);
    engine::Ref<engine::GameObject> fruitRef(&fruit);
    // The order carries the scene: the pieces leave only when the fruit has moved and tilted, and
    // the turn back waits 1 s, the same time the pieces are given to reach their places. The lid
    // is called last, so it cannot be dropped on the jar before the fruit is done.
    engine::DOSequence(gameObject())
        .Append(kit::moveTo(fruit, T1.get(), 1.0f))
        .Append(kit::tiltTo(fruit, T1.get(), 1.0f))
        .AppendCallback([this] { flyPiecesIn(); })
        .Append(kit::upright(fruit, 1.0f).SetDelay(1.0f))
        .AppendCallback([this, fruitRef] {
            kit::restart(fruitRef.get(), "Out");
            if (GrinderLevel* l = level()) kit::restart(l->grinderLid(), "In");
        });
}

void GranderCollision::flyPiecesIn() {
    kit::sound(2);
    if (Fruit_Index < 0 || Fruit_Index >= static_cast<int>(Fruits_Pos.size())) return;
    const auto& places = Fruits_Pos[static_cast<size_t>(Fruit_Index)].Pos;
    const auto& objects = pieces();
    // Places lead and pieces follow by index. With four places and three pieces, three fly in and
    // j = 3 reports the error and stops; surplus pieces are left where they are.
    for (size_t j = 0; j < places.size(); ++j) {
        engine::log().info(std::to_string(j));
        if (j >= objects.size()) {
            engine::log().designerError(
                "GranderCollision on " + gameObject().path() +
                ": Fruits_pieces has fewer pieces than Fruits_Pos for fruit " +
                std::to_string(Fruit_Index));
            return;
        }
        engine::GameObject* piece = objects[j].get();
        engine::Transform* place = places[j].get();
        // An empty entry is skipped without shifting the others, so piece j still goes to place j.
        if (!piece || !place) continue;
        kit::scaleTo(*piece, 1.0f, 0.5f);
        kit::moveTo(*piece, place, 1.0f);
        kit::tiltTo(*piece, place, 0.5f);
        piece->transform().setParent(place, true);
    }
}

void GranderCollision::closeLid(engine::GameObject& lid) {
    kit::setToolInPlay(lid, false, false);
    kit::sound(5);
    engine::DOSequence(gameObject())
        .Append(kit::moveTo(lid, Lid_Pos.get(), 1.0f))
        .AppendCallback([this] {
            engine::log().info("Done");
            // The same flag picks the level script in level(), so the button enabled here belongs
            // to the level the jar reports to. It wakes only after the lid's move has ended.
            if (BM_Bool)
                setBehaviour(G_btn.get(), true);
            else
                setBehaviour(btn.get(), true);
            kit::setActive(Ob_btn_Indica.get(), true);
        });
}

void GranderCollision::reflect(engine::Reflector<GranderCollision>& r) {
    // This flag selects between BM and FMM1 and between G_btn and btn, so none of those four is
    // marked required.
    r.field("BM_Bool", &GranderCollision::BM_Bool);
    r.field("BM", &GranderCollision::BM);
    r.field("G_btn", &GranderCollision::G_btn);
    r.field("FMM1", &GranderCollision::FMM1);
    r.field("Fruits_pieces", &GranderCollision::Fruits_pieces);
    r.field("Fruits_Pos", &GranderCollision::Fruits_Pos);
    r.field("T1", &GranderCollision::T1).required();
    r.field("Fruit_Index", &GranderCollision::Fruit_Index);
    r.field("Lid_Pos", &GranderCollision::Lid_Pos).required();
    r.field("btn", &GranderCollision::btn);
    r.field("Ob_btn_Indica", &GranderCollision::Ob_btn_Indica);
}

ATELIER_REGISTER(GranderCollision)

// ---- GrindButton ----

const char* GrindButton::verdictFor(float f) {
    // Each limit belongs to the band above it: exactly 0.25 is "Too Early", 0.5 is "Perfect" and
    // 0.75 is "Too Much". From an empty bar, a 3 s hold reaches 3 / 5 = 0.6, which is "Perfect".
    if (f < 0.25f) return "";
    if (f < 0.5f) return "Too Early";
    if (f < 0.75f) return "Perfect";
    return "Too Much";
}

void GrindButton::Start() {
    kit::setActive(Grander_Indica.get(), true);
}

void GrindButton::showSprite(const engine::Sprite& sprite) {
    if (auto* image = gameObject().getComponent<engine::Image>()) image->sprite = sprite;
}

void GrindButton::fadePieces(float seconds) {
    if (!GC) return;
    // The jar's list for the chosen fruit, so the pieces that flew in are the ones that fade;
    // empty entries and pieces without an image are passed over.
    for (const auto& piece : GC->pieces())
        if (piece)
            if (auto* image = piece->getComponent<engine::Image>())
                engine::DOFade(*image, 0.0f, seconds).SetEase(engine::Ease::Linear);
}

void GrindButton::OnPointerDown(engine::PointerEvent&) {
    GrinderLevel* l = asGrinderLevel(level);
    if (!l) {
        engine::log().designerError(gameObject().path() +
                                    ": the grind button's level script gives no grinder");
        return;
    }
    const GrindButtonStyle& st = style();
    // A second finger while the bar is nearly full: too late already.
    if (fill && fill->fillAmount >= 0.85f) return judge("Too Much");
    // OnPointerUp acts only while this is set and clears it, so a release without a counted press
    // does nothing.
    pressed_ = true;

    // 1. The grinder shakes, the panel leaves, the button looks held.
    kit::restart(Ob_Grander.get(), "Shake");
    if (!st.motorAfterFade) kit::toolSound(0, true);
    if (st.sendsPanelOut && SC) engine::DesignerTween::Play(SC->gameObject(), "Out");
    kit::setActive(Grander_Indica.get(), false);
    showSprite(Sp_On);
    kit::setActive(Bar.get(), true);
    // 2. A fresh fill at every press: the rest of the bar in 5 s.
    if (fill) engine::DOFillAmount(*fill, 1.0f, kFillSeconds).SetEase(engine::Ease::Linear);
    // 3. The blade turns and the pieces melt into juice.
    setBehaviour(l->grinderBlade(), true);
    fadePieces(st.fadeSeconds);
    if (st.motorAfterFade) kit::toolSound(0, true);
    // 4. The juice rises.
    const FruitJuice* juice = l->grinderJuice();
    // Without a juice record the press still counts: bar, blade and piece fade are already
    // running, and only the juice is left out.
    if (!juice) return;
    if (juice->LowerLayer) juice->LowerLayer->gameObject().setActive(true);
    if (engine::GameObject* body = l->grinderBody()) engine::DesignerTween::RestartAll(*body);
    fadeIn(juice->LowerLayer, st.fadeSeconds);
    // The fill read here is what earlier presses left. In a style without upperAlwaysFades, a
    // first press on an empty bar shows no upper layer, but a press after a release at 0.2 does.
    const bool upper = st.upperAlwaysFades || (fill && fill->fillAmount >= 0.15f);
    if (!upper || !juice->UpperLayer) return;
    if (st.upperAlwaysFades) fadeIn(juice->UpperLayer, st.fadeSeconds);
    juice->UpperLayer->gameObject().setActive(true);
    setBehaviour(playerOf(juice->UpperLayer), true);
}

void GrindButton::OnPointerUp(engine::PointerEvent&) {
    if (!pressed_) return;
    pressed_ = false;
    GrinderLevel* l = asGrinderLevel(level);
    // 1, 2. Everything stops where it stands.
    if (Ob_Grander) engine::DesignerTween::PauseAll(*Ob_Grander);
    kit::toolSound(0, false);
    showSprite(Sp_off);
    stopEverything(l ? l->grinderJuice() : nullptr);
    // Read after stopEverything has paused the bar, so the value judged is the one the player
    // sees.
    const float f = fill ? fill->fillAmount : 0.0f;
    engine::log().info(std::to_string(f));
    // 3. Too short to judge: the button waits for another press.
    const char* verdict = verdictFor(f);
    if (*verdict == '\0') {
        // The bar keeps its fill for the next press. After a release at 0.2 the remaining 0.8 is
        // spread over the full 5 s, so it then fills more slowly, by 0.16 a second.
        kit::setActive(Grander_Indica.get(), true);
        return;
    }
    judge(verdict);
}

void GrindButton::stopEverything(const FruitJuice* juice) {
    if (fill) engine::DOPause(*fill);
    if (GC)
        for (const auto& piece : GC->pieces())
            if (piece)
                if (auto* image = piece->getComponent<engine::Image>()) engine::DOPause(*image);
    GrinderLevel* l = asGrinderLevel(level);
    if (l) {
        if (engine::GameObject* body = l->grinderBody()) engine::DesignerTween::KillAll(*body);
        setBehaviour(l->grinderBlade(), false);
    }
    // The bar, pieces and blade are stopped above this test, so they halt even when the level or
    // its juice record is missing.
    if (!juice) return;
    if (juice->LowerLayer) engine::DOPause(*juice->LowerLayer);
    setBehaviour(playerOf(juice->UpperLayer), false);
}

// 4. The verdict closes the grinding, whatever its words.
void GrindButton::judge(const char* verdict) {
    // Reached from a release at a quarter or more, or straight from a press on a bar at 0.85 or
    // more.
    const GrindButtonStyle& st = style();
    if (st.successSound)
        kit::sound(4);
    else
        kit::toolSound(0, false);
    if (GrinderLevel* l = asGrinderLevel(level)) l->grinderTick(0);
    setEnabled(false);
    kit::setActive(Bar.get(), false);
    if (txt) {
        txt->gameObject().setActive(true);
        txt->text = verdict;
        engine::Transform& t = txt->transform();
        kit::scaleTo(txt->gameObject(), 1.0f, 1.0f);
        // Both scalings are started now. The 2 s delay keeps the shrinking clear of the 1 s
        // growth: the words stand at full size for 1 s and are gone after 3 s.
        engine::DOScale(t, 0.0f, 1.0f).SetDelay(2.0f).SetEase(engine::Ease::Linear);
    }
    kit::completionBurst();
    if (GrinderLevel* l = asGrinderLevel(level)) kit::setActive(l->grinderNextButton(), true);
    if (st.sendsPanelOut && SC) kit::restart(&SC->gameObject(), "Out");
}

// ---- Graendarbtn ----

const GrindButtonStyle& Graendarbtn::style() const {
    // Values follow the field order of GrindButtonStyle. Here the panel leaves, the motor starts
    // before the fades, fades take 0.5 s, the upper juice shows at every press whatever the fill,
    // and the verdict plays a sound.
    static const GrindButtonStyle blushOn{true, false, 0.5f, true, true};
    return blushOn;
}

void Graendarbtn::reflect(engine::Reflector<Graendarbtn>& r) {
    r.field("SC", &GrindButton::SC);
    // The level and grinder field names are passed in because they can differ between members; SC
    // is registered separately, since it matters only to a style that sends the panel out.
    reflectButton(r, "BM", "Ob_Grander");
}

ATELIER_REGISTER(Graendarbtn)

}  // namespace game
