/*
 * Checks when the world calls component hooks and in what order, as objects are created,
 * destroyed, enabled, activated and searched for. Probe components append their label and the
 * hook's name to the vector behind g_journal, which the fixture owns. A test builds objects, runs
 * frames with Step and compares the entries. Components on newly made objects wait for a frame to
 * wake, so several tests step once and clear the journal before the part they examine. The
 * Recorder family notes a broad set of hooks, while the Listener family declares application hooks
 * selectively, to show which types an event reaches.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"

namespace {

// Shared by the probes and set by the fixture, so that components can write without holding a
// pointer to the test. It is null whenever no WorldLifecycleTest is alive, and the probes must
// check for that before writing.
std::vector<std::string>* g_journal = nullptr;

// Writes "<label>.<Hook>" for every hook it receives.
class Recorder : public engine::Component {
  public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}

  private:
    void Note(const char* hook) {
        if (g_journal != nullptr) {  // the world outlives the test's journal
            g_journal->push_back(label_ + "." + hook);
        }
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }

    std::string label_;
};

class Early final : public Recorder {
  public:
    // Lower numbers run first. Plain declares no order and lands between this and Late's 100; the
    // application event tests below show that such a type sorts together with an explicit 0.
    static constexpr int kExecutionOrder = -500;
    using Recorder::Recorder;
};

class Late final : public Recorder {
  public:
    static constexpr int kExecutionOrder = 100;
    using Recorder::Recorder;
};

class Plain final : public Recorder {
  public:
    using Recorder::Recorder;
};

// GoogleTest builds a new fixture for each test, so the journal starts empty and nothing carries
// over from the test before.
class WorldLifecycleTest : public engine::test::WorldTest {
  protected:
    WorldLifecycleTest() {
        g_journal = &journal;
        engine::Time::SetFixedDeltaTime(1000.0f);  // no fixed steps unless a test asks for them
    }
    // This body runs before the journal member is destroyed and before the WorldTest base goes, so
    // a hook called during the rest of the teardown finds null instead of a dead vector.
    ~WorldLifecycleTest() override { g_journal = nullptr; }

    // The journal's entries for one hook, in order.
    std::vector<std::string> Only(const std::string& hook) const {
        std::vector<std::string> out;
        for (const auto& e : journal) {
            // The dot is part of the suffix, so asking for "Update" does not also collect
            // "LateUpdate" or "FixedUpdate". The label is what is left in front of it:
            // "plain1.Awake" has 12 characters, less 5 for the hook and 1 for the dot, which
            // leaves the 6 of "plain1".
            if (e.ends_with("." + hook)) {
                out.push_back(e.substr(0, e.size() - hook.size() - 1));
            }
        }
        return out;
    }

    std::vector<std::string> journal;
};

TEST_F(WorldLifecycleTest, HooksRunByExecutionOrderThenCreationOrder) {
    // Replaces the fixture's huge step with one as long as the frame below, so that the single
    // frame holds exactly one fixed step and FixedUpdate is noted once per component.
    engine::Time::SetFixedDeltaTime(0.02f);
    auto* a = engine::GameObject::Create("a");
    // Made first but expected last, while "early" is made third and expected first, so creation
    // order alone cannot satisfy the test. The two Plain components share an order and are told
    // apart only by which was made first.
    a->AddComponent<Late>("late");
    a->AddComponent<Plain>("plain1");
    engine::GameObject::Create("b")->AddComponent<Early>("early");
    a->AddComponent<Plain>("plain2");

    Step(1, 0.02);
    const std::vector<std::string> order{"early", "plain1", "plain2", "late"};
    // Even Awake follows the sorted order, which is possible only because components on these new
    // objects are not woken inside AddComponent but together in the frame.
    EXPECT_EQ(Only("Awake"), order);
    EXPECT_EQ(Only("Start"), order);
    EXPECT_EQ(Only("FixedUpdate"), order);
    EXPECT_EQ(Only("Update"), order);
    EXPECT_EQ(Only("LateUpdate"), order);

    // Within one component: wake, enable, start, then the frame's hooks.
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 2),
              (std::vector<std::string>{"early.Awake", "early.OnEnable"}));
}

TEST_F(WorldLifecycleTest, ComponentMadeDuringAFrameStartsAndUpdatesFromTheNextOne) {
    class Spawner final : public engine::Component {
        void Update() override {
            // Without the flag the spawner would add another component in the second frame, and
            // its Awake and OnEnable would spoil the exact journal compared below.
            if (!done) {
                done = true;
                gameObject().AddComponent<Plain>("late-comer");
            }
        }
        bool done = false;
    };
    engine::GameObject::Create("spawner")->AddComponent<Spawner>();
    Step();  // the spawner adds the newcomer in its first Update: it wakes at once, nothing more
    EXPECT_EQ(journal, (std::vector<std::string>{"late-comer.Awake", "late-comer.OnEnable"}));
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"late-comer.Awake", "late-comer.OnEnable", "late-comer.Start",
                                        "late-comer.Update", "late-comer.LateUpdate"}));
}

TEST_F(WorldLifecycleTest, DestructionWaitsForTheEndOfTheFrameAndThenRefsReadNull) {
    class Killer final : public engine::Component {
      public:
        engine::Ref<engine::GameObject> victim;
        bool seenAfterDestroy = false;

      private:
        void Update() override {
            if (victim) {
                // Destroy only marks the object here. The reference is read again straight
                // afterwards to show that it still resolves within the same Update.
                engine::Destroy(victim.Get());
                seenAfterDestroy = victim.Get() != nullptr;
            }
        }
    };
    auto* victim = engine::GameObject::Create("victim");
    victim->AddComponent<Plain>("victim");
    auto* child = engine::GameObject::Create("child", victim);
    child->AddComponent<Plain>("child");
    engine::Ref<engine::GameObject> victimRef = victim;
    // Refers to a component on the child, which is never destroyed directly, so its reading null
    // later shows that destruction reaches down the hierarchy.
    engine::Ref<Plain> childComponent = child->GetComponent<Plain>();
    // Lets the victim and its child wake and start before the killer exists. Clearing the journal
    // afterwards leaves just the entries of the frame in which they are destroyed.
    Step();
    auto* killer = engine::GameObject::Create("killer")->AddComponent<Killer>();
    killer->victim = victimRef;
    journal.clear();

    Step();
    EXPECT_TRUE(killer->seenAfterDestroy) << "still readable in the frame of its Destroy";
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childComponent);
    EXPECT_EQ(Only("LateUpdate"), (std::vector<std::string>{"victim", "child"}))
        << "the frame goes on for it";
    EXPECT_EQ(Only("OnDisable"), (std::vector<std::string>{"victim", "child"}));
    EXPECT_EQ(Only("OnDestroy"), (std::vector<std::string>{"victim", "child"}));
    // Three objects were made; the victim took its child with it, so only the killer is left.
    EXPECT_EQ(world().objectCount(), 1u);
}

TEST_F(WorldLifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto* object = engine::GameObject::Create("o");
    auto* doomed = object->AddComponent<Plain>("doomed");
    object->AddComponent<Late>("kept");
    engine::Ref<Plain> doomedRef = doomed;
    Step();
    engine::Destroy(doomed);
    // The mark is visible at once, but the component itself goes in the next Step. The raw pointer
    // must not be read after that, which is why the later check asks the Ref.
    EXPECT_TRUE(doomed->IsDestroying());
    Step();
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(object->componentCount(), 1u);
    EXPECT_EQ(object->GetComponent<Plain>(), nullptr);
    EXPECT_NE(object->GetComponent<Late>(), nullptr);
}

TEST_F(WorldLifecycleTest, DeactivatingAParentDisablesTheChildrenAndReactivatingEnablesThem) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", parent);
    child->AddComponent<Plain>("child");
    Step();
    journal.clear();

    // The child's OnDisable is called although only the parent was switched. The child keeps its
    // own active flag, which is what lets it come back when the parent does.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Step();
    parent->SetActive(true);
    Step();
    // There is no second Awake or Start after reactivation, and the Step taken while the parent
    // was inactive adds nothing. Update and LateUpdate come from the final Step alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnEnable", "child.Update",
                                                 "child.LateUpdate"}));
}

TEST_F(WorldLifecycleTest, AnObjectMadeUnderAParentTakesItsPlaceSceneAndActiveState) {
    auto* kept = engine::GameObject::Create("kept");
    // Takes sibling index 0, so the object made later must get index 1 rather than a default that
    // happens to be right.
    engine::GameObject::Create("older sibling", kept);
    engine::DontDestroyOnLoad(kept);
    kept->transform().SetPosition({3.0f, 4.0f, 0.0f});
    kept->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    (void)kept->transform().localToWorldMatrix();  // the parent's matrix already worked out
    kept->SetActive(false);
    engine::World& world = engine::World::Current();
    // Both counters are read just before the creation, since making an object under an inactive
    // parent has to move each of them forward even though nothing wakes.
    const auto activations = world.activationSerial();
    const auto hierarchy = world.hierarchyVersion();

    auto* child = engine::GameObject::Create("child", kept);
    child->AddComponent<Plain>("child");
    EXPECT_EQ(child->transform().parent(), &kept->transform());
    EXPECT_EQ(child->transform().GetSiblingIndex(), 1u);
    EXPECT_EQ(child->sceneName(), "DontDestroyOnLoad");
    EXPECT_EQ(child->transform().position(), (engine::Vector3{3.0f, 4.0f, 0.0f}));
    // The child has no offset of its own, so the parent's scale and position decide the result: x
    // is 1 * 2 + 3 = 5 and y is 0 * 2 + 4 = 4.
    EXPECT_EQ(child->transform().localToWorldMatrix().MultiplyPoint3({1.0f, 0.0f, 0.0f}),
              (engine::Vector3{5.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_GT(world.activationSerial(), activations) << "drawing caches learn of the inactive object";
    EXPECT_GT(world.hierarchyVersion(), hierarchy);

    Step(2);
    EXPECT_TRUE(journal.empty()) << "asleep under an inactive parent";
    // Activation wakes the child inside this call; no Step stands between it and the check.
    kept->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(WorldLifecycleTest, AnObjectMadeInactiveWakesWhenFirstActivated) {
    auto* object = engine::GameObject::Create("sleeper");
    object->AddComponent<Plain>("sleeper");
    // The component was added while the object was still active, yet its Awake is not noted,
    // because no frame has run in between. Three frames then pass without waking it.
    object->SetActive(false);
    Step(3);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"sleeper.Awake", "sleeper.OnEnable"}));
    Step();
    EXPECT_EQ(Only("Start"), std::vector<std::string>{"sleeper"});
}

TEST_F(WorldLifecycleTest, ADisabledComponentWakesButStartsOnlyOnceEnabled) {
    auto* plain = engine::GameObject::Create("o")->AddComponent<Plain>("p");
    plain->SetEnabled(false);
    Step(2);
    // Being disabled holds back OnEnable, Start and the frame hooks, but not Awake, which depends
    // on the object being active.
    EXPECT_EQ(journal, std::vector<std::string>{"p.Awake"});
    plain->SetEnabled(true);
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

// Components that waited for their enabling and components new in the frame start in one order.
TEST_F(WorldLifecycleTest, WaitingAndNewComponentsStartByExecutionOrderThenCreationOrder) {
    auto* object = engine::GameObject::Create("o");
    auto* waitingLate = object->AddComponent<Late>("waitingLate");
    auto* waitingPlain = object->AddComponent<Plain>("waitingPlain");
    // Both are switched off before their first frame, so the Step below wakes them without
    // starting them and they are left waiting.
    waitingLate->SetEnabled(false);
    waitingPlain->SetEnabled(false);
    Step();
    EXPECT_TRUE(Only("Start").empty());

    object->AddComponent<Plain>("fresh");
    object->AddComponent<Early>("early");
    // Enabled after "fresh" was added and in the reverse of their creation order, so neither the
    // moment of enabling nor the time spent waiting can explain the result. Order decides first
    // (-500, then the two Plain ones, then 100), and "waitingPlain" beats "fresh" because it was
    // created earlier.
    waitingPlain->SetEnabled(true);
    waitingLate->SetEnabled(true);
    Step();
    EXPECT_EQ(Only("Start"), (std::vector<std::string>{"early", "waitingPlain", "fresh", "waitingLate"}));
}

TEST_F(WorldLifecycleTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
    class Faulty final : public engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the healthy object, so the exception is thrown ahead of the other's turn;
    // "fine" being noted proves that the loop over components went on.
    engine::GameObject::Create("faulty")->AddComponent<Faulty>();
    engine::GameObject::Create("fine")->AddComponent<Plain>("fine");
    Step();
    EXPECT_EQ(Only("Update"), std::vector<std::string>{"fine"});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Update of"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "on 'faulty' threw: boom"));
}

TEST_F(WorldLifecycleTest, ApplicationEventsReachActiveComponentsAndQuitComesOnce) {
    engine::GameObject::Create("a")->AddComponent<Plain>("a");
    auto* sleeping = engine::GameObject::Create("b");
    sleeping->AddComponent<Plain>("b");
    Step();
    // Put to sleep only after the Step has woken it, so its silence comes from being inactive and
    // not from never having been awake.
    sleeping->SetActive(false);
    world().SetApplicationFocus(false);
    world().SetApplicationFocus(true);
    world().Quit();
    // The second call must add nothing: the check below expects a single OnApplicationQuit entry.
    world().Quit();
    EXPECT_EQ(Only("Blur"), std::vector<std::string>{"a"});
    EXPECT_EQ(Only("Focus"), std::vector<std::string>{"a"});
    EXPECT_EQ(Only("OnApplicationQuit"), std::vector<std::string>{"a"});
}

// Components that declare some of the application hooks, or none: the events reach only those whose
// type declares the hook, in execution order, then creation.
class Listener : public engine::Component {
  public:
    explicit Listener(std::string label) : label_(std::move(label)) {}

  protected:
    void Note(const char* hook) {
        if (g_journal != nullptr) {
            g_journal->push_back(label_ + "." + hook);
        }
    }

  private:
    // The one hook that the base declares. Recorder could not take this place, because it
    // overrides the quit and focus hooks itself and so every type derived from it would count as
    // declaring them.
    void Awake() override { Note("Awake"); }

    std::string label_;
};

class HearsQuit : public Listener {
  public:
    using Listener::Listener;

  private:
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
};

// Declares nothing itself: its parent's hook counts.
class InheritsQuit final : public HearsQuit {
  public:
    using HearsQuit::HearsQuit;
};

class HearsFocus final : public Listener {
  public:
    using Listener::Listener;

  private:
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }
};

class HearsPause final : public Listener {
  public:
    using Listener::Listener;

  private:
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

// Declares all three application hooks and takes its execution order as a parameter, so one
// template can supply listeners that run before, among and after those that declare no order.
template <int Order>
class HearsAll final : public Listener {
  public:
    static constexpr int kExecutionOrder = Order;
    using Listener::Listener;

  private:
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

class HearsNothing final : public Listener {
  public:
    using Listener::Listener;
};

TEST_F(WorldLifecycleTest, ApplicationEventsReachTheComponentsDeclaringThemInOrder) {
    auto* a = engine::GameObject::Create("a");
    a->AddComponent<HearsAll<100>>("late");
    a->AddComponent<HearsQuit>("quit");
    a->AddComponent<HearsNothing>("nothing");
    a->AddComponent<HearsFocus>("focus");
    auto* b = engine::GameObject::Create("b");
    b->AddComponent<HearsPause>("pause");
    b->AddComponent<InheritsQuit>("inherits");
    // A disabled component still hears application events, so "disabled" is expected in every list
    // below. What silences a listener here is an inactive object, as with "hidden" and "asleep".
    b->AddComponent<HearsAll<0>>("disabled")->SetEnabled(false);
    auto* hidden = engine::GameObject::Create("hidden");
    hidden->AddComponent<HearsAll<0>>("hidden");
    auto* asleep = engine::GameObject::Create("asleep");
    asleep->SetActive(false);  // never woken
    asleep->AddComponent<HearsAll<0>>("asleep");
    a->AddComponent<HearsAll<-500>>("early");
    Step();
    hidden->SetActive(false);
    // Made after the last frame, woken at once under an awake object: it hears them too.
    a->AddComponent<HearsAll<0>>("new");

    struct Case {
        const char* event;
        std::function<void()> send;
        const char* hook;
        std::vector<std::string> heard;
    };
    // In each list "early" (-500) leads and "late" (100) closes, though "late" was made first.
    // Between them stand the types without an order and the ones with order 0, mixed purely by
    // creation.
    const std::vector<Case> cases{
        {"focus lost",
         [&] { world().SetApplicationFocus(false); },
         "Blur",
         {"early", "focus", "disabled", "new", "late"}},
        {"focus gained",
         [&] { world().SetApplicationFocus(true); },
         "Focus",
         {"early", "focus", "disabled", "new", "late"}},
        {"pause",
         [&] { world().SetApplicationPause(true); },
         "Pause",
         {"early", "pause", "disabled", "new", "late"}},
        {"resume",
         [&] { world().SetApplicationPause(false); },
         "Resume",
         {"early", "pause", "disabled", "new", "late"}},
        {"quit",
         [&] { world().Quit(); },
         "OnApplicationQuit",
         {"early", "quit", "inherits", "disabled", "new", "late"}},
    };
    for (const Case& c : cases) {
        // The cases share one world and run in the order listed, so entries of the case before,
        // and the Awake entries of the setup, must be dropped first.
        journal.clear();
        c.send();
        EXPECT_EQ(Only(c.hook), c.heard) << c.event;
        // Only filters by hook and would hide a wrong extra call; comparing the whole journal's
        // size exposes it.
        EXPECT_EQ(journal.size(), c.heard.size()) << c.event << ": only that hook is called";
    }
}

TEST_F(WorldLifecycleTest, ApplicationEventsKeepTheirOrderAcrossManyMadeAndDestroyed) {
    // Enough gone between two events that the listeners are compacted on the way.
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < 300; ++i) {
        auto* object = engine::GameObject::Create(std::to_string(i));
        object->AddComponent<HearsQuit>(std::to_string(i));
        made.push_back(object);
    }
    Step();
    for (int i = 0; i < 300; ++i) {
        // Keeps 0, 3, 6 and so on up to 297: 200 of the 300 objects are destroyed and 100 stay.
        if (i % 3 != 0) {
            engine::Destroy(made[static_cast<size_t>(i)]);
        }
    }
    Step();
    // Made after the numbered objects, but its order of -1 must put it ahead of the survivors, so
    // newcomers have to be sorted in and not just appended.
    engine::GameObject::Create("first")->AddComponent<HearsAll<-1>>("first");
    engine::GameObject::Create("last")->AddComponent<HearsAll<1>>("last");
    Step();
    journal.clear();
    world().Quit();
    std::vector<std::string> expected{"first"};
    // The survivors must still be in creation order, giving 102 entries together with "first" and
    // "last".
    for (int i = 0; i < 300; i += 3) {
        expected.push_back(std::to_string(i));
    }
    expected.push_back("last");
    EXPECT_EQ(Only("OnApplicationQuit"), expected);
}

TEST_F(WorldLifecycleTest, ShuttingTheWorldDownDestroysEveryObjectWithItsHooks) {
    engine::GameObject::Create("a")->AddComponent<Plain>("a");
    Step();
    journal.clear();
    Restart();
    // The quit hook comes before the component is disabled and destroyed, so it still runs on a
    // fully working object.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnApplicationQuit", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(WorldLifecycleTest, FindsLiveComponentsOfATypeOnActiveObjects) {
    engine::GameObject::Create("a")->AddComponent<Plain>("a");
    auto* hidden = engine::GameObject::Create("b");
    hidden->AddComponent<Plain>("b");
    hidden->SetActive(false);
    engine::GameObject::Create("c")->AddComponent<Late>("c");

    // No Step has run, so the search finds components that have not woken yet. Objects that are
    // inactive are left out unless asked for.
    EXPECT_EQ(engine::FindObjectsOfType<Plain>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Plain>(/*includeInactive=*/true).size(), 2u);
    // Searching by a base type finds the derived ones: "a" and "c" count, while "b" is on the
    // inactive object.
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_NE(engine::FindObjectOfType<Late>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Early>(), nullptr);
}

