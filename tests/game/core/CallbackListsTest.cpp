/*
 * Tests the game's two callback lists: one fires a single time and calls later listeners at once,
 * the other calls its listeners at each firing. A callback can wrap a method, a free function or a
 * lambda; what it wraps decides which entry a removal matches, and its owner, if it has one,
 * decides whether it may still be called. Listeners append their names to a shared vector, so one
 * comparison checks order and number of calls together.
 */
#include "engine/core/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/MultipleTimeAction.h"
#include "game/core/OneTimeAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvale {
namespace {

struct Listener {
    std::string name;
    // Borrowed from the test, which must keep the vector alive for as long as the listener can be
    // called.
    std::vector<std::string>* calls;
    void OnEvent() { calls->push_back(name); }
    void OnOther() { calls->push_back(name + ".other"); }
};

// A free function has no object to carry the vector, so it goes through this pointer, which a test
// must set before FreeListener can run.
std::vector<std::string>* gFreeCalls = nullptr;
void FreeListener() {
    gFreeCalls->push_back("free");
}

TEST(OneTimeAction, CallsEarlyListenersInOrderOnceAndLateListenersAtOnce) {
    std::vector<std::string> calls;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    Listener late{"late", &calls};
    OneTimeAction started;
    started.AddCallback(Callback::Of<&Listener::OnEvent>(a));
    started.AddCallback(Callback::Of<&Listener::OnEvent>(b));
    EXPECT_TRUE(calls.empty());

    started.OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(started.actionExecuted());

    // The action has already fired, so adding is what calls this listener, with no further
    // OnAction.
    started.AddCallback(Callback::Of<&Listener::OnEvent>(late));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "late"}));

    // A second firing reaches nobody, neither the early listeners nor the late one.
    started.OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "late"}));
}

TEST(OneTimeAction, AListenerRegisteringAnotherWhileFiringHasItCalledOnce) {
    std::vector<std::string> calls;
    OneTimeAction started;
    started.AddCallback(Callback([&] {
        calls.push_back("outer");
        // The inner listener is added in the middle of the firing. Calling it both on adding and
        // from the list would record it twice, and leaving it to a later firing would lose it.
        started.AddCallback(Callback([&] { calls.push_back("inner"); }));
    }));
    started.OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST(MultipleTimeAction, CallsEveryListenerEachTimeAndTwiceWhenAddedTwice) {
    std::vector<std::string> calls;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    MultipleTimeAction wave;
    wave.AddCallback(Callback::Of<&Listener::OnEvent>(a));
    wave.AddCallback(Callback::Of<&Listener::OnEvent>(b));
    // Duplicates are kept in their places, so two firings of a, b, a give six calls.
    wave.AddCallback(Callback::Of<&Listener::OnEvent>(a));
    wave.OnAction();
    wave.OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "a", "b", "a"}));
}

TEST(MultipleTimeAction, RemovalMatchesTheSameFunctionOnTheSameObjectOnly) {
    std::vector<std::string> calls;
    gFreeCalls = &calls;
    Listener a{"a", &calls};
    // Same name and same vector as a, so only the object's address tells the two apart.
    Listener twin{"a", &calls};
    MultipleTimeAction wave;
    wave.AddCallback(Callback::Of<&Listener::OnEvent>(a));
    wave.AddCallback(Callback::Of<&Listener::OnOther>(a));
    wave.AddCallback(Callback::Of<&FreeListener>());

    // Never added: another object of equal contents, another function, a lambda doing the same.
    wave.RemoveCallback(Callback::Of<&Listener::OnEvent>(twin));
    wave.RemoveCallback(Callback::Of<&Listener::OnOther>(twin));
    wave.RemoveCallback(Callback([&] { a.OnEvent(); }));
    wave.OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a.other", "free"}));

    calls.clear();
    // These callbacks are built anew, yet they match the stored ones: the same function on the
    // same object is enough, and the Callback itself need not be the same.
    wave.RemoveCallback(Callback::Of<&Listener::OnOther>(a));
    wave.RemoveCallback(Callback::Of<&FreeListener>());
    wave.OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST(MultipleTimeAction, ACallbackAddedTwiceAndRemovedOnceStillRunsOnce) {
    std::vector<std::string> calls;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    MultipleTimeAction wave;
    wave.AddCallback(Callback::Of<&Listener::OnEvent>(a));
    wave.AddCallback(Callback::Of<&Listener::OnEvent>(b));
    wave.AddCallback(Callback::Of<&Listener::OnEvent>(a));
    wave.RemoveCallback(Callback::Of<&Listener::OnEvent>(a));
    wave.OnAction();
    // The first occurrence went, so b now comes first.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST(MultipleTimeAction, ALambdaIsRemovedThroughItsOwnCopy) {
    int calls = 0;
    const Callback counter([&] { ++calls; });
    MultipleTimeAction wave;
    wave.AddCallback(counter);
    wave.AddCallback(Callback([&] { ++calls; }));
    // Both lambdas do the same work, but only the entry copied from counter matches. One call is
    // left; two would mean that nothing was removed and none that both were.
    wave.RemoveCallback(counter);
    wave.OnAction();
    EXPECT_EQ(calls, 1);
}

TEST(MultipleTimeAction, AListenerRemovingItselfWhileFiringDoesNotSkipTheNext) {
    std::vector<std::string> calls;
    MultipleTimeAction wave;
    Callback* self = nullptr;
    Callback once([&] {
        calls.push_back("once");
        wave.RemoveCallback(*self);
    });
    // The lambda has to name the Callback that wraps it, so it goes through a pointer that is
    // filled in once that object exists and before anything fires.
    self = &once;
    Listener b{"b", &calls};
    wave.AddCallback(once);
    wave.AddCallback(Callback::Of<&Listener::OnEvent>(b));
    // The first firing gives once and b, the second only b. If the removal simply shifted the list
    // under a running index, b would slide into the freed place and be passed over.
    wave.OnAction();
    wave.OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "b", "b"}));
}

