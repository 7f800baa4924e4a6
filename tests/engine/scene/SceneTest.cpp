/*
 * Checks when scene objects and their components come alive, run and go away, how components are
 * looked up, how transforms follow their parents and how one scene replaces another. Several tests
 * put a logging component on an object, step a headless application and compare the shared log
 * with an expected sequence, so the order of the hooks counts as much as their presence. Checks
 * between the steps separate what takes effect at once from what waits for the frame.
 */
#include "SceneFixture.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::EventLog;
using testing::HeadlessApp;

// Writes each hook call as "tag:hook" into a log that the test owns. The log must outlive the
// component, so the tests declare it before the application: locals are destroyed in reverse
// order.
struct Lifecycle : Component {
    EventLog* log;
    std::string tag;
    Lifecycle(EventLog* l, std::string t) : log(l), tag(std::move(t)) {}
    void Awake() override { log->push_back(tag + ":awake"); }
    void OnEnable() override { log->push_back(tag + ":enable"); }
    void OnDisable() override { log->push_back(tag + ":disable"); }
    void Start() override { log->push_back(tag + ":start"); }
    void Update() override { log->push_back(tag + ":update"); }
    void OnDestroy() override { log->push_back(tag + ":destroy"); }
};

TEST(Scene, DestructionIsDeferredToTheEndOfTheFrameAndWeakSeesIt) {
    HeadlessApp h;
    GameObject& parent = h.scene().CreateGameObject("parent");
    GameObject& child = h.scene().CreateGameObject("child", &parent.transform());
    Weak<GameObject> weakParent(parent);
    Weak<Component> weakChildComponent(child.AddComponent<Component>());
    // Destroy only marks the parent here, so the handles and the lookup by name still work until
    // Step ends the frame. After that the references dangle, and the checks go through the weak
    // handles and the scene instead.
    h.scene().Destroy(parent);
    EXPECT_TRUE(weakParent) << "still alive until the end of the frame";
    EXPECT_TRUE(parent.destroyRequested());
    EXPECT_EQ(h.scene().Find("child"), &child);
    h.Step();
    EXPECT_FALSE(weakParent);
    EXPECT_FALSE(weakChildComponent) << "children and their components go with the parent";
    EXPECT_EQ(h.scene().Find("child"), nullptr);
    EXPECT_EQ(h.scene().objectCount(), 0u);
}

TEST(Scene, HooksFollowActivationOfTheHierarchy) {
    EventLog log;
    HeadlessApp h;
    GameObject& parent = h.scene().CreateGameObject("parent");
    // The parent is inactive before the child exists, so the component below joins an inactive
    // hierarchy and its Awake is held back.
    parent.SetActive(false);
    GameObject& child = h.scene().CreateGameObject("child", &parent.transform());
    child.AddComponent<Lifecycle>(&log, "c");
    EXPECT_TRUE(log.empty()) << "Awake waits for the first activation";
    h.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(h.scene().Find("child"), nullptr) << "Find sees active objects only";
    parent.SetActive(true);
    // Awake and OnEnable run inside SetActive, without a step. Start waits for the next frame and
    // comes right before the first Update.
    EXPECT_EQ(log, (EventLog{"c:awake", "c:enable"}));
    h.Step();
    EXPECT_EQ(log, (EventLog{"c:awake", "c:enable", "c:start", "c:update"}));
    log.clear();
    parent.SetActive(false);
    h.Step();
    // OnDisable already ran when the parent was deactivated, so destroying the inactive child must
    // add "c:destroy" alone and no second "c:disable".
    h.scene().Destroy(child);
    h.Step();
    EXPECT_EQ(log, (EventLog{"c:disable", "c:destroy"}));
}

TEST(Scene, DisabledComponentGetsNoUpdateButKeepsItsObject) {
    EventLog log;
    HeadlessApp h;
    auto& c = h.scene().CreateGameObject("o").AddComponent<Lifecycle>(&log, "c");
    // The object is active, so Awake and OnEnable ran within AddComponent, and this call logs the
    // disable before any frame. The two frames after it must add neither Start nor Update.
    c.SetEnabled(false);
    h.Step(2);
    EXPECT_EQ(log, (EventLog{"c:awake", "c:enable", "c:disable"}));
    c.SetEnabled(true);
    h.Step();
    EXPECT_EQ(log.back(), "c:update");
}

struct Marker : Component {};
// Deriving from Marker makes a Special match look-ups for Marker too, which the look-up tests rely
// on.
struct Special : Marker {};

TEST(Scene, ComponentLookupInChildrenAndParents) {
    HeadlessApp h;
    GameObject& root = h.scene().CreateGameObject("root");
    GameObject& a = h.scene().CreateGameObject("a", &root.transform());
    GameObject& b = h.scene().CreateGameObject("b", &a.transform());
    auto& special = b.AddComponent<Special>();
    auto& marker = a.AddComponent<Marker>();
    // The marker is one level below the root and the special one two levels below, so the search
    // meets the marker first although it was added later.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &marker);
    EXPECT_EQ(root.GetComponentInChildren<Special>(), &special);
    EXPECT_EQ(b.GetComponentInParent<Marker>(), &special) << "the object itself comes first";
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
    // Deactivating this object also hides b beneath it, so both components drop out unless
    // inactive objects are asked for.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
}

