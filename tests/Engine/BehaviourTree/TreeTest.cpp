/*
 * Runs behaviour trees written as XML and compares the order in which their tasks ran. Own()
 * parses a tree and hands it to the BehaviourTreeOwner of a new object; nothing runs until the
 * next Step(), which ticks the tree once a frame. Script plays back a list of answers and writes
 * its hooks into the shared list calls, which the fixture empties before a test. The tests then
 * read that list, the root's status and the blackboard, where Script counts its updates in
 * Counter.
 */
#include "Engine/BehaviourTree/StockNodes.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Logs/Failures.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;
using Testing::ExpectErrorLog;
using testing::HasSubstr;
using Testing::NewRoot;

// Shared by the scripts of whichever trees are running, so a tree left over from one case would
// write into the next one's list.
std::vector<std::string> calls;

/// Answers what `Script` says, one status a tick, and writes down its hooks.
class Script final : public ActionTask {
 public:
  Setting<std::string> label_{this, "label"};
  Setting<std::vector<std::string>> answers_{this, "answers"};
  // Bound by default to the blackboard's Counter, so a tree that declares this variable gets one
  // count for each update of its scripts.
  Parameter<int> counter_{this, "counter", Bound{"Counter"}};
  // A text here makes OnInit() refuse the task and give the text as its reason.
  Setting<std::string> refuse_{this, "refuse"};

 private:
  std::optional<std::string> OnInit() override {
    if (!refuse_.Value().empty()) return refuse_.Value();
    return std::nullopt;
  }
  void OnExecute() override {
    calls.push_back(label_.Value() + ".execute");
    // An action that is entered again plays its answers from the first.
    tick_ = 0;
  }
  void OnUpdate() override {
    counter_.SetValue(counter_.Value() + 1);
    const auto& answers = answers_.Value();
    // The last answer repeats once the list is used up: "r, s" gives r on the first update and s
    // from then on. Without a list the script succeeds on its first update.
    const std::string answer = answers.empty() ? "s" : answers[std::min(tick_++, answers.size() - 1)];
    // Any other answer, such as r, ends nothing and leaves the action running.
    if (answer == "s") EndAction(true);
    if (answer == "f") EndAction(false);
  }
  void OnStop(bool interrupted) override { calls.push_back(label_.Value() + (interrupted ? ".interrupted" : ".stopped")); }

  std::size_t tick_ = 0;
};

/// True once the event "Go" has been heard, for the rest of that frame.
class HeardGo final : public ConditionTask {
 private:
  void OnEnable() override {
    // The subscription lasts as long as the condition is enabled. The event itself pushes the
    // answer, since OnCheck() says false whenever it is asked.
    Tree().OnEvent().Subscribe(WhileEnabled(), [this](const std::string& name) {
      if (name == "Go") YieldReturn(true);
    });
  }
  bool OnCheck() override { return false; }
};

/// Sends "Go" to the owner on its object during the updates of the frame after it is asked.
class Sender final : public Component {
 public:
  bool send = false;

 private:
  void Update() override {
    // The flag is cleared as it is read, so one request sends one event. The object must already
    // carry a BehaviourTreeOwner by then.
    if (std::exchange(send, false)) Object().GetComponent<BehaviourTreeOwner>()->SendEvent("Go");
  }
};

// Makes the two classes known as XML tags, with the kind that decides where they may stand:
// HeardGo inside an Actions element is refused.
VORLAN_TREE_ELEMENT(Script, Action);
VORLAN_TREE_ELEMENT(HeardGo, Condition);

class TreeTest : public Testing::EngineTest {
 protected:
  TreeTest() { calls.clear(); }

  static TreeAssetPtr Read(std::string_view xml) { return TreeAsset::Parse(xml, "Test.xml"); }

  /// An owner on a fresh object that runs `xml`.
  BehaviourTreeOwner& Own(std::string_view xml) {
    SceneObject& object = NewRoot("Boss");
    auto& owner = object.AddComponent<BehaviourTreeOwner>();
    owner.SetGraph(Read(xml));
    return owner;
  }

  // The tree must declare Counter as an int: Find() gives null for an absent variable, and
  // any_cast throws for another type.
  static int Counter(BehaviourTreeOwner& owner) { return std::any_cast<int>(owner.GetBlackboard().Find("Counter")->Value()); }
};

