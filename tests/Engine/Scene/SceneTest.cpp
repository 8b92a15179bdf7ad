/*
 * Checks the life of scene objects and components: the order of hooks, destruction, routines,
 * copying, look-ups, scene loading and pooling. `Probe` components write each hook they receive
 * into the shared list `calls`, and the tests compare that list with the order they expect. Hooks
 * come from creating, switching or destroying objects and from `Step`, which runs frames. Since
 * the list outlives a test, the fixture empties it first, and tests take its contents between
 * phases so that a later check sees only new calls.
 */
#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/Stage.h"
#include "Support/Logs/Failures.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;
using Testing::FailsWith;
using testing::IsEmpty;
using Testing::NewRoot;

std::vector<std::string> calls;

// Unrelated to `Component`, so handles and look-ups by this type must find their way from a
// component to an interface it also implements.
struct IMarked {
  virtual ~IMarked() = default;
};

struct Service {
  int number = 7;
};

/// Writes down its hooks, and runs `onHook` in each.
class Probe final : public Component, public IMarked {
 public:
  // The number in the note proves which service arrived: a bound `Service` gives "Construct7".
  void Construct(Service& service) { Note(fmt::format("Construct{}", service.number)); }

  std::function<void(std::string_view)> onHook;
  OptionalRef<Probe> other{this, "other"};
  Field<int> number{this, "number"};

 private:
  // The name is read at the time of the hook, so renaming an object changes its later notes. The
  // note is written before `onHook` runs, so a hook that throws or destroys its object is still on
  // record.
  void Note(std::string_view hook) {
    calls.push_back(fmt::format("{}.{}", Object().Name(), hook));
    if (onHook) onHook(hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};
// Markup uses this name, while error logs use the class name, as in "Probe on P/A".
VORLAN_COMPONENT_AS(Probe, "SceneProbe");

class SceneTest : public Testing::EngineTest {
 protected:
  SceneTest() { calls.clear(); }

  static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  // `onHook` can be set only on the returned probe, so it misses any hook that ran while the
  // component was being added.
  static Probe& AddProbe(std::string name, SceneObject* parent = nullptr) {
    return (parent ? SceneObject::Create(std::move(name), *parent) : NewRoot(std::move(name))).AddComponent<Probe>();
  }

  Stage& stage_ = Stage::Current();
  // Stands in for scene files: `Load("One")` reads "Scenes/One.xml" from here. "Broken" names an
  // element that no component answers to, which makes its load fail.
  Assets::Overlay scenes_{[](std::string_view path) -> std::optional<std::string> {
    if (path == "Scenes/One.xml") return R"(<Scene><SceneProbe name="A"/></Scene>)";
    if (path == "Scenes/Two.xml") return R"(<Scene><SceneProbe name="B"/></Scene>)";
    if (path == "Scenes/Broken.xml") return "<Scene><Nothing/></Scene>";
    return std::nullopt;
  }};
};

TEST_F(SceneTest, HooksRunInOrderAndChildrenWakeFirst) {
  Container container;
  container.Bind<Service>();
  const auto source = Template::Parse(R"(<SceneProbe><SceneProbe name="C"/></SceneProbe>)", "P");
  // Parsing alone creates no live component; hooks begin with `Instantiate`.
  EXPECT_THAT(TakeCalls(), IsEmpty());

  SceneObject& object = source->Instantiate(Testing::AtRoot({.container = &container}));
  // Construction goes from parent to child and is complete before any `Awake`, so a component may
  // count on its services there. Waking then goes from child to parent, each child being enabled
  // before its parent wakes.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("P(Clone).Construct7", "C.Construct7", "C.Awake", "C.OnEnable", "P(Clone).Awake", "P(Clone).OnEnable"));
  object.SetName("P");
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("C.Start", "P.Start", "C.Update", "P.Update", "C.LateUpdate", "P.LateUpdate"));

  object.SetActive(false);
  Step();
  // The child is switched off while its parent is inactive. It had its `OnDisable` already and
  // gets no second one, and it stays silent when the parent returns. `Start` does not run again
  // for "P" either.
  object.Child(0).Require<Probe>().SetEnabled(false);
  object.SetActive(true);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("C.OnDisable", "P.OnDisable", "P.OnEnable", "P.Update", "P.LateUpdate"));
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndThenEndsEverything) {
  Probe& probe = AddProbe("C", &NewRoot("P"));
  const Handle<IMarked> handle = probe;
  int ticks = 0;
  Frames::EveryUpdate().Subscribe(probe.GetLifetime(), [&] { ++ticks; });

  probe.Object().Parent()->Destroy();
  EXPECT_TRUE(handle);
  Step(2);
  // The frame in progress still ticks once; the second finds the probe's lifetime over.
  EXPECT_EQ(ticks, 1);
  EXPECT_THAT(std::span(calls).last(2), ElementsAre("C.OnDisable", "C.OnDestroy"));
  EXPECT_THAT([&] { *handle; }, FailsWith("IMarked is missing or has been destroyed"));
  EXPECT_EQ(stage_.Find("P"), nullptr);
}