TEST_F(WorldLifecycleTest, LooksUpComponentsInChildrenAndParents) {
    auto* root = engine::GameObject::Create("root");
    auto* middle = engine::GameObject::Create("middle", root);
    auto* leaf = engine::GameObject::Create("leaf", middle);
    auto* inRoot = root->AddComponent<Plain>("r");
    auto* inLeaf = leaf->AddComponent<Plain>("l");
    leaf->AddComponent<Late>("l2");

    // The search begins with the object itself, so the root's own component wins over the one on
    // the leaf. The middle object has none and gets the leaf's.
    EXPECT_EQ(root->GetComponentInChildren<Plain>(), inRoot);
    EXPECT_EQ(middle->GetComponentInChildren<Plain>(), inLeaf);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 3u);
    EXPECT_EQ(leaf->GetComponentInParent<Late>(), leaf->GetComponent<Late>());
    EXPECT_EQ(middle->GetComponentInParent<Plain>(), inRoot);

    middle->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(/*includeInactive=*/true).size(), 3u);
    // The leaf has a Plain of its own, but it is inactive through its parent, so the search passes
    // over both leaf and middle and ends at the root.
    EXPECT_EQ(leaf->GetComponentInParent<Plain>(), inRoot) << "inactive objects on the way are passed over";
}

}  // namespace
