/*
 * Takes templates from XML markup to live scene objects and checks names, texts, references and
 * errors along the way. The tests of markup build inline snippets, some including small files that
 * the fixture serves from a map, and many read the result through Card, a component that gathers
 * several kinds of reference. The tests of reading ahead start routines under a Lifetime and step
 * the frame loop by hand, so what they check is which Step ends which reading. Loaded templates
 * outlast a test, so one that needs a fresh reading first calls BeginChange and then LetUnusedGo.
 */
#include "Engine/Template/Blueprint.h"
#include "Engine/Template/Element.h"
#include "Engine/Template/Theme.h"
#include "Engine/Ui/Button.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;

VORLAN_ENUM(Side, TopLeft, BottomRight);

struct Point {
  int number;
  static Point Read(const Element& element) { return {element.Get<int>("number")}; }
};

// Each member registers itself with the component under the name that markup uses, either as an
// attribute or as the id of an object below the card. A missing title is an error, while a missing
// close only leaves that reference empty.
struct Card final : Component {
  Ref<Label> title{this, "title"};
  OptionalRef<Button> close{this, "close"};
  RefList<SceneObject> marks{this, "marks"};
  TemplateList cells{this, "cells"};
  Field<std::vector<Side>> sides{this, "sides"};
  // Filled from <point> elements inside the card, each turned into a Point by Point::Read.
  Records<Point> points{this, "point"};
};
// Markup knows the class as TestCard, both as a tag and as the value of a component attribute.
VORLAN_COMPONENT_AS(Card, "TestCard");

class TemplateTest : public Testing::EngineTest {
 protected:
  static std::vector<std::string> ChildNames(const SceneObject& object) {
    std::vector<std::string> names;
    for (const SceneObject* child : object.Children()) names.push_back(child->Name());
    return names;
  }

  // Frame.xml holds the features under test: default parameters, a conditional object, an unnamed
  // slot with fallback content and an object that exists only if its slot is filled. Loop.xml and
  // Ring.xml refer to themselves, by an include and by a template field, and Bad.xml has its
  // mistake on its third line. The transparent comparator lets the overlay look up a string_view
  // without making a string.
  std::map<std::string, std::string, std::less<>> files_{{"Frame.xml", R"(<Template title="none" closable="">
          <Object width="100">
            <Label id="title" text="[${title}] $$5"/>
            <Clickable id="close" if="$closable"/>
            <Slot><Object name="Empty"/></Slot>
            <Object name="Footer" ifSlot="footer"><Slot name="footer"/></Object>
          </Object>
        </Template>)"},
                                                         {"Loop.xml", R"(<Object><Include src="Loop"/></Object>)"},
                                                         {"Ring.xml", R"(<TestCard cells="Ring"><Label id="title"/></TestCard>)"},
                                                         {"Bad.xml", "<Object>\n\n<Label fontSize='big'/></Object>"}};
  // Reads files_ through this, so it is declared after the map and destroyed before it. A path
  // that is not in the map gives nullopt, and built-in templates can still be loaded by these
  // tests.
  Assets::Overlay overlay_{[this](std::string_view path) {
    const auto file = files_.find(path);
    return file == files_.end() ? std::nullopt : std::optional(file->second);
  }};
};

TEST_F(TemplateTest, AnIncludeTakesParametersOverridesAndSlots) {
  // With nothing passed, closable is empty and drops the Clickable, the unnamed slot keeps its
  // fallback Empty, and Footer goes because no content names its slot.
  const SceneObject& bare = Build(R"(<Include src="Frame"/>)");
  EXPECT_THAT(ChildNames(bare), ElementsAre("Title", "Empty"));
  // The parameter's default fills ${title}, and $$ stands for one dollar sign.
  EXPECT_EQ(bare.Child(0).Require<Label>().Text(), "[none] $5");

  // Title and closable are parameters of Frame, whereas component and size are none and so apply
  // to its root, where size 50 wins over the file's width of 100. The Repeat names no slot and
  // therefore replaces Empty; $index counts from 0, which gives x0 and y1.
  const auto& card = Build<Card>(R"(<Include src="Frame" component="TestCard" title="A" closable="true" size="50">
      <Object name="OK" slot="footer"/>
      <Repeat each="x, y"><Object id="marks" name="$item$index"/></Repeat>
    </Include>)");
  EXPECT_THAT(ChildNames(card.Object()), ElementsAre("Title", "Close", "x0", "y1", "Footer"));
  EXPECT_NE(card.Object().Find("Footer/OK"), nullptr);
  EXPECT_EQ(card.Object().Size().x, 50);
  EXPECT_EQ(card.title->Text(), "[A] $5");
  EXPECT_TRUE(card.close);
  // Two objects share the id marks, and the list takes both in the order of the markup.
  EXPECT_EQ(card.marks[1].Name(), "y1");
}

