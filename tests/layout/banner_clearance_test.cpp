// Banners never cover the game: in every scene of the build list, with the
// banners up as the ads manager shows them, no control and no text of the
// scene lies under a visible banner, so a tap meant for the game never opens
// an ad. Every object is measured, shown or not yet shown, because the
// banners stay up while a scene's panels and buttons come and go. Pictures
// of each scene land in the temporary folder for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "../platform/core/probe.h"
#include "monetisation/ads_manager.h"
#include "monetisation/inter_ad_calling.h"
#include "platform/core/events.h"
#include "platform/core/scene.h"
#include "platform/data/scene_loader.h"
#include "platform/render/headless_surface.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;
using engine::ScreenRect;

struct Banner {
    std::string name;
    ScreenRect rect;
};

// The whole game as it starts: the consent scene with its survivors (the ads
// manager among them), the real build list, the ad stand-ins filling every
// request, the consent message answering for itself.
struct BannerClearanceTest : test::EngineFixture, ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("atelier-layout-" + std::to_string(::getpid()));
    std::filesystem::path shots = std::filesystem::temp_directory_path() / "atelier-layout-shots";
    std::unique_ptr<engine::Services> services = std::make_unique<engine::Services>(engine);

    BannerClearanceTest() {
        std::string error;
        auto list = engine::SceneLoader::readBuildList(
            std::string(ATELIER_ASSET_DIR) + "/scenes/build.json", &error);
        EXPECT_FALSE(list.empty()) << error;
        engine.scenes().setBuildList(std::move(list));
        engine.scenes().setLoader(engine::SceneLoader::managerLoader());
    }
    ~BannerClearanceTest() override {
        services.reset();
        std::filesystem::remove_all(dir);
    }

    void startGame(const std::string& consent = "not-required", bool playerAnswers = false) {
        engine::ServicesSettings s;
        s.ads = "fill";
        s.consent = consent;
        s.interactive = playerAnswers;
        s.dataDir = dir;
        std::string error;
        ASSERT_TRUE(services->configure(s, error)) << error;
        ASSERT_TRUE(engine.scenes().openNow(0));
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    template <class Done>
    bool runUntil(Done done, double limit = 30.0) {
        for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) frames(1);
        return done();
    }

    // The banners the player sees now, as the ad stand-in draws them.
    std::vector<Banner> visibleBanners() {
        std::vector<Banner> out;
        GameObject* root = engine.scenes().persistentScene().find("AdsSdk");
        if (!root) return out;
        for (engine::Transform* t : root->transform().children()) {
            GameObject& banner = t->gameObject();
            if (banner.activeInHierarchy() && banner.name().rfind("Banner", 0) == 0)
                out.push_back({banner.name(), ScreenRect::of(*t)});
        }
        return out;
    }

    // What the player taps or reads: buttons, sliders, draggable tools and
    // text. A veil over the whole screen (a panel's dim, an overlay that takes
    // every touch) cannot keep clear of anything and is left out.
    static bool mustStayClear(GameObject& o) {
        const ScreenRect r = ScreenRect::of(o.transform());
        if (r.min.x <= 0 && r.min.y <= 0 && r.max.x >= engine::Screen::width() &&
            r.max.y >= engine::Screen::height())
            return false;
        for (auto& c : o.components()) {
            if (dynamic_cast<engine::IPointerDownHandler*>(c.get()) ||
                dynamic_cast<engine::IPointerClickHandler*>(c.get()) ||
                dynamic_cast<engine::IBeginDragHandler*>(c.get()))
                return true;
            if (auto* text = dynamic_cast<engine::Text*>(c.get()); text && !text->text.empty())
                return true;
        }
        return false;
    }

    // Every object of `scene` that must stay clear and lies under a banner, named
    // with its rect in canvas pixels from the top-left corner.
    std::vector<std::string> objectsUnder(const engine::Scene& scene,
                                          const std::vector<Banner>& banners) {
        const float toCanvas = engine::Canvas::kReferenceHeight / engine::Screen::height();
        const float top = static_cast<float>(engine::Screen::height());
        std::vector<std::string> out;
        scene.forEachObject([&](GameObject& o) {
            if (!mustStayClear(o)) return;
            const ScreenRect r = ScreenRect::of(o.transform());
            for (const Banner& b : banners) {
                const ScreenRect overlap = r.intersect(b.rect);
                // A hairline touch is not a cover.
                if (overlap.max.x - overlap.min.x < 1 || overlap.max.y - overlap.min.y < 1)
                    continue;
                std::ostringstream line;
                line << o.path() << " [" << r.min.x * toCanvas << ", " << (top - r.max.y) * toCanvas
                     << " .. " << r.max.x * toCanvas << ", " << (top - r.min.y) * toCanvas
                     << "] under " << b.name;
                out.push_back(line.str());
            }
        });
        return out;
    }

    void shoot(const std::string& name) {
        engine::HeadlessSurface surface{{engine::Screen::width(), engine::Screen::height()}};
        if (!surface.ready()) return;
        surface.draw(engine.scenes());
        std::filesystem::create_directories(shots);
        surface.readPixels().savePng(shots / (name + ".png"), nullptr);
    }

    // The scene's pop-up panels one at a time, for a person to look at.
    void shootPanels(const std::string& sceneName) {
        for (const char* path :
             {"Canvas/NoCash", "Canvas/QuitPanel", "Canvas/SettingsPanel", "Canvas/CompletionPanel",
              "Canvas/Chats/Chat0/Win", "Canvas/Chats/Chat0/Loss"}) {
            GameObject* panel = engine.scenes().activeScene().find(path);
            if (!panel || panel->activeSelf()) continue;
            panel->setActive(true);
            frames(30);
            std::string name = path;
            std::replace(name.begin(), name.end(), '/', '-');
            shoot(sceneName + name);
            panel->setActive(false);
        }
    }

    game::AdsManager& ads() { return *game::AdsManager::Instance(); }
};

