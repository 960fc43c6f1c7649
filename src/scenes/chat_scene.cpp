/*
 * Plays a two-question chat in which the pick and the verdict are separate calls. An option call
 * stores the index and shows the exchange through showPick, working on a Question that first() or
 * second() gathers from the matching fields. The answer call then starts a coroutine that waits,
 * compares the stored index with the correct one and switches screens.
 */
#include "scenes/chat_scene.h"

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/tween/designer_tween.h"
#include "shell/scene_flow.h"

namespace game {

namespace {

constexpr double kJudgeDelay = 2.0;

void setActive(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

// Shows a bubble and plays its pop-in.
void popIn(engine::GameObject* bubble) {
    // A bubble left unset in the scene is skipped, so the rest of the exchange still shows.
    if (!bubble) return;
    bubble->setActive(true);
    engine::DesignerTween::Restart(*bubble, "In");
}

}  // namespace

// The Question holds raw pointers and references to this object's own vectors, not copies, so it
// must not outlive the component. It is built anew for each pick and used at once.
ChatScene::Question ChatScene::first() {
    return {Ob_typpingBubble.get(), FirstOption.get(),     St_Frist_Answer,
            St_Frist_reply,         Ob_PurpleBubble.get(), Txt_Pupplebubble.get(),
            Ob_FristReply.get(),    txt_FristReply.get()};
}

ChatScene::Question ChatScene::second() {
    return {Ob_typpingBubbleSecond.get(),
            SecondOption.get(),
            St_Second_Answer,
            St_Second_reply,
            Ob_PurpleBubbleSecond.get(),
            Txt_PupplebubbleSecond.get(),
            Ob_SecondReply.get(),
            txt_SecondReply.get()};
}

// Swaps the typing bubble and the options for the answer and the reply. The index must fit both
// lists: with 3 answers and 2 replies, index 2 is refused. A refused index is logged and leaves
// the texts as they are, but the bubbles still change.
void ChatScene::showPick(const Question& q, int i, const char* which) {
    const bool known = i >= 0 && static_cast<size_t>(i) < q.answers.size() &&
                       static_cast<size_t>(i) < q.replies.size();
    if (!known)
        engine::log().designerError(gameObject().path() + ": ChatScene has no " + which +
                                    " answer " + std::to_string(i));
    if (known && q.answerText) q.answerText->text = q.answers[static_cast<size_t>(i)];
    setActive(q.typingBubble, false);
    popIn(q.answerBubble);
    setActive(q.options, false);
    popIn(q.replyBubble);
    if (known && q.replyText) q.replyText->text = q.replies[static_cast<size_t>(i)];
}

void ChatScene::FristQOption(int i) {
    flow::PlaySound(0);
    // Stored before the range check, so the judging compares even an index that showPick refuses.
    FristIndex = i;
    showPick(first(), i, "first");
}

void ChatScene::SecondQOption(int i) {
    flow::PlaySound(0);
    SecondIndex = i;
    showPick(second(), i, "second");
}

void ChatScene::FristAnswer() {
    StartCoroutine(judgeFirst());
    engine::log().info("FristAnswer");
}

void ChatScene::SecondAnswer() {
    StartCoroutine(judgeSecond());
}

engine::Task ChatScene::judgeFirst() {
    co_await engine::WaitForSeconds(kJudgeDelay);
    // The pick is read after the wait, so one made within those two seconds still replaces the
    // earlier one.
    if (FristIndex == FristCorrect) {
        flow::PlaySound(4);
        setActive(Ob_fristChat.get(), false);
        setActive(Ob_secondchat.get(), true);
    } else {
        flow::PlaySound(12);
        setActive(Loss.get(), true);
    }
}

engine::Task ChatScene::judgeSecond() {
    co_await engine::WaitForSeconds(kJudgeDelay);
    // Either verdict only opens a screen on top; unlike the first question, no chat object is
    // switched off here.
    if (SecondIndex == SecondCorrect) {
        flow::PlaySound(7);
        setActive(win.get(), true);
    } else {
        flow::PlaySound(12);
        setActive(Loss.get(), true);
    }
}

// The registered names keep the members' spelling letter for letter; changing a string here
// changes the name the field or operation is known by.
void ChatScene::reflect(engine::Reflector<ChatScene>& r) {
    r.field("Ob_fristChat", &ChatScene::Ob_fristChat);
    r.field("Ob_typpingBubble", &ChatScene::Ob_typpingBubble);
    r.field("FirstOption", &ChatScene::FirstOption);
    r.field("St_Frist_Answer", &ChatScene::St_Frist_Answer);
    r.field("St_Frist_reply", &ChatScene::St_Frist_reply);
    r.field("FristCorrect", &ChatScene::FristCorrect);
    r.field("Ob_PurpleBubble", &ChatScene::Ob_PurpleBubble);
    r.field("Txt_Pupplebubble", &ChatScene::Txt_Pupplebubble);
    r.field("Ob_FristReply", &ChatScene::Ob_FristReply);
    r.field("txt_FristReply", &ChatScene::txt_FristReply);
    r.field("Ob_secondchat", &ChatScene::Ob_secondchat);
    r.field("Ob_typpingBubbleSecond", &ChatScene::Ob_typpingBubbleSecond);
    r.field("SecondOption", &ChatScene::SecondOption);
    r.field("St_Second_Answer", &ChatScene::St_Second_Answer);
    r.field("St_Second_reply", &ChatScene::St_Second_reply);
    r.field("SecondCorrect", &ChatScene::SecondCorrect);
    r.field("Ob_PurpleBubbleSecond", &ChatScene::Ob_PurpleBubbleSecond);
    r.field("Txt_PupplebubbleSecond", &ChatScene::Txt_PupplebubbleSecond);
    r.field("Ob_SecondReply", &ChatScene::Ob_SecondReply);
    r.field("txt_SecondReply", &ChatScene::txt_SecondReply);
    r.field("win", &ChatScene::win);
    r.field("Loss", &ChatScene::Loss);
    r.operation("FristQOption", &ChatScene::FristQOption);
    r.operation("FristAnswer", &ChatScene::FristAnswer);
    r.operation("SecondQOption", &ChatScene::SecondQOption);
    r.operation("SecondAnswer", &ChatScene::SecondAnswer);
}

ATELIER_REGISTER(ChatScene)

}  // namespace game
