// The scene-state dump that input scripts write: each component is named by
// its class, whatever fields it carries.
#include "app/state_dump.h"

#include "../platform/ui/ui_fixture.h"
#include "platform/ui/image.h"

namespace {

struct StateDumpTest : test::UiFixture {
    // Dumps the scene afresh on each call and picks the object by its full path. A path that is
    // missing fails the test and gives an empty array, so a caller that asserts the size stops
    // before it indexes.
    nlohmann::json componentsOf(const std::string& path) {
        const nlohmann::json state = app::dumpSceneState();
        for (auto& o : state["objects"])
            if (o["path"] == path) return o["components"];
        ADD_FAILURE() << "no object " << path << " in the dump";
        return nlohmann::json::array();
    }
};

TEST_F(StateDumpTest, AnImageIsNamedByItsClassAndKeepsItsOwnTypeBesideIt) {
    auto& bar = rect("Bar", {400, 40}).addComponent<engine::Image>();
    bar.type = engine::Image::Type::Filled;
    bar.fillAmount = 0.25f;
    bar.setEnabled(false);
    const auto components = componentsOf("Canvas/Bar");
    ASSERT_EQ(components.size(), 1u);
    const auto& image = components[0];
    EXPECT_EQ(image["type"], "Image");
    EXPECT_EQ(image["enabled"], false);
    // The class name takes the "type" key, so the image's own Type enum comes out as an integer
    // under "typeField", with the same number again under "imageType".
    EXPECT_EQ(image["typeField"], static_cast<int>(engine::Image::Type::Filled));
    EXPECT_EQ(image["imageType"], image["typeField"]);
    EXPECT_FLOAT_EQ(image["fillAmount"].get<float>(), 0.25f);
}

}  // namespace
