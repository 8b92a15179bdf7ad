/*
 * Checks the gadget model, its two sorters and the displayers that open gadget modals. The sorters
 * keep their settings between calls, so within a test each expectation builds on the setters
 * called before it. The displayers turn a call or a tap into modal parameters, which a recorder
 * keeps for inspection.
 */
#include <gmock/gmock.h>

#include "Domain/Gadget/Model/GadgetSort.h"
#include "Domain/Gadget/UseCase/GadgetDisplayers.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Samples/SampleUnits.h"

namespace Vorlan::Domain::Gadget::Model {
namespace {

using testing::ElementsAre;
using Testing::IdsOf;
using Testing::MakeGadget;

// Slot 2 is locked at rank 3 and open at rank 5. Its sub-skill is then also put into slot 0, so
// the rise from 160 to 270 covers the new rank and the filled slot together.
TEST(Gadget, SlotsOpenWithTheRankButCountTowardsPowerEvenWhenLocked) {
  const GadgetPtr gadget = MakeGadget({.rank = 3, .subSkillRanks = {0, 0, 2}});
  EXPECT_FALSE(gadget->SubSkillSlots()[1].IsLock());
  EXPECT_TRUE(gadget->SubSkillSlots()[2].IsLock());
  EXPECT_EQ(gadget->TotalPower(), 160);

  gadget->SetRank(5);
  gadget->ReplaceSubSkill(0, gadget->SubSkillSlots()[2].SubSkill);
  EXPECT_FALSE(gadget->SubSkillSlots()[2].IsLock());
  EXPECT_FALSE(gadget->SubSkillSlots()[0].IsEmpty());
  EXPECT_EQ(gadget->TotalPower(), 270);
}

TEST(GadgetSort, TiesGoByAscendingIdInBothDirections) {
  const GadgetList gadgets = {MakeGadget({.id = 3, .rank = 1, .name = "カサ"}), MakeGadget({.id = 2, .rank = 5, .name = "すず"}),
                              MakeGadget({.id = 1, .rank = 1, .name = "たて"})};
  GadgetSort sort;
  // カサ comes first although katakana has higher code points than hiragana, so names are not
  // compared by raw code.
  EXPECT_THAT(IdsOf(sort.SetSortType(SortType::Name).Sort(gadgets)), ElementsAre(3, 2, 1));
  EXPECT_THAT(IdsOf(sort.SetSortType(SortType::Rank).Sort(gadgets)), ElementsAre(1, 3, 2));
  // Descending turns the ranks around but not the tie: 1 still comes before 3.
  EXPECT_THAT(IdsOf(sort.SetOrderType(OrderType::Descending).Sort(gadgets)), ElementsAre(2, 1, 3));
  // The list comes back in the order it was given, with 3 ahead of 1.
  EXPECT_EQ(sort.SetSortType(SortType::TotalPower).Sort(gadgets), gadgets);
}

// Entry e has an amount of 0 and never shows. Entry b has two effects and so passes both the
// attack and the support filter.
TEST(GadgetSubSkillSort, FiltersWhatIsOwnedAndGroupsItByRank) {
  using enum GadgetSubSkillRank;
  GadgetSubSkillList owned;  // Oldest first.
  // The size is read before the new entry goes in, so each one is a second younger than the last.
  const auto add = [&](const char* name, GadgetSubSkillRank rank, int amount, std::vector<EffectType> effects) {
    const DateTime createdAt = DateTime().AddSeconds(std::ssize(owned));
    owned.push_back(std::make_shared<GadgetSubSkill>(
        GadgetSubSkill{.EffectTypes = effects, .Name = name, .Amount = amount, .Rank = rank, .CreatedAt = createdAt}));
  };
  add("b", Rare, 5, {EffectType::AttackUp, EffectType::SpeedUp});
  add("a", Rare, 2, {EffectType::DefenseUp});
  add("c", Rare, 2, {EffectType::AttackUp});
  add("d", UR, 1, {EffectType::Guts});
  add("e", Common, 0, {EffectType::AttackUp});
  const auto show = [&](const GadgetSubSkillSort& sort) {
    std::string text;
    for (const auto& group : sort.Sort(owned)) {
      text += "[" + group.Subject + "]";
      for (const auto& subSkill : group.SortedList) text += subSkill->Name;
    }
    return text;
  };

  GadgetSubSkillSort sort;
  EXPECT_EQ(show(sort), "[UR]d[Rare]cab");
  EXPECT_EQ(show(sort.SetSortType(SortType::Posessions)), "[UR]d[Rare]bca");
  // Ascending reverses the groups as well as the amounts, yet c and a, with 2 each, stay newest
  // first.
  EXPECT_EQ(show(sort.SetOrderType(OrderType::Ascending)), "[Rare]cab[UR]d");
  EXPECT_EQ(show(sort.SetSortType(SortType::New)), "[Rare]bac[UR]d");
  EXPECT_EQ(show(sort.SetSortType(SortType::SkillName)), "[Rare]abc[UR]d");
  EXPECT_EQ(show(sort.SetFilterType(FilterType::Attack)), "[Rare]bc");
  EXPECT_EQ(show(sort.SetFilterType(FilterType::Support)), "[Rare]b[UR]d");
  EXPECT_EQ(show(sort.SetFilterType(FilterType::Defence)), "[Rare]a");
}

// Both callbacks append to one string, which makes their order visible.
TEST(GadgetDisplayers, ANoticeCallsItsOpenerBeforeItPublishesItsClosing) {
  Testing::RecordedModals<GadgetConversionParameters> modals;
  std::string order;
  UseCase::GadgetConversionDisplayer(modals).Do(MakeGadget(), 50, 100, 150, [&] { order += "opener "; });
  Lifetime lifetime;
  modals.opened.at(0)->OnClosed().Subscribe(lifetime, [&] { order += "stream"; });
  modals.opened[0]->Close();
  EXPECT_EQ(order, "opener stream");
  EXPECT_EQ(modals.opened[0]->UserCoinAfter, 150);
}

TEST(GadgetDisplayers, ATappedGadgetOpensItsDetailUntilDisposal) {
  struct : UseCase::IGadgetObservable {
    Stream<GadgetPtr> OnOpenGadgetDetail() const override { return tapped; }
    Subject<GadgetPtr> tapped;
  } gadgets;
  Testing::RecordedModals<GadgetDetailParameters> modals;
  UseCase::GadgetDetailDisplayer displayer(modals, gadgets);
  gadgets.tapped.OnNext(MakeGadget({.id = 7}));
  // The tap after disposal must open nothing, which leaves gadget 7 as the only modal.
  displayer.Dispose();
  gadgets.tapped.OnNext(MakeGadget());
  ASSERT_EQ(modals.opened.size(), 1);
  EXPECT_EQ(modals.opened[0]->Gadget->Id(), 7);
}

}  // namespace
}  // namespace Vorlan::Domain::Gadget::Model