TEST_F(TemplateTest, IdsArePrivateToTheirFileAndSubtree) {
  // The first card holds an include with its own title and close, the second reaches into a
  // sibling include by a dotted path, and the third goes two ids deep into a Window below itself.
  const auto cards = Build(R"(<Object>
      <TestCard><Include src="Frame" closable="true"/><Label id="title" text="own"/></TestCard>
      <TestCard title="@frame.title" marks="@b @a"/>
      <TestCard title="@window.heading.label"><Window id="window" title="deep"/></TestCard>
      <Include id="frame" src="Frame" title="far"/>
      <Object id="a"/><Object id="b"/><Clickable id="close"/>
    </Object>)")
                         .GetComponentsInChildren<Card>();
  EXPECT_EQ(cards[0]->title->Text(), "own");
  // Two objects have the id close, but one is private to Frame.xml and the other lies outside the
  // card's subtree, so the optional reference stays empty.
  EXPECT_FALSE(cards[0]->close);
  EXPECT_EQ(cards[1]->title->Text(), "[far] $5");
  EXPECT_EQ(cards[2]->title->Text(), "deep");
  // An explicit list keeps the order in which it is written, @b before @a, not that of the
  // objects.
  EXPECT_EQ(cards[1]->marks[0].Name(), "B");
}

TEST_F(TemplateTest, FieldsRecordsAndInlineTemplatesReachTheCopy) {
  // Enum values are accepted both hyphenated and in camel case.
  const auto& card = Build<Card>(R"(<TestCard sides="bottom-right topLeft">
      <Label id="title"/>
      <Repeat count="2"><point number="$number"/></Repeat>
      <Template id="cells"><Label name="Cell" text="a\nb"/></Template>
    </TestCard>)");
  EXPECT_THAT(*card.sides, ElementsAre(Side::BottomRight, Side::TopLeft));
  // Unlike $index, $number counts from 1, so two turns give 1 and 2.
  EXPECT_EQ(card.points->back().number, 2);
  // Only the title is a child: the point records and the inline template fill fields and leave no
  // objects in the card.
  EXPECT_EQ(card.Object().ChildCount(), 1);
  const auto& cell = card.cells[0]->Instantiate<Label>(card.Object());
  EXPECT_EQ(cell.Object().Name(), "Cell(Clone)");
  // The raw string passes a backslash and an n to the parser, while this literal holds a real line
  // break, so the markup must have resolved the escape.
  EXPECT_EQ(cell.Text(), "a\nb");
}

TEST_F(TemplateTest, AttributesWinOverStylesAndStylesOverTheDefault) {
  auto& label = Build<Label>(R"(<Label style="heading note" color="accent/0.5"/>)");
  // Of the two styles listed, the size has to agree with note, the later one.
  EXPECT_EQ(label.FontSize(), Theme::GetStyle("Label", "note").Get<float>("fontSize"));
  EXPECT_EQ(label.GetColor(), Theme::GetColor("accent").WithAlpha(0.5F));
  // Setting a style at run time also replaces the colour that the attribute gave.
  label.SetStyle("note");
  EXPECT_EQ(label.GetColor(), Theme::GetColor("muted"));
}

