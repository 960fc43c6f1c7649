#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/text.h"

namespace game {

// One conversation with a customer: two questions, each answered by picking
// one of the prepared answers. The customer replies to the pick, and two
// seconds after the judging call the right answer leads on (second question,
// then the win screen) and a wrong one opens the loss screen.
class ChatScene : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Ob_fristChat;
    engine::Ref<engine::GameObject> Ob_typpingBubble;
    engine::Ref<engine::GameObject> FirstOption;
    std::vector<std::string> St_Frist_Answer;
    std::vector<std::string> St_Frist_reply;
    int FristCorrect = 0;
    engine::Ref<engine::GameObject> Ob_PurpleBubble;
    engine::Ref<engine::Text> Txt_Pupplebubble;
    engine::Ref<engine::GameObject> Ob_FristReply;
    engine::Ref<engine::Text> txt_FristReply;

    engine::Ref<engine::GameObject> Ob_secondchat;
    engine::Ref<engine::GameObject> Ob_typpingBubbleSecond;
    engine::Ref<engine::GameObject> SecondOption;
    std::vector<std::string> St_Second_Answer;
    std::vector<std::string> St_Second_reply;
    int SecondCorrect = 0;
    engine::Ref<engine::GameObject> Ob_PurpleBubbleSecond;
    engine::Ref<engine::Text> Txt_PupplebubbleSecond;
    engine::Ref<engine::GameObject> Ob_SecondReply;
    engine::Ref<engine::Text> txt_SecondReply;

    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> Loss;

    // The option picked for each question (the last pick counts).
    int FristIndex = 0;
    int SecondIndex = 0;

    void FristQOption(int i);
    void FristAnswer();
    void SecondQOption(int i);
    void SecondAnswer();

    static void reflect(engine::Reflector<ChatScene>& r);

  private:
    // The fields one question works with.
    struct Question {
        engine::GameObject* typingBubble;
        engine::GameObject* options;
        const std::vector<std::string>& answers;
        const std::vector<std::string>& replies;
        engine::GameObject* answerBubble;
        engine::Text* answerText;
        engine::GameObject* replyBubble;
        engine::Text* replyText;
    };
    Question first();
    Question second();
    void showPick(const Question& q, int i, const char* which);
    engine::Task judgeFirst();
    engine::Task judgeSecond();
};

}  // namespace game
