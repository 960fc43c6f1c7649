/*
 * Drives game objects through a live engine and compares the exact order of their life-cycle
 * events. Probes append to one static journal, which the fixture clears when it is built and many
 * tests clear again after their set-up, so that an assertion sees just the step in question. Some
 * effects are checked right after the call that causes them and others after frames() has run, and
 * that difference is much of what is pinned down here. Later tests bring behaviours of their own
 * for singletons, scene changes and edits made in the middle of an update pass.
 */
#include <gtest/gtest.h>

#include "platform/core/singleton.h"
#include "probe.h"

using engine::GameObject;
using test::Probe;

namespace {

struct LifeCycleTest : ::testing::Test, test::EngineFixture {
    Probe& probe(GameObject& go, const std::string& label, bool enabled = true) {
        auto p = std::make_unique<Probe>();
        // Label and enabled flag go in before attach, because attaching to an active object runs
        // Awake at once, and OnEnable too if the probe is enabled. Set later, the label would be
        // missing from those first entries.
        p->label = label;
        p->setEnabled(enabled);
        return static_cast<Probe&>(go.attach(std::move(p)));
    }
    // Returns a copy, so clearing has to go through Probe::journal() itself.
    std::vector<std::string> journal() { return Probe::journal(); }
};

TEST_F(LifeCycleTest, AwakeAndOnEnableAtOnceStartBeforeFirstUpdate) {
    GameObject& go = GameObject::create(scene(), "A");
    Probe& p = probe(go, "a");
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    EXPECT_EQ(p.updates, 0);
    frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start"}));
    // The frame that runs Start also runs the first Update, so one frame gives 1 and two more give
    // 3.
    EXPECT_EQ(p.updates, 1);
    frames(2);
    EXPECT_EQ(p.updates, 3);
}

TEST_F(LifeCycleTest, ActivationCascadesInHierarchyOrderAndStartRunsOnce) {
    GameObject& root = GameObject::create(scene(), "Root");
    GameObject& child = GameObject::create(scene(), "Child", &root.transform());
    GameObject& hidden = GameObject::create(scene(), "Hidden", &root.transform());
    // Switched off before its probe is attached, so that probe gets no Awake yet. It stays out of
    // both cascades below, because the root's state does not override the child's own flag.
    hidden.setActive(false);
    probe(root, "root");
    probe(child, "child");
    probe(hidden, "hidden");
    frames(1);
    Probe::journal().clear();

    root.setActive(false);
    EXPECT_EQ(journal(), (std::vector<std::string>{"root:OnDisable", "child:OnDisable"}));
    Probe::journal().clear();
    root.setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"root:OnEnable", "child:OnEnable"}));
    Probe::journal().clear();
    hidden.setActive(true);
    // This frame would also bring out a second Start of root or child if switching them off and on
    // had caused one. The list holds just the hidden probe's events.
    frames(1);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"hidden:Awake", "hidden:OnEnable", "hidden:Start"}));
}

TEST_F(LifeCycleTest, DisabledBehaviourAwakesButWaitsForEnableToStart) {
    GameObject& go = GameObject::create(scene(), "A");
    Probe& p = probe(go, "a", false);
    frames(2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:Awake"}));
    EXPECT_EQ(p.updates, 0);
    // Start is still owed after two frames without it: enabling gives OnEnable at once, and the
    // next frame runs Start.
    p.setEnabled(true);
    frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start"}));
}

TEST_F(LifeCycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& go = GameObject::create(scene(), "A");
    GameObject& child = GameObject::create(scene(), "B", &go.transform());
    probe(go, "a");
    probe(child, "b");
    frames(1);
    // A Ref reads as empty once its object is gone, so it can be asked after the destruction, when
    // go and child no longer refer to live objects.
    engine::Ref<GameObject> ref(&go), childRef(&child);
    Probe::journal().clear();
    GameObject::destroy(&go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // Disabling runs from the parent down, destruction from the child up, so b gets OnDestroy
    // while its parent's probe has not had its own yet.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:OnDisable", "b:OnDisable", "b:OnDestroy",
                                                   "a:OnDestroy"}));
    EXPECT_EQ(scene().find("A"), nullptr);
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldPose) {
    GameObject& a = GameObject::create(scene(), "A");
    GameObject& b = GameObject::create(scene(), "B");
    a.transform().setLocalPosition({10, 0, 0});
    a.transform().setLocalScale(glm::vec3(2.0f));
    a.transform().setLocalEulerAngles({0, 0, 90});
    b.transform().setPosition({3, 4, 0});
    b.transform().setParent(&a.transform());
    const glm::vec3 world = b.transform().position();
    EXPECT_NEAR(world.x, 3, 1e-4);
    EXPECT_NEAR(world.y, 4, 1e-4);
    // b has scale 1 in the world, so under a parent scaled by 2 its local scale has to become 1 /
    // 2 = 0.5.
    EXPECT_NEAR(b.transform().localScale().x, 0.5f, 1e-4);
    // (3, 4) − (10, 0) = (−7, 4), turned back by 90° to (4, 7), halved: (2, 3.5).
    EXPECT_NEAR(b.transform().localPosition().x, 2.0f, 1e-4);
    EXPECT_NEAR(b.transform().localPosition().y, 3.5f, 1e-4);
}