// Made a piece at a time, a template is what it is when made at once: every object exists before a field refers to one.
TEST_F(TemplateTest, ATemplateMadeInPiecesIsTheSameAsOneMadeAtOnce) {
  // The title refers forward to a label that comes last, and b lies inside a, so fields loaded
  // while objects were still being made would find nothing to refer to.
  const auto markup = Element::Parse(R"(<TestCard title="@late" marks="@a, @b">
      <Object id="a"><Object id="b"/></Object>
      <Template id="cells"><Label name="Cell" text="cell"/></Template>
      <Label id="late" text="title"/>
    </TestCard>)",
                                     "Pieces.xml");
  const Blueprint blueprint = Expand(markup, "Pieces", {});
  TemplateBuilder builder(blueprint);
  // Starts at 1 because the call to Advance that returns true ends the loop without being counted:
  // eight calls that return false and a last one make 9. The assertion stops a builder that never
  // finishes.
  int pieces = 1;
  for (; !builder.Advance(1); ++pieces) ASSERT_LT(pieces, 100);
  EXPECT_EQ(pieces, 9) << "its four children made, and then the fields of its five nodes loaded";
  for (const TemplatePtr& made : {builder.Take(), Engine::Build(blueprint)}) {
    auto& card = made->Instantiate<Card>(Testing::AtRoot());
    EXPECT_EQ(card.title->Text(), "title");
    // The reference must lead to the label inside this copy, not to the one in the template it was
    // copied from.
    EXPECT_EQ(&card.title->Object(), card.Object().Find("Late"));
    ASSERT_EQ(card.marks.size(), 2u);
    EXPECT_EQ(card.marks[1].Parent(), &card.marks[0]);
    EXPECT_EQ(card.cells[0]->Instantiate<Label>(Testing::AtRoot()).Text(), "cell");
  }
}

TEST_F(TemplateTest, ABuiltInTemplateReadAheadIsKeptUnlessOneWasLoadedMeanwhile) {
  const std::string backdrop = "Widgets/Frames/Backdrop";
  Lifetime reading;
  // At one object a frame the reading is still under way after the next Step, when Load makes the
  // whole template at once. The five further steps let the reading run to its end, where its own
  // result must not replace the loaded one.
  Start(reading, Template::ReadAhead(FrameLoop::Current(), backdrop, 1));
  Step();
  const TemplatePtr meanwhile = Template::Load(backdrop);
  Step(5);
  EXPECT_EQ(Template::Load(backdrop), meanwhile);
}

// Sets the flag only when the routine finishes normally; if it fails or its Lifetime ends first,
// the line after co_await is not reached. The routine is taken by value and so lives in the
// coroutine, but the flag is a reference and must outlive it.
Routine NotingTheEnd(Routine routine, bool& ended) {
  co_await std::move(routine);
  ended = true;
}

/// A menu opened while it is read ahead reads it quickly: the slow reading ahead is joined, and ends with it.
TEST_F(TemplateTest, ASecondReadingAheadOfATemplateJoinsTheFirst) {
  const std::string backdrop = "Widgets/Frames/Backdrop";
  bool slowEnded = false;
  bool quickEnded = false;
  Lifetime reading;
  Start(reading, NotingTheEnd(Template::ReadAhead(FrameLoop::Current(), backdrop, 1), slowEnded));
  Start(reading, NotingTheEnd(Template::ReadAhead(FrameLoop::Current(), backdrop, 100), quickEnded));
  EXPECT_TRUE(quickEnded);
  Step();
  EXPECT_TRUE(slowEnded) << "read at one object a frame, it would not be whole yet";
  const TemplatePtr read = Template::Load(backdrop);
  // Reading ahead what is already loaded must leave the kept template in place.
  Start(reading, Template::ReadAhead(FrameLoop::Current(), backdrop, 1));
  Step(5);
  EXPECT_EQ(Template::Load(backdrop), read);
}

// Working out a file's markup costs about as much as making a piece of its objects, so they do not share a frame.
TEST_F(TemplateTest, AReadingAheadMakesItsFirstObjectsInTheFrameAfterItWorksOutTheMarkup) {
  // Read anew, whatever other tests read before.
  Template::BeginChange();
  // Drops the templates that nobody holds and that were not asked for since BeginChange, so that
  // call has to come first.
  Template::LetUnusedGo();
  bool ended = false;
  Lifetime reading;
  // The allowance of 1000 objects is far more than the template needs, so only the working out of
  // the markup can keep it from ending in the first frame.
  Start(reading, NotingTheEnd(Template::ReadAhead(FrameLoop::Current(), "Widgets/Frames/Backdrop", 1000), ended));
  EXPECT_FALSE(ended);
  Step();
  EXPECT_TRUE(ended) << "a small template is whole in the next frame";
}

/// As in the game, with no overlay: a reading ahead works out its markup on a worker.
using ReadAheadTest = Testing::EngineTest;

