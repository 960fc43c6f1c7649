/*
 * Checks how an AnimationPlayer turns the keys of its clips into changes on objects over time.
 * Small helpers build keys, tracks and clips, a test hands the clips to the player, starts one by
 * name, advances the game with frames() and reads the animated values. A frame lasts an eighth of
 * a second, so four frames are 0.5 s, and many expected values follow from that. Later tests cover
 * pausing, broken tracks, copies of an animated object and clips written as scene data.
 */
#include "platform/fx/animation_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>

#include "fx_fixture.h"
#include "platform/data/reflection.h"
#include "platform/data/scene_loader.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationKey;
using engine::AnimationPlayer;
using engine::AnimationTrack;
using engine::GameObject;
using engine::Image;

namespace {

// `size` tells how many numbers of `value` count: 3 for xyz, 2 for xy and 1 for a single number.
// The rest is padding, which is how a position key can leave z alone.
AnimationKey key(float time, glm::vec3 value, int size) {
    AnimationKey k;
    k.time = time;
    k.value = {value, size};
    return k;
}
// A single number travels in x, with the other two as padding.
AnimationKey key(float time, float value) {
    return key(time, glm::vec3(value, 0, 0), 1);
}
AnimationKey spriteKey(float time, engine::Sprite sprite) {
    AnimationKey k;
    k.time = time;
    k.sprite = std::move(sprite);
    return k;
}
// An empty path means the object that holds the player; otherwise it is a path to a child,
// starting below that object.
AnimationTrack track(AnimatedProperty property, std::vector<AnimationKey> keys,
                     std::string path = "") {
    return {std::move(path), property, std::move(keys)};
}
AnimationClip clip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks) {
    return {std::move(name), length, loop, std::move(tracks)};
}
// Rises from 0 to 1 within one second, so the fill amount equals the clip's time in seconds and
// can be used to read that time.
AnimationTrack fillRamp(std::string path = "") {
    return track(AnimatedProperty::Fill, {key(0, 0), key(1, 1)}, std::move(path));
}

// The members are initialised in the order they are written, so the root has to stay above the two
// components added to it. The Image sits on the player's own object, where tracks without a path
// find it.
struct AnimationPlayerTest : fxtest::FxFixture {
    GameObject& root = object("Root");
    Image& image = root.addComponent<Image>();
    AnimationPlayer& player = root.addComponent<AnimationPlayer>();

    // Replaces the whole list. Play looks a clip up by name, so the clips have to be given first.
    void give(std::vector<AnimationClip> clips) { player.clips = std::move(clips); }
};

TEST_F(AnimationPlayerTest, FillRampIsHalfwayAtHalfASecondAndHoldsItsLastKey) {
    give({clip("Fill", 1, false, {fillRamp()})});
    player.Play("Fill");
    EXPECT_FLOAT_EQ(image.fillAmount, 0.0f);  // the first frame is posed at once
    frames(4);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
    EXPECT_TRUE(player.isPlaying());
    // Ten frames in all make 1.25 s, past the end of the one-second clip. It stops and keeps its
    // last value, and currentClip still names it.
    frames(6);
    EXPECT_FLOAT_EQ(image.fillAmount, 1.0f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentClip(), "Fill");
}