TEST_F(TreeTest, SequenceAndSelectorStopAtTheRightChildAndResumeWhereTheyRan) {
  auto& owner = Own(R"(
    <tree repeat="false">
      <Blackboard><Variable name="Counter" type="int"/></Blackboard>
      <Selector>
        <Script label="a" answers="f"/>
        <Sequence>
          <Script label="b" answers="r, s"/>
          <Script label="c"/>
        </Sequence>
        <Script label="never"/>
      </Selector>
    </tree>)");
  // The first tick fails a and leaves b running; the second resumes at b and goes on to c. That
  // makes 1 + 2 + 1 = 4 updates, where starting over from a would give 5. With repeat off, the
  // third frame adds nothing.
  Step(3);
  EXPECT_THAT(calls, ElementsAre("a.execute", "b.execute", "c.execute"));
  EXPECT_EQ(owner.Graph()->RootStatus(), NodeStatus::Success);
  EXPECT_FALSE(owner.IsRunning());
  EXPECT_EQ(Counter(owner), 4);
}

TEST_F(TreeTest, ParallelPoliciesEndAsTheySay) {
  struct Case {
    const char* policy;
    const char* first;
    const char* second;
    NodeStatus expected;
    int ticks;
  };
  // In the first case x fails on tick 2, and in the second its success on that tick completes the
  // pair. In the third no child succeeds, which is settled when y fails on tick 3. In the last,
  // y's failure on tick 2 comes before x's success on tick 3.
  for (const Case& test :
       {Case{"FirstFailure", "r, f", "s", NodeStatus::Failure, 2}, Case{"FirstFailure", "r, s", "s", NodeStatus::Success, 2},
        Case{"FirstSuccess", "f", "r, r, f", NodeStatus::Failure, 3},
        Case{"FirstSuccessOrFailure", "r, r, s", "r, f", NodeStatus::Failure, 2}}) {
    SCOPED_TRACE(test.policy);
    auto& owner = Own(fmt::format(R"(
      <tree repeat="false">
        <Parallel policy="{}"><Script label="x" answers="{}"/><Script label="y" answers="{}"/></Parallel>
      </tree>)",
                                  test.policy, test.first, test.second));
    Step(test.ticks);
    EXPECT_EQ(owner.Graph()->RootStatus(), test.expected);
    EXPECT_FALSE(owner.IsRunning());
  }
}

TEST_F(TreeTest, RepeatInterruptAndIfResetWhatRuns) {
  auto& owner = Own(R"(
    <tree>
      <Blackboard><Variable name="Stop" type="bool"/><Variable name="Counter" type="int"/></Blackboard>
      <Interrupt>
        <When><CheckVariable variable="$Stop" value="true"/></When>
        <Repeat mode="Times" times="2"><Script label="run" answers="r, r, s"/></Repeat>
      </Interrupt>
    </tree>)");
  // The script succeeds on tick 3, so its second run begins on tick 4. Setting Stop then cuts that
  // run short, and the interrupt reports failure.
  Step(4);
  EXPECT_THAT(calls, ElementsAre("run.execute", "run.execute"));
  owner.GetBlackboard().Find("Stop")->SetValue(true);
  Step(1);
  EXPECT_THAT(calls, ElementsAre("run.execute", "run.execute", "run.interrupted"));
  EXPECT_EQ(owner.Graph()->RootStatus(), NodeStatus::Failure);
}

TEST_F(TreeTest, AParallelOrRepeatThatHasEndedStartsAfreshWhenADynamicParentEntersItAgain) {
  struct Case {
    const char* first;
    std::vector<std::string> expected;
  };
  for (const Case& test : {
           // Each tick the parallel runs both its children and fails again, so the wait behind it goes on.
           Case{R"(<Parallel><Script label="p" answers="f"/><Script label="q"/></Parallel>)",
                {"p.execute", "q.execute", "wait.execute", "p.execute", "q.execute", "p.execute", "q.execute"}},
           // It counts its two runs afresh: the first of them runs, and the wait behind it gives way.
           Case{R"(<Repeat mode="Times" times="2"><Script label="p" answers="f"/></Repeat>)",
                {"p.execute", "p.execute", "wait.execute", "p.execute", "wait.interrupted"}},
       }) {
    SCOPED_TRACE(test.first);
    // Destroying the previous case's tree while its wait was running adds an interrupted entry,
    // which must not count here.
    calls.clear();
    auto& owner = Own(fmt::format(R"(
      <tree>
        <Blackboard><Variable name="Counter" type="int"/></Blackboard>
        <Selector dynamic="true">{}<Script label="wait" answers="r"/></Selector>
      </tree>)",
                                  test.first));
    // IsRunning() is false until the owner has had a frame, so without this step the loop below
    // would end at once.
    Step(1);
    while (calls.size() < test.expected.size() && owner.IsRunning()) Step(1);
    EXPECT_EQ(calls, test.expected);
    // These trees repeat, so the owner has to go, with a frame for that to take effect, before the
    // next case fills the list.
    owner.Object().Destroy();
    Step(1);
  }
}

