/*
 * Drives the dressing half of the level and the timed wait that links the face care to its last
 * rinse. The panel operations all pass a Panel value to choose or closePanel, and fields() turns
 * that value into the designer objects to work on, so the panels share one routine. The numeric
 * order of Panel matters: it indexes kLooks, and adding one to it finds the panel that opens next.
 * InsCharater stands apart from this flow and places two scaled copies of the customer.
 */
#include "levels/makeover/complete_make_over_manager.h"

#include "platform/core/engine.h"
#include "platform/data/required.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

namespace {

// How a panel's choice shows on the customer.
struct PanelLook {
    bool styleObjects;  // one scene object per style, else one picture per sprite
    // Read for picture panels only; a style panel always hides its picture and shows a scene
    // object instead.
    bool showPicture;   // the picture is hidden until the first choice
    // Also read for picture panels only, since the style branch of choose() calls SetNativeSize
    // whatever this flag says.
    bool nativeSize;
};

// Hair, shirt, lips, blush, eye shade. The eye shade keeps the size the
// designer gave its picture; the lips and blush take each sprite's size.
constexpr PanelLook kLooks[] = {
    {true, false, true}, {true, false, true},  {false, false, true},
    {false, true, true}, {false, true, false},
};

// WatchFun starts and stops the sound by this same index, so both calls must keep using it.
constexpr int kTimerSound = 7;  // tool list

}  // namespace

// The cream spots use the counter as the index of the spot to open next, so a value left in the
// reflected field would start the chain at the wrong place.
void CompleteMakeOverManager::Start() {
    CreameCounter = 0;
}

// The result holds plain pointers into this object's own members, so it is meant for use within
// one call and not for keeping. Exactly one of styles and sprites is set for each panel, and it
// must agree with styleObjects in kLooks, because choose() dereferences the list that flag selects
// without a null test.
CompleteMakeOverManager::PanelFields CompleteMakeOverManager::fields(Panel p) const {
    switch (p) {
        case Panel::Hair:
            return {img_Hair.get(), &Sp_Hair,      nullptr,       "Sp_Hair",
                    nxt_hair.get(), &Ob_Hair_Tick, SC_Hair.get(), Hair_Indica.get()};
        case Panel::Shirt:
            return {img_Shirt.get(), &Sp_Shirt,      nullptr,        "Sp_Shirt",
                    nxt_Shirt.get(), &Ob_Shirt_Tick, SC_Shirt.get(), Shirt_Indica.get()};
        case Panel::Lips:
            return {img_lips.get(),     nullptr,           &Sp_lips,      "Sp_lips",
                    nxt_lipstick.get(), &Ob_Lipstick_Tick, SC_Lips.get(), Lips_Indica.get()};
        case Panel::Blush:
            return {img_Blush.get(), nullptr,        &Sp_Blush,      "Sp_Blush",
                    nxt_Blush.get(), &Ob_Blush_Tick, SC_Blush.get(), Blush_Indica.get()};
        case Panel::EyeShade:
            return {
                img_EyeShade.get(), nullptr,           &Sp_EyeShade,      "Sp_EyeShade",
                nxt_EyeShade.get(), &Ob_EyeShade_Tick, SC_EyeShade.get(), EyeShade_Indica.get()};
    }
    // Reached for a value past EyeShade, as when closePanel looks for a panel after the last one.
    // All pointers are then null, and the null panel tells the caller to stop.
    return {};
}