// Listeners that live in a scene, as the game's do.
class ListeningComponent : public engine::Component {
public:
    std::string name;
    // Null until the fixture's Listener function sets it, which must happen before the component
    // is called.
    std::vector<std::string>* calls = nullptr;
    void OnEvent() { calls->push_back(name); }
};

class OwnedCallbacks : public ::testing::Test {
protected:
    // Gives each listener a game object of its own, so destroying one leaves the others alone.
    // Inside the fixture's tests this name hides the Listener struct above.
    ListeningComponent& Listener(const std::string& name) {
        auto& listener = scene.CreateGameObject(name).AddComponent<ListeningComponent>();
        listener.name = name;
        listener.calls = &calls;
        return listener;
    }

    engine::RoutineScheduler routines;
    engine::Scene scene{"Test", routines};
    std::vector<std::string> calls;
};

TEST_F(OwnedCallbacks, AListenerWhoseOwnerIsDestroyedIsDroppedFromBothLists) {
    ListeningComponent& kept = Listener("kept");
    ListeningComponent& method = Listener("method");
    engine::GameObject& lambdaOwner = scene.CreateGameObject("lambda");
    OneTimeAction started;
    MultipleTimeAction wave;
    started.AddCallback(Callback::Of<&ListeningComponent::OnEvent>(method));
    // A lambda has no object to take an owner from, so the owner is passed explicitly.
    started.AddCallback(Callback(lambdaOwner, [this] { calls.push_back("lambda"); }));
    started.AddCallback(Callback::Of<&ListeningComponent::OnEvent>(kept));
    wave.AddCallback(Callback::Of<&ListeningComponent::OnEvent>(method));
    wave.AddCallback(Callback(lambdaOwner, [this] { calls.push_back("lambda"); }));
    wave.AddCallback(Callback::Of<&ListeningComponent::OnEvent>(kept));
    // Proves that all three listeners are in the list before any owner goes. The one-time action
    // is not fired here, because it could not fire again after the destruction.
    wave.OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"method", "lambda", "kept"}));

    calls.clear();
    // Here the whole game object goes, taking the component with it; the next test destroys just
    // the component.
    scene.DestroyImmediate(method.gameObject());
    scene.DestroyImmediate(lambdaOwner);
    started.OnAction();
    wave.OnAction();
    // One entry comes from each list.
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "kept"}));
}

TEST_F(OwnedCallbacks, AListenerDestroyedByAnEarlierOneInTheSameCallIsNotCalled) {
    ListeningComponent& victim = Listener("victim");
    MultipleTimeAction wave;
    wave.AddCallback(Callback([&] {
        calls.push_back("killer");
        // The victim is still alive when the firing starts, so the owner has to be checked just
        // before each call; a single check at the start would call into a destroyed component.
        scene.DestroyImmediate(victim);
    }));
    wave.AddCallback(Callback::Of<&ListeningComponent::OnEvent>(victim));
    wave.OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer"}));
}

TEST_F(OwnedCallbacks, ALateListenerWithADeadOwnerIsNotCalledAtOnce) {
    engine::GameObject& owner = scene.CreateGameObject("late");
    // Made while the owner is still alive and kept beyond its destruction, so the callback itself
    // must be able to tell that the owner is gone.
    const Callback late(owner, [this] { calls.push_back("late"); });
    OneTimeAction started;
    started.OnAction();
    scene.DestroyImmediate(owner);
    // The action has fired, so adding would normally call the listener straight away; the dead
    // owner has to prevent that on this path too.
    started.AddCallback(late);
    EXPECT_TRUE(late.expired());
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace quorvale