TEST_F(ReadAheadTest, TheMarkupIsWorkedOutAsideWhileTheFrameGoesOn) {
  Template::BeginChange();
  Template::LetUnusedGo();
  const std::string backdrop = "Widgets/Frames/Backdrop";
  bool slowEnded = false;
  bool quickEnded = false;
  Lifetime reading;
  Start(reading, NotingTheEnd(Template::ReadAhead(FrameLoop::Current(), backdrop, 1), slowEnded));
  Start(reading, NotingTheEnd(Template::ReadAhead(FrameLoop::Current(), backdrop, 1000), quickEnded));
  EXPECT_FALSE(quickEnded) << "a reading joined in its first frame waits for the markup";
  Step();
  EXPECT_TRUE(quickEnded);
  // Gives the slow reading its next turn, in which it finds the template already completed by the
  // quick one.
  Step();
  EXPECT_TRUE(slowEnded);
  const TemplatePtr read = Template::Load(backdrop);
  Start(reading, Template::ReadAhead(FrameLoop::Current(), backdrop, 1));
  EXPECT_EQ(Template::Load(backdrop), read);
}

TEST_F(ReadAheadTest, AMissingTemplateFailsTheReadingAndOneLeftWhileWorkedOutIsDropped) {
  // Announced before the reading starts, since the failure is logged while it runs.
  Testing::ExpectErrorLog("there is no template Widgets/Frames/Nowhere");
  Lifetime failing;
  bool failedEnded = false;
  Start(failing, NotingTheEnd(Template::ReadAhead(FrameLoop::Current(), "Widgets/Frames/Nowhere", 1000), failedEnded));
  Step(2);
  // The error leaves through the co_await in NotingTheEnd, so the flag stays false although the
  // reading is over.
  EXPECT_FALSE(failedEnded);

  Template::BeginChange();
  Template::LetUnusedGo();
  {
    // Ends with this block, in the same frame in which the reading began, and takes the reading
    // with it.
    Lifetime left;
    Start(left, Template::ReadAhead(FrameLoop::Current(), "Widgets/Frames/Rule", 1000));
  }
  Step(2);
  // The abandoned reading must not stand in the way of an ordinary load.
  EXPECT_NE(Template::Load("Widgets/Frames/Rule"), nullptr);
}

TEST_F(TemplateTest, AChangeOfScenesForgetsTheBuiltInTemplatesThatItsScenesLeftUnused) {
  const TemplatePtr held = Template::Load("Widgets/Frames/Backdrop");
  // A weak pointer does not hold the template: once this statement ends, only the engine's own
  // store may keep it alive.
  const std::weak_ptr<const Template> unused = Template::Load("Widgets/Frames/Rule");
  const std::weak_ptr<const Template> readAgain = Template::Load("Widgets/Frames/Counter");
  Template::BeginChange();
  const std::weak_ptr<const Template> loadedSince = Template::Load("Widgets/Frames/Spacer");
  Lifetime reading;
  // The template was loaded before the change, and asking to read it ahead is enough to count as
  // use by the new scene.
  Start(reading, Template::ReadAhead(FrameLoop::Current(), "Widgets/Frames/Counter", 1));
  Template::LetUnusedGo();

  EXPECT_EQ(Template::Load("Widgets/Frames/Backdrop"), held) << "one that a copy or a screen still holds stays";
  EXPECT_TRUE(unused.expired()) << "one that the scenes that went left unused goes";
  EXPECT_FALSE(loadedSince.expired()) << "one that the new scene loaded stays";
  EXPECT_FALSE(readAgain.expired()) << "one that the new scene reads ahead stays";
  EXPECT_NE(Template::Load("Widgets/Frames/Rule"), nullptr) << "and one that went is read anew";
}

