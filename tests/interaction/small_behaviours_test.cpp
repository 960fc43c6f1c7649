/*
 * Runs two small behaviours for a fixed number of frames on objects built in code, then checks the
 * rotation, position, text and colour they leave behind.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../platform/core/probe.h"
#include "interaction/cat_move.h"
#include "interaction/rotate.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using engine::GameObject;

namespace {

struct SmallBehavioursTest : ::testing::Test, test::EngineFixture {};

TEST_F(SmallBehavioursTest, RotateSpinsAboutYAndKeepsItsTilt) {
    GameObject& spinner = GameObject::create(scene(), "Spinner");
    spinner.transform().setEulerAngles({30, 0, 0});
    spinner.addComponent<game::Rotate>();
    frames(60);  // one second

    GameObject& expected = GameObject::create(scene(), "Expected");
    expected.transform().setEulerAngles({30, 100, 0});
    // A quaternion and its negative describe the same rotation, so the sign is dropped; a result
    // of 1 means both objects face the same way.
    const float dot =
        std::abs(glm::dot(spinner.transform().rotation(), expected.transform().rotation()));
    EXPECT_NEAR(dot, 1.0f, 1e-4);
    // The first frame's Update already turns it, so a second is 60 steps.
    EXPECT_NEAR(spinner.getComponent<game::Rotate>()->angle.y, 100.0f, 1e-2);
}

TEST_F(SmallBehavioursTest, CatMoveCountsAndStartsAgainAtTheBottom) {
    GameObject& cat = GameObject::create(scene(), "Cat");
    cat.transform().setPosition({1.5f, 3.95f, 0});
    auto& image = cat.addComponent<engine::Image>();
    image.color = {0.2f, 0.4f, 0.6f, 0.5f};
    GameObject& label = GameObject::create(scene(), "Count", &cat.transform());
    auto& text = label.addComponent<engine::Text>();
    // Starting from 9 shows that the label is counted up as a number, since the next value gains a
    // digit.
    text.text = "9";
    cat.addComponent<game::CatMove>();

    frames(1, 0.02);
    EXPECT_EQ(text.text, "9");
    EXPECT_NEAR(cat.transform().position().y, 3.97f, 1e-4);
    // At one unit a second, y goes from 3.97 to 3.99 and then 4.01, so only the second frame
    // crosses the limit.
    frames(2, 0.02);  // passes y = 4
    EXPECT_EQ(text.text, "10");
    EXPECT_NEAR(cat.transform().position().y, -4.0f, 1e-4);
    EXPECT_NEAR(cat.transform().position().x, 1.5f, 1e-4);
    // The image began at alpha 0.5, so the restart must have made it opaque.
    EXPECT_EQ(image.color.a, 1.0f);
    EXPECT_NE(glm::vec3(image.color), glm::vec3(0.2f, 0.4f, 0.6f));
}

}  // namespace
