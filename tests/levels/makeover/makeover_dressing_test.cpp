// The makeover's dressing panels and the closing copies of the customer.
#include <functional>
#include <memory>
#include <string>

#include "makeover_fixture.h"
#include "platform/ui/scroll_rect.h"

namespace {

using test::MakeoverFixture;
using Panel = game::CompleteMakeOverManager::Panel;

// Builds a sprite in memory with a chosen name and native size, so no image file is needed and a
// test can predict the size a picture takes from it.
engine::Sprite sprite(const std::string& name, glm::vec2 size) {
    auto data = std::make_shared<engine::SpriteData>();
    data->name = name;
    data->nativeSize = size;
    return data;
}

// Fills the manager with five panels of four choices each. Hair and shirts are lists of objects to
// switch on and off, whereas lips, blush and eye shade are single pictures that swap sprites.
struct DressingTest : MakeoverFixture {
    DressingTest() {
        auto& m = *level;
        m.img_Hair = &picture("Turban", {500, 600});
        m.img_Shirt = &picture("Robe", {500, 600});
        m.img_lips = &picture("Lips", {260, 130});
        m.img_Blush = &picture("Blush", {560, 110});
        m.img_EyeShade = &picture("EyeShade", {440, 130});
        // Blush and eye shade start hidden, so the selection test can see the choice bring them
        // up.
        m.img_Blush->gameObject().setActive(false);
        m.img_EyeShade->gameObject().setActive(false);
        for (int i = 0; i < 4; ++i) {
            m.Sp_Hair.push_back(&hint("Hair" + std::to_string(i)));
            m.Sp_Shirt.push_back(&hint("Shirt" + std::to_string(i)));
            // Sizes grow with the index and differ per list: index 3 gives lips 130x65, blush
            // 260x130 and eye shade 390x195. None equals its picture's starting size, so a resize
            // is always visible.
            const glm::vec2 size{100.0f + 10.0f * i, 50.0f + 5.0f * i};
            m.Sp_lips.push_back(sprite("lips" + std::to_string(i), size));
            m.Sp_Blush.push_back(sprite("blush" + std::to_string(i), size * 2.0f));
            m.Sp_EyeShade.push_back(sprite("shade" + std::to_string(i), size * 3.0f));
        }
        // Hair is the one panel open at the start, because the sequence of next calls begins
        // there.
        panel("Hair", m.nxt_hair, m.Ob_Hair_Tick, m.SC_Hair, m.Hair_Indica, true);
        panel("Shirt", m.nxt_Shirt, m.Ob_Shirt_Tick, m.SC_Shirt, m.Shirt_Indica, false);
        panel("Lips", m.nxt_lipstick, m.Ob_Lipstick_Tick, m.SC_Lips, m.Lips_Indica, false);
        panel("Blush", m.nxt_Blush, m.Ob_Blush_Tick, m.SC_Blush, m.Blush_Indica, false);
        panel("EyeShade", m.nxt_EyeShade, m.Ob_EyeShade_Tick, m.SC_EyeShade, m.EyeShade_Indica,
              false);
        frames(1);
    }

    engine::Image& picture(const std::string& name, glm::vec2 size) {
        return rect(name, size).addComponent<engine::Image>();
    }

    // Takes the manager's fields by reference and fills them in place, so one routine can wire all
    // five panels despite their separate fields.
    void panel(const std::string& name, engine::Ref<GameObject>& next,
               std::vector<engine::Ref<GameObject>>& ticks, engine::Ref<engine::ScrollRect>& sc,
               engine::Ref<GameObject>& indica, bool open) {
        next = &hint("nxt_" + name);
        for (int i = 0; i < 4; ++i) ticks.push_back(&hint(name + "Tick" + std::to_string(i)));
        GameObject& go = rect("SC_" + name, {1000, 300});
        // The two tweens differ in their end scale, 1 for opening and 0 for closing, and the order
        // test reads that scale to tell which one ran.
        designerTween(go, "In", 1.0f);
        designerTween(go, "Out", 0.0f);
        sc = &go.addComponent<engine::ScrollRect>();
        go.setActive(open);
        indica = &hint(name + "_Indica", true);
    }

    // Returns the index of the single active entry, or a negative number if there is not exactly
    // one: none gives -1, two give -3. A leftover choice therefore cannot pass for a valid index.
    static int shown(const std::vector<engine::Ref<GameObject>>& list) {
        int which = -1, count = 0;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->activeSelf()) which = static_cast<int>(i), ++count;
        return count == 1 ? which : -1 - count;
    }

    GameObject& panelObject(Panel p) {
        // Looked up by the numeric value of Panel, so this order has to match the order of the
        // enum.
        engine::ScrollRect* panels[] = {level->SC_Hair.get(), level->SC_Shirt.get(),
                                        level->SC_Lips.get(), level->SC_Blush.get(),
                                        level->SC_EyeShade.get()};
        return panels[static_cast<int>(p)]->gameObject();
    }
};

