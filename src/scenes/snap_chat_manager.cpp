/*
 * Runs the selfie-filter screen from its buttons. ChangeFilter treats three object lists as
 * parallel: one index picks a filter's two overlays and its tick, once everything in the lists is
 * off. The next button starts a coroutine that swaps screens after a wait. Unset references are
 * skipped.
 */
#include "scenes/snap_chat_manager.h"

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "shell/level_manager.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"

namespace game {

namespace {
constexpr int kClick = 0;

void setAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (auto& o : objects)
        if (o) o->setActive(on);
}

// An index outside the list, or an empty entry, shows nothing. With lists of 6, 6 and 5 objects,
// index 5 shows both overlays but no tick.
void showEntry(const std::vector<engine::Ref<engine::GameObject>>& objects, int i) {
    if (i >= 0 && i < static_cast<int>(objects.size()) && objects[static_cast<size_t>(i)])
        objects[static_cast<size_t>(i)]->setActive(true);
}

void click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySingleSound(kClick, false);
}
}  // namespace

void SnapChatManager::Start() {
    if (img_Statusbar)
        engine::DOFillAmount(*img_Statusbar, keys::StatusBar.read(), kStatusBarSeconds)
            .SetEase(engine::Ease::Linear);
}

void SnapChatManager::ChangeFilter(int i) {
    click();
    if (LevelManager* frame = LevelManager::instance(); frame && frame->P_Spark)
        frame->P_Spark->play();
    // Everything goes off before the chosen entry comes on, so a SnapChatFilter on the old overlay
    // puts the portrait's own sprites back first. The other way round, the new look would collect
    // already filtered ones.
    setAll(Ob_Tick, false);
    setAll(Ob_Filters, false);
    setAll(Ob_Filters2, false);
    const auto within = [i](const auto& list) {
        return i >= 0 && i < static_cast<int>(list.size());
    };
    // A bad index is only reported: the entries that do exist still show, and so does the next
    // button.
    if (!within(Ob_Filters) || !within(Ob_Filters2) || !within(Ob_Tick))
        engine::log().designerError("SnapChatManager on " + gameObject().path() + ": filter " +
                                    std::to_string(i) + " is not in all three lists");
    showEntry(Ob_Filters, i);
    showEntry(Ob_Tick, i);
    showEntry(Ob_Filters2, i);
    if (nxt_btn) nxt_btn->setActive(true);
}

void SnapChatManager::nxt() {
    if (SC) engine::DesignerTween::Restart(SC->gameObject(), "Out");
    click();
    StartCoroutine(leave());
}

// Nothing is awaited after the pause, so both switches happen in one step, without a frame between
// them.
engine::Task SnapChatManager::leave() {
    co_await engine::WaitForSeconds(kLeaveSeconds);
    if (Ob_SnapChat) Ob_SnapChat->setActive(false);
    if (Ob_Comp) Ob_Comp->setActive(true);
}

void SnapChatManager::reflect(engine::Reflector<SnapChatManager>& r) {
    r.field("Ob_Filters", &SnapChatManager::Ob_Filters);
    r.field("Ob_Filters2", &SnapChatManager::Ob_Filters2);
    r.field("Ob_Tick", &SnapChatManager::Ob_Tick);
    r.field("nxt_btn", &SnapChatManager::nxt_btn);
    r.field("SC", &SnapChatManager::SC);
    r.field("Ob_SnapChat", &SnapChatManager::Ob_SnapChat);
    r.field("Ob_Comp", &SnapChatManager::Ob_Comp);
    r.field("img_Statusbar", &SnapChatManager::img_Statusbar);
    r.operation("ChangeFilter", &SnapChatManager::ChangeFilter);
    r.operation("nxt", &SnapChatManager::nxt);
}

ATELIER_REGISTER(SnapChatManager)

}  // namespace game
