/*
 * Checks the list of debug endpoints with its request form, and what becomes of the debug controls
 * on the title screen. SetList() turns an answer into one cell per endpoint, and pressing a cell
 * shows the executor with an input field for each of that endpoint's parameter names. The tests
 * build the components from markup and call Step() after a change before they look at the scene.
 */
#include "Debug/DebugScene/DebugScene.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Debug::DebugScene {
namespace {

using Data::Api::Response::DebugApiListApiResponse;
using Data::Api::Response::DebugApiResponseData;

class EndpointList : public Testing::EngineTest {
 protected:
  // The ids in the markup tie labels, buttons and templates to their components. The id "title"
  // stands in both the cell and the executor, which are separate components. The executor starts
  // inactive and appears when a cell is pressed.
  EndpointList()
      : list_(Build<DebugApiList>(R"(<Canvas>
                <Row component="DebugApiList">
                  <Label id="empty" name="Empty" text="なし"/>
                  <Column id="content" name="Content">
                    <Template id="cell">
                      <Row component="DebugApiCell"><Label id="title"/><Button id="button" text="開く"/></Row>
                    </Template>
                  </Column>
                  <Column id="executor" name="Executor" component="DebugApiExecutor" active="false">
                    <Label id="title" name="ExecutorTitle"/>
                    <IconButton id="closeButton" name="Close" icon="Close"/>
                    <Column id="parameterContent" name="Parameters">
                      <Template id="parameterCell">
                        <Row component="DebugApiParameterCell"><Label id="keyLabel"/><InputField id="input"/></Row>
                      </Template>
                    </Column>
                  </Column>
                </Row>
              </Canvas>)")) {
    Step();
  }

  static DebugApiListApiResponse Answer(std::vector<DebugApiResponseData> entries) {
    DebugApiListApiResponse answer;
    // Result is optional and emplace() creates it. Answer({}) therefore has a Result with an empty
    // list, while a default-made answer has no Result at all.
    answer.Result.emplace().ApiList = std::move(entries);
    return answer;
  }
  [[nodiscard]] std::vector<DebugApiCell*> Cells() const {
    // The search starts at Content, so the executor beside it is left out.
    return list_.Object().Find("Content")->GetComponentsInChildren<DebugApiCell>();
  }
  // The executor is found while it is inactive too, which the first test needs because it fetches
  // it before pressing a cell.
  [[nodiscard]] DebugApiExecutor& Executor() const { return *list_.Object().Find("Executor")->GetComponent<DebugApiExecutor>(); }
  // Clicks the button directly, so neither the pointer nor the layout plays a part. The object
  // must contain a button.
  static void Press(Engine::SceneObject& object) { object.GetComponentInChildren<Engine::Button>()->Click(); }

  DebugApiList& list_;
};

TEST_F(EndpointList, ACellPerEndpointOpensItsFormWithAFieldPerName) {
  // Each entry gives the address, the title and the parameter names in that order.
  list_.SetList(Answer({{"/debug/give", "アイテム付与", {"item_id", "count"}}, {"/debug/reset", "リセット", {"scope"}}}));
  Step();
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 2U);
  EXPECT_EQ(cells[0]->Data().Url, "/debug/give");
  EXPECT_EQ(cells[1]->Data().Title, "リセット");
  EXPECT_FALSE(list_.Object().Find("Empty")->ActiveSelf());

  auto& executor = Executor();
  Press(cells[0]->Object());
  Step();
  ASSERT_TRUE(executor.Object().ActiveSelf());
  EXPECT_EQ(executor.Shown().Title, "アイテム付与");
  ASSERT_EQ(executor.Parameters().size(), 2U);
  EXPECT_EQ(executor.Parameters()[0]->PostKey(), "item_id");
  EXPECT_EQ(executor.Parameters()[1]->PostKey(), "count");

  // The next endpoint's form replaces the fields of the last one.
  Press(cells[1]->Object());
  Step();
  ASSERT_EQ(executor.Parameters().size(), 1U);
  EXPECT_EQ(executor.Parameters()[0]->PostKey(), "scope");
  // The executor's own list and the cells in the scene are checked separately: a field left over
  // from the first form would still be found here after the list had shrunk to one.
  EXPECT_EQ(executor.Object().Find("Parameters")->GetComponentsInChildren<DebugApiParameterCell>().size(), 1U);

  Press(*executor.Object().Find("Close"));
  Step();
  EXPECT_FALSE(executor.Object().ActiveSelf());
}

TEST_F(EndpointList, AnAnswerWithoutEndpointsLeavesTheListEmpty) {
  // The two answers are the two ways of having no endpoints, a missing Result and an empty list.
  // Neither may fail or make a cell.
  list_.SetList(DebugApiListApiResponse{});
  list_.SetList(Answer({}));
  Step();
  EXPECT_TRUE(Cells().empty());
  EXPECT_TRUE(list_.Object().Find("Empty")->ActiveSelf());
}

class TitleDebugTools : public Testing::EngineTest {
 protected:
  static Engine::SceneObject* Named(Engine::SceneObject& root, std::string_view name) {
    // Inactive objects are included because a hidden control would otherwise give null and look
    // the same as a removed one.
    return root.FindIf([name](Engine::SceneObject& object) { return object.Name() == name; }, Engine::Inactive::Include);
  }
};

TEST_F(TitleDebugTools, TheTitlesWayInRemovesItselfAndTheOtherControlsHide) {
  auto& root = Build(R"(<Canvas><Include src="Debug/TitleDebugButton"/></Canvas>)");
  Step(2);
  // These controls must be gone from the scene altogether, while those in the next loop still
  // exist and are only inactive.
  for (const char* gone : {"TitleDebugButton", "DebugURLReplace"}) EXPECT_EQ(Named(root, gone), nullptr) << gone;
  for (const char* hidden : {"DebugButton", "TutorialSkipDebugUI"}) {
    ASSERT_NE(Named(root, hidden), nullptr) << hidden;
    EXPECT_FALSE(Named(root, hidden)->ActiveSelf()) << hidden;
  }
}

}  // namespace
}  // namespace Vorlan::Debug::DebugScene