// A large screen's templates take tens of milliseconds to destroy, which a change of scenes spreads over the frames behind its
// curtain: so many objects a frame, from a template's root down, and none of one asked for again before its turn.
TEST_F(TemplateTest, TheTemplatesThatAChangeLetsGoOverFramesGoAFewObjectsAFrame) {
  // Clears out what earlier tests left behind, so that their templates do not take part in the
  // counts below.
  Template::BeginChange();
  Template::LetUnusedGo();
  std::vector<Handle<SceneObject>> objects;
  // Records an object before its children, the order in which they are expected to go. A handle
  // turns false once its object is destroyed.
  std::function<void(SceneObject&)> note = [&](SceneObject& object) {
    objects.emplace_back(object);
    for (SceneObject* child : object.Children()) note(*child);
  };
  for (const char* address : {"Widgets/Frames/Counter", "Widgets/Frames/Heading"}) {
    const TemplatePtr made = Template::Load(address);
    ASSERT_GT(made->Root().ChildCount(), 0) << address;
    // Reaches the root by way of its first child, which yields the mutable object that note takes;
    // hence the assertion that there is a child.
    note(*made->Root().Child(0).Parent());
  }
  // With five or more objects at two a frame, the work is sure to last beyond its second frame.
  ASSERT_GE(objects.size(), 5U);
  // Its objects are not recorded, so it has no part in the counts.
  const std::weak_ptr<const Template> askedAgain = Template::Load("Widgets/Frames/Rule");
  Template::BeginChange();
  const auto gone = [&objects] { return std::ranges::count_if(objects, [](const auto& object) { return !object; }); };

  bool ended = false;
  Lifetime lettingGo;
  Start(lettingGo, NotingTheEnd(Template::LetUnusedGoOverFrames(FrameLoop::Current(), 2), ended));
  EXPECT_EQ(gone(), 2) << "the first objects go in the frame in which it begins, the first template's root first";
  EXPECT_FALSE(objects.front());
  // Asks for the template while others are still being destroyed, which must take it off the list
  // of those to go.
  EXPECT_NE(Template::Load("Widgets/Frames/Rule"), nullptr);
  long before = gone();
  for (int frame = 0; frame < 20 && !ended; ++frame) {
    Step();
    // Two objects go in each frame until fewer remain: five would go as 2, 2 and 1. The loop's
    // limit of 20 frames keeps a routine that never ends from hanging the test.
    EXPECT_EQ(gone() - before, std::min(2L, std::ssize(objects) - before)) << frame;
    before = gone();
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(gone(), std::ssize(objects)) << "every object of the templates that went";
  EXPECT_FALSE(askedAgain.expired()) << "one asked for again before its turn stays";
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Label>", "Test.xml:3: Start-end tags mismatch"},
      {"<Lable/>", "Test.xml:2: Lable: no widget and no VORLAN_COMPONENT"},
      {"<Label txet=''/>", "Test.xml:2: Label has no attribute txet"},
      {"<Label text='' text=''/>", "Test.xml:2: text is given twice"},
      {"<Label style='loud'/>", "Test.xml:2: style: the theme has no style \"loud\""},
      {"<Label color='mauve'/>", "Test.xml:2: Label.color: the theme has no colour"},
      {"<Label text='$who'/>", "Test.xml:2: there is no parameter $who"},
      {"<Label anchor='up'/>", "Test.xml:2: anchor: \"up\" is none of top-left"},
      {"<Label width='nan'/>", "Test.xml:2: width: \"nan\" is no number"},
      {"<Label><point/></Label>", "Test.xml:2: Label takes no <point>"},
      {"<Image sprite='../assets/Sprites/Icons/Star'/>", "Test.xml:2: Image.sprite: there is no sprite"},
      {"<TestCard/>", "Test.xml:2: TestCard.title: no Label with id=\"title\""},
      {"<TestCard title='@gone'/>", "Test.xml:2: TestCard.title: nothing has id=\"gone\""},
      {"<TestCard><Image id='title'/></TestCard>", "Test.xml:2: TestCard.title: Title is no Label"},
      {"<TestCard><Label id='title'/><Label id='title'/></TestCard>", "Test.xml:2: TestCard.title: 2 objects"},
      {"<Include src='Frame'><Object slot='side'/></Include>", "Test.xml:2: there is no slot \"side\""},
      {"<Repeat each='a, b' icon='c'/>", "Test.xml:2: icon has 1 values for 2 turns"},
      {"<Include src='Nowhere'/>", "Test.xml:2: there is no template Nowhere"},
      {"<Include src='Bad'/>", "Bad.xml:3: Label.fontSize: \"big\" is no number"},
      {"<Include src='Loop'/>", "Loop.xml:1: it includes itself"},
      {"<Include src='Ring'/>", "Ring.xml:1: TestCard.cells: the template Ring refers to itself"},
  };
  for (const auto& [markup, message] : cases) {
    // Only the start of a message is compared, so the details after it, such as the rest of a list
    // of allowed values, may change freely.
    EXPECT_THAT([&] { Template::Parse(fmt::format("<Object>\n{}\n</Object>", markup), "Test"); },
                testing::ThrowsMessage<MarkupError>(testing::StartsWith(message)));
  }
}

}  // namespace
}  // namespace Vorlan::Engine