// Opens each scene as the game does and measures it once its own start-up
// (the loading screen's medium rectangle, the level's first phase) has run.
TEST_F(BannerClearanceTest, NoControlOrTextOfAnySceneLiesUnderAVisibleBanner) {
    startGame();
    seconds(5);  // consent answered, splash passed, every banner loaded
    ASSERT_TRUE(ads().IsBanner_1Ready() && ads().IsBanner_2Ready());
    for (const auto& entry : engine.scenes().buildList()) {
        if (entry.name == "Consent") continue;
        engine.scenes().loadScene(entry.name);
        seconds(0.6);
        ASSERT_EQ(engine.scenes().activeSceneName(), entry.name);
        const auto banners = visibleBanners();
        EXPECT_FALSE(banners.empty()) << entry.name << ": no banner up to measure against";
        for (const std::string& under : objectsUnder(engine.scenes().activeScene(), banners))
            ADD_FAILURE() << entry.name << ": " << under;
        shoot(entry.name);
        shootPanels(entry.name);
        // The loading screen takes its medium rectangle down as it leaves.
        if (entry.name == "Loading") {
            ASSERT_TRUE(runUntil([&] { return engine.scenes().activeSceneName() != "Loading"; }));
        }
    }
}

// The paced interstitial's overlay shows the medium rectangle in the lower
// left while it pretends to load: its bar and caption stay clear of it.
TEST_F(BannerClearanceTest, InterstitialOverlayKeepsItsBarClearOfTheMediumRectangle) {
    startGame();
    seconds(5);
    ASSERT_TRUE(ads().IsBanner_MReady());
    ads().Show_Ad_Inter(nullptr, true);
    seconds(2.5);  // the ad shown, the overlay's fake loading up behind it
    services->ads().closeFullScreen();
    seconds(0.5);
    const auto banners = visibleBanners();
    ASSERT_FALSE(banners.empty());
    for (const std::string& under : objectsUnder(engine.scenes().persistentScene(), banners))
        if (under.find("AdsSdk") == std::string::npos &&
            under.find("ConsentSdk") == std::string::npos)
            ADD_FAILURE() << under;
    shoot("InterstitialOverlay");
}

// While the consent message waits for the player, no ad is on screen: the
// first thing a new player reads is the question, not an advert.
TEST_F(BannerClearanceTest, NoBannerIsShownWhileTheConsentMessageIsUp) {
    startGame("required", /*playerAnswers=*/true);
    seconds(6);
    ASSERT_TRUE(services->consent().formShowing());
    for (const Banner& b : visibleBanners()) ADD_FAILURE() << b.name << " over the consent form";
    shoot("ConsentForm");
    services->consent().answerForm(true);
    seconds(3);
    EXPECT_FALSE(visibleBanners().empty()) << "the banners come up once the player answered";
}

}  // namespace