TEST_F(AnimationPlayerTest, LoopingClipWrapsAround) {
    give({clip("Pulse", 1, true, {fillRamp()})});
    player.Play("Pulse");
    frames(10);  // 1.25 s
    // 1.25 s in a clip of 1 s wraps to 0.25 s; starting again from 0 would lose the extra quarter.
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(AnimationPlayerTest, EveryFloatPropertyInterpolatesOnItsTarget) {
    // `read` packs whatever the property changes into a vec3, filling up with zeros, so one
    // comparison serves each case.
    struct Case {
        const char* name;
        AnimatedProperty property;
        std::vector<AnimationKey> keys;
        bool withGroup;
        std::function<glm::vec3(GameObject&)> read;
        glm::vec3 expected;
    };
    auto position = [](GameObject& o) { return o.transform().localPosition(); };
    // Every case runs for one second and is read at 0.5 s, so the expected values are the
    // midpoints: 100 gives 50, and a scale from 1 to 3 gives 2. A single number for scale acts on
    // all three axes, while one for rotation turns about z only.
    const Case cases[] = {
        {"position xyz",
         AnimatedProperty::Position,
         {key(0, {0, 0, 0}, 3), key(1, {100, -50, 10}, 3)},
         false,
         position,
         {50, -25, 5}},
        {"position xy keeps z",
         AnimatedProperty::Position,
         {key(0, {0, 0, 0}, 2), key(1, {10, 20, 0}, 2)},
         false,
         position,
         {5, 10, 7}},
        {"anchored",
         AnimatedProperty::Anchored,
         {key(0, {0, 0, 0}, 2), key(1, {200, 100, 0}, 2)},
         false,
         [](GameObject& o) { return glm::vec3(o.transform().anchoredPosition(), 0); },
         {100, 50, 0}},
        {"rotation z",
         AnimatedProperty::Rotation,
         {key(0, 0), key(1, 90)},
         false,
         [](GameObject& o) { return o.transform().localEulerAngles(); },
         {0, 0, 45}},
        {"rotation xyz",
         AnimatedProperty::Rotation,
         {key(0, {0, 0, 0}, 3), key(1, {20, 0, 60}, 3)},
         false,
         [](GameObject& o) { return o.transform().localEulerAngles(); },
         {10, 0, 30}},
        {"uniform scale",
         AnimatedProperty::Scale,
         {key(0, 1), key(1, 3)},
         false,
         [](GameObject& o) { return o.transform().localScale(); },
         {2, 2, 2}},
        {"scale xyz",
         AnimatedProperty::Scale,
         {key(0, {1, 1, 1}, 3), key(1, {3, 5, 1}, 3)},
         false,
         [](GameObject& o) { return o.transform().localScale(); },
         {2, 3, 1}},
        {"graphic alpha",
         AnimatedProperty::Alpha,
         {key(0, 1), key(1, 0)},
         false,
         [](GameObject& o) { return glm::vec3(o.getComponent<Image>()->color.a, 0, 0); },
         {0.5f, 0, 0}},
        {"canvas group alpha, graphic untouched",
         AnimatedProperty::Alpha,
         {key(0, 1), key(1, 0)},
         true,
         [](GameObject& o) {
             // Returns both alphas: the group has to be halfway at 0.5 while the image stays at 1,
             // so the fade is not applied twice.
             return glm::vec3(o.getComponent<engine::CanvasGroup>()->alpha,
                              o.getComponent<Image>()->color.a, 0);
         },
         {0.5f, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& target = object(c.name);
        // The z of 7 appears in none of the keys. It has to survive a track with two numbers, as
        // in {5, 10, 7}, and be overwritten by one with three.
        target.transform().setLocalPosition({0, 0, 7});
        target.addComponent<Image>();
        if (c.withGroup) target.addComponent<engine::CanvasGroup>();
        auto& p = target.addComponent<AnimationPlayer>();
        p.clips = {clip("A", 1, false, {track(c.property, c.keys)})};
        p.Play("A");
        // Objects from earlier cases stay in the scene and go on playing, but each case reads only
        // its own target.
        frames(4);
        const glm::vec3 got = c.read(target);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(got, c.expected, 1e-3f)))
            << got.x << ", " << got.y << ", " << got.z;
    }
}

TEST_F(AnimationPlayerTest, SpriteKeysStepWithoutBlending) {
    auto a = sprite("a.svg"), b = sprite("b.svg"), c = sprite("c.svg");
    // Written out of order on purpose: designers add keys wherever they like.
    give({clip("Blink", 1, false,
               {track(AnimatedProperty::Sprite,
                      {spriteKey(0.75f, c), spriteKey(0, a), spriteKey(0.5f, b)})})});
    player.Play("Blink");
    const struct {
        int frames;
        engine::Sprite expected;
    } steps[] = {{0, a}, {3, a}, {1, b}, {1, b}, {1, c}, {4, c}};
    // The counts add up over the steps, which gives 0, 0.375, 0.5, 0.625, 0.75 and 1.25 s. A
    // sprite changes exactly at the time of its key, so b is already shown at 0.5 s, and c stays
    // after the end.
    for (auto& s : steps) {
        frames(s.frames);
        EXPECT_EQ(image.sprite, s.expected) << "at " << player.time() << " s";
    }
}

TEST_F(AnimationPlayerTest, SpeedZeroFreezesAndSpeedTwoDoubles) {
    give({clip("Fill", 1, false, {fillRamp()})});
    // Set before Play on purpose: starting a clip must not put the speed back to 1.
    player.setSpeed(2);
    player.Play("Fill");
    frames(2);  // 0.25 s of game time at double speed
    EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
    player.setSpeed(0);
    frames(8);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
    // At speed 0 the clip stands still but still counts as playing.
    EXPECT_TRUE(player.isPlaying());
    player.setSpeed(1);
    frames(2);
    // Goes on from where it froze: 0.5 plus two frames at normal speed is 0.75.
    EXPECT_FLOAT_EQ(image.fillAmount, 0.75f);
}

TEST_F(AnimationPlayerTest, ChildPathTrackAnimatesTheChildOnly) {
    GameObject& hand = object("Hand", &root);
    GameObject& finger = object("Finger", &hand);
    Image& fingerImage = finger.addComponent<Image>();
    // The paths leave out "Root", since they start from the player's object.
    give({clip("Point", 1, false,
               {fillRamp("Hand/Finger"),
                track(AnimatedProperty::Rotation, {key(0, 0), key(1, 40)}, "Hand")})});
    player.Play("Point");
    frames(4);
    EXPECT_FLOAT_EQ(fingerImage.fillAmount, 0.5f);
    EXPECT_NEAR(hand.transform().localEulerAngles().z, 20.0f, 1e-3f);
    // The root has an Image of its own, so a track that fell back to the player's object would
    // show up here.
    EXPECT_FLOAT_EQ(image.fillAmount, 1.0f);
    EXPECT_NEAR(root.transform().localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(AnimationPlayerTest, BrokenTracksAreReportedOnceAndTheRestPlays) {
    // One good track and two broken ones: the first has no such child, the second finds its child
    // but no Image on it. The clip loops, so the broken tracks keep coming up.
    give({clip("Mixed", 1, true,
               {fillRamp(), track(AnimatedProperty::Position, {key(0, 1)}, "Nobody"),
                fillRamp("Plain")})});
    object("Plain", &root);  // no Image to fill
    player.Play("Mixed");
    // Starting the clip again must not repeat the report.
    player.Play("Mixed");
    frames(4);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
    EXPECT_TRUE(engine.log().contains("track 'Nobody': no such child object"));
    EXPECT_TRUE(engine.log().contains("track 'Plain': the object has no Image"));
    const auto lines = engine.log().lines();
    // Counts the lines naming the missing child, because contains() cannot tell one report from
    // several.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](auto& l) { return l.find("Nobody") != std::string::npos; }),
              1);
}

TEST_F(AnimationPlayerTest, UnknownClipIsReportedAndTheCurrentClipGoesOn) {
    give({clip("Fill", 1, false, {fillRamp()})});
    player.Play("Fill");
    frames(2);
    // A mere prefix of "Fill" must not match it.
    player.Play("Fil");
    EXPECT_TRUE(engine.log().contains("AnimationPlayer on 'Root': no clip named 'Fil'"));
    frames(2);
    EXPECT_EQ(player.currentClip(), "Fill");
    // Four frames in all give 0.5, so the failed call neither stopped nor restarted the clip.
    EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
}

TEST_F(AnimationPlayerTest, DisablingThePlayerPausesAndEnablingResumes) {
    give({clip("Fill", 1, false, {fillRamp()})});
    player.Play("Fill");
    frames(2);
    player.setEnabled(false);
    // These four frames do not count: the clip stays at 0.25 and afterwards goes on from there
    // instead of jumping to 0.75.
    frames(4);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
    player.setEnabled(true);
    frames(2);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
}

TEST_F(AnimationPlayerTest, ReactivatedObjectStartsItsDefaultClipOver) {
    // The default clip is second in the list, so it has to be found by its name and not by its
    // position.
    give({clip("Other", 1, false, {}), clip("Intro", 1, false, {fillRamp()})});
    player.defaultClip = "Intro";
    // Play is never called in this test; switching the object off and on is what starts the
    // default clip.
    root.setActive(false);
    root.setActive(true);
    frames(6);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.75f);
    root.setActive(false);
    root.setActive(true);
    // No frame has passed since the object came back, so the first pose is applied on activation
    // itself. Otherwise the old 0.75 would still show.
    EXPECT_FLOAT_EQ(image.fillAmount, 0.0f);
    EXPECT_EQ(player.currentClip(), "Intro");
}

TEST_F(AnimationPlayerTest, CopyAnimatesItsOwnChild) {
    GameObject& bar = object("Bar", &root);
    give({clip("Rise", 1, true,
               {track(AnimatedProperty::Position, {key(0, {0, 0, 0}, 2), key(1, {0, 100, 0}, 2)},
                      "Bar")})});
    player.Play("Rise");
    frames(2);
    // Copied while the clip is already at 0.25 s, so a copy that kept the time or the target of
    // the original would give wrong heights below.
    GameObject& copy = GameObject::instantiate(root);
    frames(3);
    // The original has run 2 + 3 = 5 frames, or 0.625 s, which makes 62.5 of 100. The copy has run
    // 3, or 0.375 s, which makes 37.5.
    EXPECT_FLOAT_EQ(bar.transform().localPosition().y, 62.5f);
    // The copy plays from its own start, on its own child.
    EXPECT_FLOAT_EQ(copy.transform().find("Bar")->localPosition().y, 37.5f);
}

TEST_F(AnimationPlayerTest, ClipsAreWrittenInSceneData) {
    const auto data = nlohmann::json::parse(R"({"objects": [{"name": "Hint", "components": [
        {"type": "AnimationPlayer", "defaultClip": "Bob", "speed": 2, "clips": [
            {"name": "Bob", "length": 2, "loop": true, "tracks": [
                {"path": "Arrow", "property": "position",
                 "keys": [{"time": 0, "value": [0, 0]}, {"time": 2, "value": [0, 80]}]},
                {"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 2, "value": 2}]}]}]}],
        "children": [{"name": "Arrow"}]},
        {"name": "Bad", "components": [{"type": "AnimationPlayer", "clips": [
            {"name": "X", "tracks": [{"property": "colour"}]}]}]}]})");
    // The scene is filled inside the callback. A failed ASSERT_EQ there leaves only the lambda,
    // and the test body still goes on.
    engine.scenes().openBuilt("Fixture", [&](engine::Scene& s) {
        const auto result = engine::SceneLoader::loadJson(s, data, "fixture.json");
        // The single error belongs to 'Bad', whose track names an unknown property. The field in
        // the message spells out the nesting from clips to tracks to property, and the other
        // object must load in spite of it.
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(result.errors[0].find("fixture.json: object 'Bad', field "
                                        "'AnimationPlayer.clips.tracks.property'"),
                  std::string::npos)
            << result.errors[0];
    });
    frames(4);  // 0.5 s at speed 2
    GameObject* hint = scene().find("Hint");
    ASSERT_NE(hint, nullptr);
    // The default clip started without a call to Play and has reached 1 s of its 2 s, so the arrow
    // is at 40 of 80 and the scale halfway from 1 to 2.
    EXPECT_NEAR(hint->transform().find("Arrow")->localPosition().y, 40.0f, 1e-3f);
    EXPECT_NEAR(hint->transform().localScale().x, 1.5f, 1e-3f);
}

}  // namespace