// The probe is also marked for destruction, so a single step passes through all four hooks. In the
// chosen one it adds a child to the dying hierarchy and destroys the parent at once, which
// re-enters destruction when the hook is `OnDisable` or `OnDestroy`.
TEST_F(SceneTest, AnyHookMayDestroyTheHierarchyAroundIt) {
  for (const std::string_view fatal : {"Start", "Update", "OnDisable", "OnDestroy"}) {
    SceneObject& parent = NewRoot("P");
    Probe& first = AddProbe("A", &parent);
    const Handle second = AddProbe("B", &parent);
    first.onHook = [&](std::string_view hook) {
      if (hook != fatal) return;
      SceneObject::Create("Late", first.Object());
      parent.DestroyNow();
    };
    first.Object().Destroy();
    Step();
    EXPECT_FALSE(second) << fatal;
    EXPECT_EQ(std::ranges::count(calls, "A.OnDestroy"), 1) << fatal;
    // This count must come second, as `TakeCalls` empties the list for the next round.
    EXPECT_EQ(std::ranges::count(TakeCalls(), "B.OnDestroy"), 1) << fatal;
    EXPECT_THAT(stage_.ActiveScene().Roots(), IsEmpty()) << fatal;
  }
}

TEST_F(SceneTest, AnErrorStopsOneHookAndNamesItsObject) {
  AddProbe("A", &NewRoot("P")).onHook = [](std::string_view hook) {
    if (hook == "Update") Fail("broken");
  };
  AddProbe("B");
  Testing::ExpectErrorLog("Probe on P/A: broken");
  Step();
  // The failure costs "A" just that one `Update`: other objects still get theirs, and "A" itself
  // goes on to `LateUpdate` in the same frame.
  EXPECT_THAT(calls, testing::IsSupersetOf({"B.Update", "A.LateUpdate"}));
}

TEST_F(SceneTest, RoutinesStopWhenTheObjectIsSwitchedOffOrTheComponentRemoved) {
  Probe& probe = AddProbe("A");
  int ticks = 0;
  const auto count = [&]() -> Routine {
    // Counts resumptions, not starts: the first pass waits before `ticks` has risen, so two steps
    // give 2.
    for (;; ++ticks) co_await NextFrame();
  };
  probe.StartRoutine(count);
  Step(2);
  probe.SetActive(false);
  // Switching back on does not revive the routine, so the next two steps leave the count at 2.
  probe.SetActive(true);
  Step(2);
  EXPECT_EQ(ticks, 2);

  probe.StartRoutine(count);
  probe.DestroyComponent();
  Step(3);
  // Removal waits for the end of the frame, so the routine gets one last tick, from 2 to 3. The
  // object itself remains, without components.
  EXPECT_EQ(ticks, 3);
  EXPECT_THAT(stage_.Find("A")->Components(), IsEmpty());
}

TEST_F(SceneTest, ACopyOfALiveSubtreeKeepsValuesAndRemapsOnlyInnerReferences) {
  Probe& outside = AddProbe("Outside");
  Probe& root = AddProbe("Root");
  Probe& child = AddProbe("Child", &root.Object());
  root.other = &child;
  child.other = &outside;
  child.number = 5;
  child.SetActive(false);

  // The copy goes under the very object being copied, and must not end up containing itself.
  // `root.other` points inside the subtree and is turned to the copied child; `child.other` points
  // outside and is kept.
  Probe& copy = Instantiate(root, root.Object());
  EXPECT_EQ(copy.Object().Path(), "Root/Root(Clone)");
  EXPECT_EQ(copy.other->Object().Path(), "Root/Root(Clone)/Child");
  EXPECT_EQ(copy.other->other.Get(), &outside);
  EXPECT_EQ(*copy.other->number, 5);
  EXPECT_FALSE(copy.other->Object().ActiveSelf());
}