TEST_F(DressingTest, HairTwoThenZeroLeavesOnlyStyleZeroAndTickZero) {
    // Style 2 goes first so that a style or tick it left on would make two active entries, and
    // shown would return -3 instead of 0.
    level->HairChange(2);
    level->HairChange(0);
    EXPECT_EQ(shown(level->Sp_Hair), 0);
    EXPECT_EQ(shown(level->Ob_Hair_Tick), 0);
    // The turban picture gives way to the chosen style, which is an object of its own.
    EXPECT_FALSE(level->img_Hair->gameObject().activeSelf());
    EXPECT_TRUE(level->nxt_hair->activeSelf());
    EXPECT_FALSE(level->Hair_Indica->activeSelf());
}

TEST_F(DressingTest, PanelsOpenStrictlyInOrder) {
    auto& m = *level;
    const std::pair<std::function<void()>, Panel> steps[] = {
        {[&] { m.Hairnxt(); }, Panel::Shirt},
        {[&] { m.Shirtnxt(); }, Panel::Lips},
        {[&] { m.Lipsnxt(); }, Panel::Blush},
        {[&] { m.Blush_nxt(); }, Panel::EyeShade},
    };
    for (const auto& [next, opens] : steps) {
        SCOPED_TRACE(static_cast<int>(opens));
        // Before each step, the panel about to open and those after it must be inactive. Before
        // Lipsnxt, for example, that means Blush and EyeShade, so a panel opened too early is
        // caught.
        for (int later = static_cast<int>(opens); later <= static_cast<int>(Panel::EyeShade);
             ++later)
            EXPECT_FALSE(panelObject(static_cast<Panel>(later)).activeSelf());
        next();
        // Gives the closing and opening tweens time to reach their end scales.
        seconds(0.5);
        EXPECT_TRUE(panelObject(opens).activeSelf());
        EXPECT_NEAR(panelObject(opens).transform().localScale().x, 1.0f, 1e-3f);
        // Relies on the enum following the dressing order: when Shirt opens, the one before it,
        // Hair, must have shrunk. Its scale is checked and not its active flag.
        const Panel closed = static_cast<Panel>(static_cast<int>(opens) - 1);
        EXPECT_NEAR(panelObject(closed).transform().localScale().x, 0.0f, 1e-3f);
    }
}

TEST_F(DressingTest, EyeShadeKeepsItsSizeWhileLipsAndBlushTakeTheSprites) {
    // Lets the same checks run over three similar methods; resized holds the one difference
    // between them.
    struct Row {
        std::function<void(int)> choose;
        engine::Image* picture;
        const std::vector<engine::Sprite>* sprites;
        bool resized;
    };
    const Row rows[] = {
        {[&](int i) { level->lipSelection(i); }, level->img_lips.get(), &level->Sp_lips, true},
        {[&](int i) { level->BlushOnSelect(i); }, level->img_Blush.get(), &level->Sp_Blush, true},
        {[&](int i) { level->EyeShadeSelection(i); }, level->img_EyeShade.get(),
         &level->Sp_EyeShade, false},
    };
    for (const Row& row : rows) {
        for (int i : {1, 3}) {
            SCOPED_TRACE(row.picture->gameObject().name() + " " + std::to_string(i));
            // Read before the choice, since the eye shade is expected to keep it: it stays 440x130
            // even though sprite 3 measures 390x195. Lips, by contrast, go to 110x55 for index 1
            // and 130x65 for index 3.
            const glm::vec2 before = row.picture->transform().sizeDelta();
            row.choose(i);
            EXPECT_TRUE(row.picture->gameObject().activeSelf());
            EXPECT_EQ(row.picture->sprite, (*row.sprites)[i]);
            const glm::vec2 expected = row.resized ? (*row.sprites)[i]->nativeSize : before;
            EXPECT_EQ(row.picture->transform().sizeDelta(), expected);
        }
    }
}

TEST_F(DressingTest, InsCharaterTwiceMakesTwoMoreCopies) {
    GameObject& look = rect("Look", {500, 600}, {0, 200});
    look.addComponent<engine::Image>();
    level->Ob_Character = &look;
    GameObject& filter = rect("T_Filter", {1, 1}, {-200, 0});
    GameObject& filterPlace = rect("T_Character", {1, 1}, {-200, -50});
    GameObject& done = rect("T2_Com_Charater", {1, 1}, {200, 0});
    GameObject& donePlace = rect("T_Com_Charater", {1, 1}, {200, 100});
    level->T_Filter = &filter.transform();
    level->T_Character = &filterPlace.transform();
    level->T2_Com_Charater = &done.transform();
    level->T_Com_Charater = &donePlace.transform();

    // Counting after each call shows that one call adds exactly one copy to each view and that the
    // earlier copies stay.
    for (int calls = 1; calls <= 2; ++calls) {
        level->InsCharater();
        frames(2);
        EXPECT_EQ(filter.transform().childCount(), calls);
        EXPECT_EQ(done.transform().childCount(), calls);
    }
    // The second call's copy is examined in the filter view and the first call's in the completion
    // view. The copy has to land on the separate place object at (-200, -50), not on its parent at
    // (-200, 0).
    engine::Transform& copy = *filter.transform().child(1);
    EXPECT_NEAR(copy.localScale().x, 0.47f, 1e-4f);
    EXPECT_NEAR(glm::distance(copy.position(), filterPlace.transform().position()), 0.0f, 1e-3f);
    EXPECT_NEAR(done.transform().child(0)->localScale().x, 0.53f, 1e-4f);
    EXPECT_TRUE(look.activeSelf());  // the customer herself stays as she is
}

}  // namespace