TEST_F(LifeCycleTest, DeactivatingTheNewParentDisablesTheMovedChild) {
    GameObject& off = GameObject::create(scene(), "Off");
    off.setActive(false);
    GameObject& go = GameObject::create(scene(), "A");
    probe(go, "a");
    Probe::journal().clear();
    // Nobody calls setActive on the moved object; landing under an inactive parent is enough, and
    // OnDisable comes during setParent, without a frame.
    go.transform().setParent(&off.transform());
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:OnDisable"}));
}

TEST_F(LifeCycleTest, CopyRemapsReferencesInsideTheSubtreeOnly) {
    GameObject& outside = GameObject::create(scene(), "Outside");
    GameObject& root = GameObject::create(scene(), "Template");
    GameObject& part = GameObject::create(scene(), "Part", &root.transform());
    Probe& p = probe(root, "tpl");
    Probe& partProbe = probe(part, "part");
    // The references are mixed on purpose: target, peer and targets[1] point inside the template,
    // targets[0] points outside it. In the copy the inner ones must lead to the copy's own Part
    // and the outer one must still lead to Outside.
    p.target = &part;
    p.peer = &partProbe;
    p.targets = {&outside, &part};
    p.count = 7;

    GameObject& copy = GameObject::instantiate(root);
    Probe* c = copy.getComponent<Probe>();
    ASSERT_NE(c, nullptr);
    GameObject* copiedPart = &copy.transform().child(0)->gameObject();
    EXPECT_EQ(c->target.get(), copiedPart);
    EXPECT_EQ(c->peer.get(), copiedPart->getComponent<Probe>());
    EXPECT_EQ(c->targets[0].get(), &outside);
    EXPECT_EQ(c->targets[1].get(), copiedPart);
    EXPECT_EQ(c->count, 7);
    EXPECT_EQ(p.target.get(), &part);  // the original is untouched
    EXPECT_NE(&copy, &root);
}

TEST_F(LifeCycleTest, CopyAwakensAfterRemapping) {
    GameObject& root = GameObject::create(scene(), "Template");
    root.setActive(false);
    probe(root, "tpl");
    Probe::journal().clear();
    GameObject& copy = GameObject::instantiate(root, nullptr);
    EXPECT_TRUE(journal().empty());  // an inactive template gives an inactive copy
    copy.setActive(true);
    // Activation brings Awake and OnEnable at once. Start is absent because no frame has run
    // since.
    EXPECT_EQ(journal(), (std::vector<std::string>{"tpl:Awake", "tpl:OnEnable"}));
}

struct Keeper : engine::Behaviour {
    // A function-local static, shared by all Keepers and kept from one test to the next, so giving
    // the slot back is left to OnDestroy.
    static engine::SingletonSlot<Keeper>& slot() {
        static engine::SingletonSlot<Keeper> s;
        return s;
    }
    void Awake() override { slot().claim(*this); }
    // A losing copy comes through here as well when it is destroyed, and the winner must still
    // hold the slot afterwards; the test checks this with get().
    void OnDestroy() override { slot().release(*this); }
};