// Applies choice i in three moves: show the next button, change the customer, then move the tick.
// The button appears whatever i is, so a player can go on after the first tap.
void CompleteMakeOverManager::choose(Panel p, int i) {
    kit::sound(0);
    kit::spark();
    const PanelFields f = fields(p);
    const PanelLook& look = kLooks[static_cast<int>(p)];
    kit::setActive(f.next, true);
    if (look.styleObjects) {
        // Every style is hidden first because the previous choice is not remembered; this keeps
        // two hairstyles or shirts from showing at once.
        for (const auto& style : *f.styles) kit::setActive(style.get(), false);
        if (f.result) f.result->gameObject().setActive(false);
        if (const auto* style = forChoice(*f.styles, i, f.listField))
            kit::setActive(style->get(), true);
        if (f.result) f.result->SetNativeSize();
    } else if (f.result) {
        if (look.showPicture) f.result->gameObject().setActive(true);
        // When forChoice gives no sprite, the picture keeps the one it had.
        if (const auto* sprite = forChoice(*f.sprites, i, f.listField)) f.result->sprite = *sprite;
        // Must come after the sprite is assigned, because the size is taken from the sprite now in
        // the picture.
        if (look.nativeSize) f.result->SetNativeSize();
    }
    for (const auto& tick : *f.ticks) kit::setActive(tick.get(), false);
    // The lower bound is tested while i is still signed; cast to size_t, -1 would become a huge
    // index. With four ticks, 0 to 3 light one, while -1 or 4 leave them all off.
    if (i >= 0 && i < static_cast<int>(f.ticks->size()))
        kit::setActive((*f.ticks)[static_cast<size_t>(i)].get(), true);
    kit::setActive(f.hint, false);
}

// Plays the panel out and brings in the one after it. The closed panel is not deactivated here;
// only its "Out" animation is started.
void CompleteMakeOverManager::closePanel(Panel p) {
    kit::sound(4);
    kit::spark();
    const PanelFields f = fields(p);
    kit::setActive(f.next, false);
    if (f.panel) kit::restart(&f.panel->gameObject(), "Out");
    // Closing Hair (0) gives 1, which is Shirt. EyeShade (4) would give 5, which the enum can hold
    // because its underlying type is int, and fields() answers that with an empty set.
    const PanelFields following = fields(static_cast<Panel>(static_cast<int>(p) + 1));
    if (!following.panel) return;
    following.panel->gameObject().setActive(true);
    kit::restart(&following.panel->gameObject(), "In");
}

// Called by the face once the mask is fully massaged in. It shows the timer, empties its dial and
// then hands the player the shower again.
void CompleteMakeOverManager::WatchFun() {
    kit::toolSound(kTimerSound, true);
    kit::setActive(Ob_Timer.get(), true);
    kit::restart(Ob_Timer.get(), "In");
    if (!engine::requireSet(*this, img_InnerWatch, "img_InnerWatch")) return;
    // One second of pause and five of draining put the callback about six seconds after the call.
    // The linear ease makes the dial empty at a steady rate, like a clock.
    engine::DOSequence(*this)
        .AppendInterval(1.0f)
        .Append(engine::DOFillAmount(*img_InnerWatch, 0.0f, 5.0f).SetEase(engine::Ease::Linear))
        .AppendCallback([this] {
            kit::toolSound(kTimerSound, false);
            kit::sound(4);
            kit::spark();
            kit::restart(Ob_Timer.get(), "Out");
            // By now the face has finished its first rinse and set Shower_index to 1, so this
            // second use of the shower washes off the mask.
            kit::setActive(Ob_Shower.get(), true);
            kit::restart(Ob_Shower.get(), "In");
        });
}

// Ob_Character is dereferenced unchecked, so the caller must test it first, as InsCharater does. A
// null parent or place just skips that step. The tweens last zero seconds, so they set the scale
// and position without visible motion.
void CompleteMakeOverManager::placeCopy(engine::Transform* parent, engine::Transform* place,
                                        float scale) {
    engine::GameObject& copy = engine::GameObject::instantiate(*Ob_Character);
    if (parent) copy.transform().setParent(parent, true);
    engine::DOScale(copy.transform(), scale, 0.0f);
    if (place) engine::DOMove(copy.transform(), place->position(), 0.0f);
}

void CompleteMakeOverManager::InsCharater() {
    if (!engine::requireSet(*this, Ob_Character, "Ob_Character")) return;
    // Each call makes two new copies and keeps no reference to them, so a second call would leave
    // four in the scene.
    placeCopy(T_Filter.get(), T_Character.get(), 0.47f);
    placeCopy(T2_Com_Charater.get(), T_Com_Charater.get(), 0.53f);
}