// Look-ups are remembered; whatever changes the components must show in the next one.
TEST(Scene, ComponentLookupFollowsAddedMarkedAndRemovedComponents) {
    HeadlessApp h;
    GameObject& object = h.scene().CreateGameObject("object");
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    auto& special = object.AddComponent<Special>();
    EXPECT_EQ(object.GetComponent<Marker>(), &special) << "added after a look-up that found none";
    auto& marker = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponent<Special>(), &special);
    EXPECT_EQ(object.GetComponent<Lifecycle>(), nullptr);
    EXPECT_EQ(object.GetComponent<Marker>(), &special) << "still the first of its type";
    EXPECT_EQ(object.GetComponent<Special>(), &special);
    // The component stays in place until the frame ends, but look-ups skip it from this call on.
    h.scene().Destroy(special);
    EXPECT_EQ(object.GetComponent<Marker>(), &marker) << "marked for destruction: the next one";
    h.Step();
    EXPECT_EQ(object.GetComponent<Special>(), nullptr) << "gone for good";
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);
    auto& again = object.AddComponent<Special>();
    EXPECT_EQ(object.GetComponent<Special>(), &again);
}

TEST(Transform, WorldAndLocalFollowTheParent) {
    HeadlessApp h;
    Transform& parent = h.scene().CreateGameObject("p").transform();
    Transform& child = h.scene().CreateGameObject("c", &parent).transform();
    parent.SetLocalPosition({2, 3, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    // The local point (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (2,
    // 3), which gives (2, 5).
    Vec3 world = child.position();
    EXPECT_NEAR(world.x, 2.0f, 1e-5f);
    EXPECT_NEAR(world.y, 5.0f, 1e-5f);
    // This runs the same steps backwards: (0, 3) less (2, 3) is (-2, 0), turned back it is (0, 2),
    // and halved it is (0, 1).
    child.SetPosition(Vec3{0, 3, 0});
    EXPECT_NEAR(child.localPosition().y, 1.0f, 1e-5f);
    unsigned long long before = child.version();
    parent.SetLocalPosition({0, 0, 0});
    EXPECT_GT(child.version(), before) << "moving a parent changes the child's version";
    // With the parent at the origin the child's local (0, 1) lies at (-2, 0) in the world.
    // Detaching with true keeps that place, so y is 0, and the child becomes the second root.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.position().y, 3.0f - 3.0f, 1e-5f);
    EXPECT_EQ(h.scene().roots().size(), 2u);
}

TEST(Transform, SiblingOrder) {
    HeadlessApp h;
    Transform& parent = h.scene().CreateGameObject("p").transform();
    Transform& a = h.scene().CreateGameObject("a", &parent).transform();
    Transform& b = h.scene().CreateGameObject("b", &parent).transform();
    a.SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(0), &b);
    EXPECT_EQ(parent.GetChild(1), &a);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(parent.Find("b"), &b);
}

struct DestroysOther : Component {
    Weak<GameObject> other;
    void Update() override {
        // The weak handle is empty once the other object is gone, so the second frame does not
        // destroy it again.
        if (GameObject* o = other.get()) {
            scene().DestroyImmediate(*o);
        }
    }
};

TEST(Scene, DestroyImmediateDuringUpdateIsSafe) {
    EventLog log;
    HeadlessApp h;
    auto& killer = h.scene().CreateGameObject("killer").AddComponent<DestroysOther>();
    GameObject& victim = h.scene().CreateGameObject("victim");
    victim.AddComponent<Lifecycle>(&log, "v");
    killer.other = victim;
    h.Step(2);
    // Start runs for the victim before the killer's Update removes it in the same frame, hence a
    // start without an update.
    EXPECT_EQ(log, (EventLog{"v:awake", "v:enable", "v:start", "v:disable", "v:destroy"}))
        << "the victim, later in the update list, must not update after its destruction";
}

TEST(SceneManager, LoadReplacesTheSceneAtTheNextFrameAndKeepsSurvivors) {
    EventLog log;
    HeadlessApp h;
    h.app.scenes().Register("Next", [](Scene& s) { s.CreateGameObject("built"); });
    GameObject& keeper = h.scene().CreateGameObject("keeper");
    keeper.AddComponent<Lifecycle>(&log, "k");
    h.scene().CreateGameObject("doomed").AddComponent<Lifecycle>(&log, "d");
    h.app.scenes().DontDestroyOnLoad(keeper);
    h.Step();
    log.clear();
    auto load = h.app.scenes().LoadAsync("Next");
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(h.scene().name(), "Test");
    h.Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(h.scene().name(), "Next");
    EXPECT_NE(h.scene().Find("built"), nullptr);
    EXPECT_EQ(h.scene().Find("doomed"), nullptr);
    EXPECT_EQ(h.scene().Find("keeper"), &keeper);
    // The old scene is torn down before the new one updates. The keeper gets no second awake,
    // enable or start, just its usual update.
    EXPECT_EQ(log, (EventLog{"d:disable", "d:destroy", "k:update"}));
    EXPECT_EQ(h.app.scenes().LoadAsync("Nowhere"), nullptr);
}

TEST(SceneManager, AdditionsForEverySceneRunAfterEachBuilderInTheirOrder) {
    EventLog log;
    HeadlessApp h;
    h.app.scenes().Register("A", [&log](Scene& s) { log.push_back("build " + s.name()); });
    h.app.scenes().Register("B", [&log](Scene& s) { log.push_back("build " + s.name()); });
    h.app.scenes().AddToEveryScene([&log](Scene& s) { log.push_back("tools " + s.name()); });
    h.app.scenes().AddToEveryScene([&log](Scene& s) { log.push_back("overlay " + s.name()); });
    // This load builds its scene before it returns, while the one below waits for the step, so all
    // entries for A precede those for B.
    h.app.scenes().LoadImmediate("A");
    h.app.scenes().LoadAsync("B");
    h.Step();
    EXPECT_EQ(log, (EventLog{"build A", "tools A", "overlay A", "build B", "tools B", "overlay B"}));
}

} // namespace
} // namespace engine
