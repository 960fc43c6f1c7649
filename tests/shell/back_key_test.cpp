// The back key closes the panel shown last; a hidden panel no longer answers.
#include "shell/back_key.h"

#include <gtest/gtest.h>

#include "../platform/core/probe.h"
#include "platform/core/engine.h"

using engine::GameObject;

namespace {

struct BackKeyPanelTest : ::testing::Test, test::EngineFixture {
    // A panel whose back key hides it again.
    GameObject& panel(const char* name, bool shown) {
        GameObject& p = GameObject::create(scene(), name);
        auto& key = p.addComponent<game::BackKey>();
        engine::Ref<GameObject> self(&p);
        // Holds a Ref instead of the local reference and tests it before use, since the listener
        // outlives this function.
        key.onBack.addListener([self] {
            if (self) self->setActive(false);
        });
        // Objects start out active, so a panel meant to be hidden is switched off only here, after
        // its key has been added.
        p.setActive(shown);
        return p;
    }
    bool back() { return engine::Engine::current().app().requestBack(); }
};

// Settings and then Popup are shown after Menu, so the presses must close Popup, Settings and Menu
// in turn. The fourth finds no panel left and returns false.
TEST_F(BackKeyPanelTest, ThePanelShownLastClosesFirst) {
    GameObject& menu = panel("Menu", true);
    GameObject& settings = panel("Settings", false);
    GameObject& popup = panel("Popup", false);
    frames(1);
    settings.setActive(true);
    popup.setActive(true);

    EXPECT_TRUE(back());
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_TRUE(settings.activeSelf());
    EXPECT_TRUE(back());
    EXPECT_FALSE(settings.activeSelf());
    EXPECT_TRUE(back());
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_FALSE(back()) << "nothing shown answers";
}

}  // namespace