TEST_F(SceneTest, LookUpsGoByPathSuffixAndByInterface) {
  SceneObject& root = Build(R"(<Object name="Modal">
      <Object name="Window"><SceneProbe name="Close" active="false"/><SceneProbe name="OK"/></Object>
    </Object>)");
  EXPECT_EQ(stage_.Find("Window/OK"), root.Find("Window/OK"));
  // In turn: an inactive object, half a segment, a path that skips "Window", half a name, and
  // nothing. A search from `root` does find the inactive one.
  for (const char* path : {"Close", "dow/OK", "Modal/OK", "K", ""}) EXPECT_EQ(stage_.Find(path), nullptr) << path;
  EXPECT_NE(root.Find("Window/Close"), nullptr);
  EXPECT_EQ(stage_.FindComponents<IMarked>().size(), 1);
  EXPECT_EQ(root.GetComponentsInChildren<IMarked>(Inactive::Include).size(), 2);
  EXPECT_THAT([&] { root.SetParent(root.Find("Window")); }, FailsWith("lies within it"));

  root.DestroyChildren();
  // No step is needed: the children are gone from the parent and from look-ups at once.
  EXPECT_EQ(root.ChildCount(), 0);
  EXPECT_EQ(stage_.Find("OK"), nullptr);
}

TEST_F(SceneTest, ReparentingCanKeepThePlaceInTheWorld) {
  SceneObject& turned = Build(R"(<Object x="10" y="5" z="1" scale="2" rotation="-270" size="40"/>)");
  SceneObject& object = Build(R"(<Object x="10" y="9" z="3" size="6"/>)");
  object.SetParent(&turned, Keep::World);
  EXPECT_LT((object.Position() - Vector3{10, 9, 3}).Magnitude(), 1e-4);
  // The world offset is {0, 4, 2}. Undoing a turn of -270 degrees, the same as 90, gives {4, 0},
  // and halving for the parent's scale gives {2, 0}. Depth is not scaled and stays 2.
  EXPECT_LT((object.LocalPosition() - Vector3{2, 0, 2}).Magnitude(), 1e-4);
  EXPECT_FLOAT_EQ(object.LocalRotation(), 270);
  EXPECT_NEAR(object.WorldRect().width, 6, 1e-4);
}

TEST_F(SceneTest, ASingleLoadReplacesAllButSurvivorsAndPreparesBeforeAwake) {
  stage_.Load("One");
  NewRoot("Survivor").SurviveLoads();
  TakeCalls();
  EXPECT_THROW(stage_.Load("Broken"), std::runtime_error);
  // A failed load leaves the present scene alone: "A" was neither disabled nor destroyed.
  EXPECT_THAT(calls, IsEmpty());

  Container container;
  container.Bind<Service>();
  // The callback runs after the old scene has ended and before the new one wakes, so injected
  // services are there in `Awake`.
  stage_.Load("Two", LoadMode::Single, [&](Scene& scene) { scene.Inject(container); });
  EXPECT_THAT(calls, ElementsAre("A.OnDisable", "A.OnDestroy", "B.Construct7", "B.Awake", "B.OnEnable"));
  EXPECT_NE(stage_.Find("Survivor"), nullptr);
  EXPECT_EQ(stage_.FindScene("One"), nullptr);
}

TEST_F(SceneTest, MergingMovesObjectsWithoutDisturbingThem) {
  Scene& one = stage_.Load("One");
  Start(lifetime_, stage_.LoadAsync("Two", LoadMode::Additive));
  EXPECT_EQ(stage_.FindScene("Two"), nullptr);
  Step();
  TakeCalls();
  // The first scene's objects move into the second, which becomes the active one.
  stage_.Merge(one, *stage_.FindScene("Two"));
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(stage_.ActiveScene().Name(), "Two");
  EXPECT_EQ(stage_.Find("A")->GetScene(), &stage_.ActiveScene());
}

TEST_F(SceneTest, APoolReusesWhatItIsGivenBackOnce) {
  SceneObject& shelf = NewRoot("Shelf");
  ObjectPool pool(shelf, []() -> SceneObject& { return NewRoot("Cell"); });
  SceneObject& cell = pool.Take();
  pool.Return(cell);
  EXPECT_EQ(cell.Parent(), &shelf);
  EXPECT_FALSE(cell.ActiveSelf());
  EXPECT_THAT([&] { pool.Return(cell); }, FailsWith("in its pool already"));
  EXPECT_EQ(&pool.Take(), &cell);
  // The pool is empty again, so a second cell has to be made.
  EXPECT_NE(&pool.Take(), &cell);
}

}  // namespace
}  // namespace Vorlan::Engine