TEST_F(TreeTest, VariablesAreCheckedSetAddedAndRemovedWhileTheTreeRuns) {
  auto& owner = Own(R"(
    <tree repeat="false">
      <Blackboard><Variable name="Phase" type="int" value="1"/></Blackboard>
      <Sequence>
        <CheckVariable variable="$Phase" method="LessThan" value="2"/>
        <SetVariable variable="$Phase" value="2"/>
        <SetVariable variable="$Fresh" type="Vector2" value="1 2"/>
        <CheckVariable variable="$Phase" method="GreaterOrEqual" value="2"/>
        <CheckVariable variable="$Missing" invert="true"/>
      </Sequence>
    </tree>)");
  // One frame is enough: none of the five children stays running, so the sequence passes through
  // them in a single tick. Fresh comes into being by being set, and the inverted check on the
  // absent Missing succeeds.
  Step();
  EXPECT_EQ(owner.Graph()->RootStatus(), NodeStatus::Success);
  Blackboard& blackboard = owner.GetBlackboard();
  EXPECT_EQ(std::any_cast<int>(blackboard.Find("Phase")->Value()), 2);
  EXPECT_EQ(std::any_cast<Vector2>(blackboard.Find("Fresh")->Value()), (Vector2{1, 2}));
  EXPECT_TRUE(blackboard.Remove("Fresh"));
  EXPECT_EQ(blackboard.Find("Fresh"), nullptr);
}

TEST_F(TreeTest, ParametersAreFixedBoundOrNone) {
  Script script;
  Blackboard blackboard;
  script.SetBlackboard(&blackboard);
  EXPECT_TRUE(script.counter_.IsNull()) << "bound to a variable that is absent";
  // The binding is resolved late: a variable added after SetBlackboard() is still found.
  blackboard.Add("Counter", 5);
  EXPECT_EQ(script.counter_.Value(), 5);
  script.counter_.SetNone();
  EXPECT_TRUE(script.counter_.IsNull());
  // With neither a binding nor a fixed value the write is dropped, and reading gives 0. SetText()
  // then supplies a fixed value.
  script.counter_.SetValue(9);
  EXPECT_EQ(script.counter_.Value(), 0);
  script.counter_.SetText("3");
  EXPECT_EQ(script.counter_.Value(), 3);

  Parameter<SceneObject*> object(nullptr, "object", Bound{"Object"});
  object.SetBlackboard(&blackboard);
  blackboard.Add<SceneObject*>("Object", nullptr);
  EXPECT_TRUE(object.IsNull()) << "a null value differs from an absent variable, but both are null";
  EXPECT_NE(blackboard.Find("Object"), nullptr);
  EXPECT_THROW(blackboard.Find("Counter")->SetValue(std::string("text")), std::invalid_argument);
}

TEST_F(TreeTest, ARefusedTaskFailsWithItsReasonAndIsAskedAgain) {
  ExpectErrorLog("Script (Test.xml, Test.xml:3): not yet");
  ExpectErrorLog("Script (Test.xml, Test.xml:3): not yet");
  auto& owner = Own(R"(
    <tree>
      <Script refuse="not yet"/>
    </tree>)");
  Step(2);
  EXPECT_EQ(owner.Graph()->RootStatus(), NodeStatus::Failure);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TreeTest, ACustomEventHoldsUntilTheFrameEnds) {
  auto& owner = Own(R"(
    <tree>
      <Blackboard><Variable name="Counter" type="int"/></Blackboard>
      <Sequence><HeardGo/><Script label="went"/></Sequence>
    </tree>)");
  auto& sender = owner.Object().AddComponent<Sender>();
  Step();
  sender.send = true;
  Step();  // The tree ticks after the other updates of the frame in which the event came.
  EXPECT_THAT(calls, ElementsAre("went.execute"));
  owner.SendEvent("Go");  // Between frames: that frame has ended.
  Step(2);
  EXPECT_THAT(calls, ElementsAre("went.execute"));
}