TEST_F(LifeCycleTest, FirstSingletonWinsAndSurvivesSceneChanges) {
    GameObject& first = GameObject::create(scene(), "First");
    Keeper& k = first.addComponent<Keeper>();
    GameObject& second = GameObject::create(scene(), "Second");
    second.addComponent<Keeper>();
    // The copy is destroyed at the end of a frame, so this frame has to run before Second can be
    // missing from the scene.
    frames(1);
    EXPECT_EQ(Keeper::slot().get(), &k);
    EXPECT_EQ(scene().find("Second"), nullptr);
    engine.scenes().openBuilt("Next", [](engine::Scene&) {});
    frames(1);
    EXPECT_EQ(Keeper::slot().get(), &k);
    // The test does not call dontDestroyOnLoad, so it is claiming the slot that moved First into
    // the persistent scene.
    EXPECT_NE(engine.scenes().persistentScene().find("First"), nullptr);
}

// A survivor singleton as the game's managers are: claims the slot in Awake
// and does its one-time set-up in Start.
struct Manager : engine::Behaviour {
    static engine::SingletonSlot<Manager>& slot() {
        static engine::SingletonSlot<Manager> s;
        return s;
    }
    // Counts over all Managers, so a Start run by a later copy would show. The number lasts as
    // long as the process, which is why the test sets it to 0 first.
    static int& starts() {
        static int n = 0;
        return n;
    }
    void Awake() override { slot().claim(*this); }
    void Start() override { ++starts(); }
    void OnDestroy() override { slot().release(*this); }
};

TEST_F(LifeCycleTest, LaterSingletonCopiesDestroyThemselvesWithoutStarting) {
    Manager::starts() = 0;
    auto withManager = [](engine::Scene& s) {
        GameObject::create(s, "Managers").addComponent<Manager>();
    };
    engine.scenes().openBuilt("First", withManager);
    Manager* first = Manager::slot().get();
    ASSERT_NE(first, nullptr);
    frames(1);
    engine.scenes().openBuilt("Second", withManager);  // holds a copy of its own
    // Two frames give the copy time to go and would also give it time for a Start; the count
    // staying at 1 shows that it had none.
    frames(2);
    EXPECT_EQ(Manager::slot().get(), first);
    EXPECT_EQ(Manager::starts(), 1);
    EXPECT_EQ(scene().find("Managers"), nullptr);
    EXPECT_NE(engine.scenes().persistentScene().find("Managers"), nullptr);
}

// Runs its action in its first Update only.
struct OneShot : engine::Behaviour {
    std::function<void()> action;
    void Update() override {
        // The exchange empties action before the call, so later updates find nothing to run. The
        // closure lives in the local fn meanwhile, whatever it does to this object.
        if (auto fn = std::exchange(action, nullptr)) fn();
    }
};

struct UpdateCounter : engine::Behaviour {
    // Points to a counter that belongs to the test, because the behaviour itself is gone when the
    // count is read. It must be set before the first Update, which does not check for null.
    int* updates = nullptr;
    void Update() override { ++*updates; }
};

TEST_F(LifeCycleTest, ChangesMadeDuringUpdateAreSafeForTheRestOfTheFrame) {
    GameObject& first = GameObject::create(scene(), "First");
    GameObject& doomed = GameObject::create(scene(), "Doomed");
    GameObject& removed = GameObject::create(scene(), "Removed");
    Probe& doomedProbe = probe(doomed, "doomed");
    probe(removed, "removed");
    frames(1);
    engine::Ref<Probe> doomedRef(&doomedProbe);
    int doomedUpdates = 0;
    doomed.addComponent<UpdateCounter>().updates = &doomedUpdates;
    // Lets the new counter go through a first frame; the reset after it leaves just the updates of
    // the frame with the changes to be counted.
    engine.frame(1.0 / 60);
    doomedUpdates = 0;
    Probe::journal().clear();
    // The first object's behaviour updates first, so everything it touches
    // is still to come in this frame's pass.
    first.addComponent<OneShot>().action = [&] {
        GameObject::destroy(&doomed);                             // at the end of the frame
        removed.removeComponent(*removed.getComponent<Probe>());  // at once
        GameObject::create(scene(), "Spawned");
    };
    engine.frame(1.0 / 60);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(doomedUpdates, 1);  // a destroyed object still finishes its frame
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"removed:OnDisable", "removed:OnDestroy",
                                                          "doomed:OnDisable", "doomed:OnDestroy"}));
    EXPECT_EQ(removed.getComponent<Probe>(), nullptr);
    EXPECT_NE(scene().find("Spawned"), nullptr);
}

}  // namespace
