// The back key: asked of the highest handler first, the first that takes it wins.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"

namespace {

// The handler at priority 9 answers false, so the request falls to 5, which takes it, and 1 is not
// asked. With 5 removed, the same request reaches 1.
TEST(BackKeyTest, HandlersAreAskedFromTheHighestPriorityUntilOneTakesIt) {
    engine::Application app;
    std::string asked;
    app.addBackHandler(1, [&] {
        asked += "menu ";
        return true;
    });
    const int panel = app.addBackHandler(5, [&] {
        asked += "panel ";
        return true;
    });
    app.addBackHandler(9, [&] {
        asked += "ad ";
        return false;
    });  // nothing showing

    EXPECT_TRUE(app.requestBack());
    EXPECT_EQ(asked, "ad panel ");

    asked.clear();
    app.removeBackHandler(panel);
    EXPECT_TRUE(app.requestBack());
    EXPECT_EQ(asked, "ad menu ");
}

TEST(BackKeyTest, AHandlerMayRemoveItselfWhileAnswering) {
    engine::Application app;
    // Declared before the handler because the lambda holds it by reference and reads it when
    // called, after addBackHandler has assigned it.
    int id = 0;
    int calls = 0;
    id = app.addBackHandler(1, [&] {
        ++calls;
        app.removeBackHandler(id);
        return true;
    });
    EXPECT_TRUE(app.requestBack());
    // With its one handler gone, nobody takes the key.
    EXPECT_FALSE(app.requestBack());
    EXPECT_EQ(calls, 1);
}

}  // namespace