TEST_F(TreeTest, NestedTreesRunOnTheSameAgentAndSeeTheOuterVariables) {
  auto& owner = Own(R"(
    <tree repeat="false">
      <Blackboard><Variable name="Counter" type="int"/></Blackboard>
      <Sequence>
        <SubTree>
          <Blackboard><Variable name="Inner" type="int" value="4"/></Blackboard>
          <Sequence><CheckVariable variable="$Inner" value="4"/><Script label="inner" answers="r, s"/></Sequence>
        </SubTree>
        <Script label="after"/>
      </Sequence>
    </tree>)");
  // The inner script is updated on both ticks and the one behind it on the second, which makes
  // three counts.
  Step(2);
  EXPECT_THAT(calls, ElementsAre("inner.execute", "after.execute"));
  EXPECT_EQ(Counter(owner), 3) << "the inner script counts on the outer variable";
  EXPECT_EQ(owner.GetBlackboard().Find("Inner"), nullptr);
}

TEST_F(TreeTest, WhatAFileNamesIsReadWithItAndServesItsLaterCopies) {
  TreeAssetPtr tree;
  {
    // A downloaded bundle is open only while the file that is asked for is read.
    const Assets::Overlay bundle([](std::string_view path) -> std::optional<std::string> {
      if (path == "Trees/Inner.xml") return R"(<tree repeat="false"><Script label="inner"/></tree>)";
      if (path == "Trees/Other.xml") return R"(<tree repeat="false"><Script label="other"/></tree>)";
      if (path == "Trees/Third.xml") return R"(<tree repeat="false"><Script label="third"/></tree>)";
      if (path == "Trees/Middle.xml") return R"(<tree repeat="false"><SubTree src="Trees/Inner"/></tree>)";
      if (path == "Trees/Outer.xml") {
        return R"(<tree repeat="false">
                    <Blackboard><Variable name="Next" type="BehaviourTree" value="Trees/Third"/></Blackboard>
                    <Sequence>
                      <SubTree src="Trees/Middle"/>
                      <SubTree><SubTree src="Trees/Other"/></SubTree>
                      <SubTree src="$Next"/>
                    </Sequence>
                  </tree>)";
      }
      return std::nullopt;
    });
    // The overlay ends with this block, so whatever the trees name, at any depth or through a
    // variable, has to be read during this call. A file first asked for at a tick would no longer
    // be served from it.
    tree = Resources::Load<TreeAsset>("Trees/Outer");
  }
  ASSERT_TRUE(tree);
  NewRoot("Boss").AddComponent<BehaviourTreeOwner>().SetGraph(tree);
  Step(2);
  EXPECT_THAT(calls, ElementsAre("inner.execute", "other.execute", "third.execute"))
      << "through a named tree, a tree of its own and a variable";
}

TEST_F(TreeTest, TheOwnerStartsByItselfOnceItHasATreeAndStopsWithItsObject) {
  auto& owner = Own(R"(<tree><Script label="s" answers="r"/></tree>)");
  EXPECT_FALSE(owner.IsRunning());
  Step();
  EXPECT_TRUE(owner.IsRunning());
  owner.Object().Destroy();
  Step();
  EXPECT_THAT(calls, ElementsAre("s.execute", "s.interrupted"));
}

TEST_F(TreeTest, DestroyObjectRemovesTheAgentAtTheEndOfTheFrame) {
  auto& owner = Own(R"(<tree><DestroyObject/></tree>)");
  // Held as a handle because the owner's reference dies with the object, while a handle can still
  // be asked and then turns false.
  const Handle<SceneObject> object = owner.Object();
  Step(2);
  EXPECT_FALSE(object);
}

TEST_F(TreeTest, ABadFileNamesItsLine) {
  struct Case {
    const char* body;
    const char* error;
  };
  for (const Case& test : {
           Case{"<Nothing/>", "Test.xml:3: there is no tree node or task called <Nothing>"},
           Case{"<Script lable=\"x\"/>", "Test.xml:3: <Script> has no parameter called lable"},
           Case{"<Repeat times=\"many\"><Script/></Repeat>", "Test.xml:3: times:"},
           Case{"<Repeat><Script/><Script/></Repeat>", "Test.xml:3: <Repeat> holds at most 1 node"},
           Case{"<If><Script/></If>", "Test.xml:3: <If> needs a <When>"},
           Case{"<Script label=\"$x\"/>", "Test.xml:3: label is a setting and cannot be bound"},
           Case{"<Sequence>\n<Actions><HeardGo/></Actions></Sequence>", "Test.xml:4: <HeardGo> is not an action"},
       }) {
    SCOPED_TRACE(test.body);
    try {
      Read(fmt::format("<tree>\n<Blackboard/>\n{}\n</tree>", test.body));
      ADD_FAILURE() << "no error";
    } catch (const MarkupError& error) {
      EXPECT_THAT(error.what(), HasSubstr(test.error));
    }
  }
}

}  // namespace
}  // namespace Vorlan::Engine