// The strings are the names used on the data side and need not match the members: "Phasees" is
// bound to phases. The sprite and style list names are repeated in fields(), so a rename has to be
// made in both places.
void CompleteMakeOverManager::reflect(engine::Reflector<CompleteMakeOverManager>& r) {
    using M = CompleteMakeOverManager;
    r.field("Phasees", &M::phases);
    r.field("Ob_Sponge", &M::Ob_Sponge).required();
    r.field("Ob_Soap", &M::Ob_Soap).required();
    r.field("Ob_Shower", &M::Ob_Shower).required();
    r.field("btn_nxt", &M::btn_nxt).required();
    r.field("HandTool", &M::HandTool).required();
    r.field("HandDrag", &M::HandDrag).required();
    r.field("Character", &M::Character).required();
    r.field("Ob_Towel", &M::Ob_Towel).required();
    r.field("Ob_Mask", &M::Ob_Mask).required();
    r.field("Ob_Timer", &M::Ob_Timer).required();
    r.field("img_InnerWatch", &M::img_InnerWatch).required();
    r.field("Ob_Cream", &M::Ob_Cream);
    r.field("Ob_Eye", &M::Ob_Eye).required();
    r.field("Ob_EyeClose", &M::Ob_EyeClose).required();
    r.field("Ob_EyeOpen", &M::Ob_EyeOpen).required();
    r.field("CreameCounter", &M::CreameCounter);
    r.field("img_Hair", &M::img_Hair).required();
    r.field("Sp_Hair", &M::Sp_Hair);
    r.field("nxt_hair", &M::nxt_hair).required();
    r.field("Ob_Hair_Tick", &M::Ob_Hair_Tick);
    r.field("SC_Hair", &M::SC_Hair).required();
    r.field("Hair_Indica", &M::Hair_Indica);
    r.field("img_Shirt", &M::img_Shirt).required();
    r.field("Sp_Shirt", &M::Sp_Shirt);
    r.field("nxt_Shirt", &M::nxt_Shirt).required();
    r.field("Ob_Shirt_Tick", &M::Ob_Shirt_Tick);
    r.field("SC_Shirt", &M::SC_Shirt).required();
    r.field("Shirt_Indica", &M::Shirt_Indica);
    r.field("img_lips", &M::img_lips).required();
    r.field("Sp_lips", &M::Sp_lips);
    r.field("nxt_lipstick", &M::nxt_lipstick).required();
    r.field("Ob_Lipstick_Tick", &M::Ob_Lipstick_Tick);
    r.field("SC_Lips", &M::SC_Lips).required();
    r.field("Lips_Indica", &M::Lips_Indica);
    r.field("img_Blush", &M::img_Blush).required();
    r.field("Sp_Blush", &M::Sp_Blush);
    r.field("nxt_Blush", &M::nxt_Blush).required();
    r.field("Ob_Blush_Tick", &M::Ob_Blush_Tick);
    r.field("SC_Blush", &M::SC_Blush).required();
    r.field("Blush_Indica", &M::Blush_Indica);
    r.field("img_EyeShade", &M::img_EyeShade).required();
    r.field("Sp_EyeShade", &M::Sp_EyeShade);
    r.field("nxt_EyeShade", &M::nxt_EyeShade).required();
    r.field("Ob_EyeShade_Tick", &M::Ob_EyeShade_Tick);
    r.field("SC_EyeShade", &M::SC_EyeShade).required();
    r.field("EyeShade_Indica", &M::EyeShade_Indica);
    r.field("Ob_Character", &M::Ob_Character).required();
    r.field("T_Filter", &M::T_Filter).required();
    r.field("T2_Com_Charater", &M::T2_Com_Charater).required();
    r.field("T_Character", &M::T_Character).required();
    r.field("T_Com_Charater", &M::T_Com_Charater).required();
    // EyeShade has a selection operation but no closing one, as it is the last panel.
    r.operation("WatchFun", &M::WatchFun);
    r.operation("HairChange", &M::HairChange);
    r.operation("Hairnxt", &M::Hairnxt);
    r.operation("ShirtChange", &M::ShirtChange);
    r.operation("Shirtnxt", &M::Shirtnxt);
    r.operation("lipSelection", &M::lipSelection);
    r.operation("Lipsnxt", &M::Lipsnxt);
    r.operation("BlushOnSelect", &M::BlushOnSelect);
    r.operation("Blush_nxt", &M::Blush_nxt);
    r.operation("EyeShadeSelection", &M::EyeShadeSelection);
    r.operation("InsCharater", &M::InsCharater);
    reflectLevelOperations(r);
}

ATELIER_REGISTER(CompleteMakeOverManager)

}  // namespace game
