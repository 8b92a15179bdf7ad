/*
 * Checks the reactive streams: subjects, properties, collections and the operators between them.
 * Handlers append what they hear to heard_, and each test compares that list with the expected
 * sequence. Much of it concerns handlers that change the source while it is publishing, by
 * unsubscribing, publishing again or destroying it. Subscriptions belong to a Lifetime, whose
 * clearing or ending must remove them.
 */
#include <gmock/gmock.h>

#include "Core/Reactive/ReactiveCollection.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Support/Logs/Logs.h"

namespace Vorlan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StreamTest : public testing::Test {
 protected:
  // Marks completion among the recorded values, so a test that looks for it should not publish -1
  // itself.
  static constexpr int Completed = -1;

  auto Note(int offset = 0) {
    return [this, offset](int value) { heard_.push_back(value + offset); };
  }

  Subscription Record(const Stream<int>& stream) {
    return stream.Subscribe(lifetime_, Note(), [this] { heard_.push_back(Completed); });
  }

  std::vector<int> heard_;
  Subject<int> subject_;
  // Destroyed before the subject and the list, so the handlers are gone before what they write to.
  Lifetime lifetime_;
};

TEST_F(StreamTest, SubscribersMayComeAndGoDuringAPublish) {
  Subscription self, later;
  // The text is long enough to need memory of its own. Reading it after self.Dispose() proves that
  // a running handler is kept until it returns.
  self = subject_.Subscribe(lifetime_, [&, text = std::string(64, 'x')] {
    self.Dispose();
    // Disposed before its turn, so this subscriber hears nothing, not even the value being
    // published.
    later.Dispose();
    // Those added during a publish start with the next value: both hear 2 as 102, neither hears 1.
    // With the one that adds 20 they make up the three left at the end.
    for (int i = 0; i < 2; ++i) subject_.Subscribe(lifetime_, Note(100));
    heard_.push_back(static_cast<int>(text.size()));
  });
  later = subject_.Subscribe(lifetime_, Note(10));
  subject_.Subscribe(lifetime_, Note(20));
  subject_.OnNext(1);
  subject_.OnNext(2);
  EXPECT_THAT(heard_, ElementsAre(64, 21, 22, 102, 102));
  EXPECT_EQ(subject_.SubscriberCount(), 3U);
}

TEST_F(StreamTest, AHandlerMayDestroyItsOwnerAndTheSubject) {
  struct Owner {
    Subject<int> subject;
    Lifetime lifetime;
  };
  auto owner = std::make_unique<Owner>();
  // The handler destroys the subject in the middle of its own publish, through an operator. The
  // subscriber after it must not be called any more.
  owner->subject.Where([] { return true; }).Subscribe(owner->lifetime, [&] { owner.reset(); });
  Record(owner->subject);
  // The copied stream outlives its subject; subscribing to it yields a dead subscription without
  // any completion.
  const Stream<int> kept = owner->subject;
  owner->subject.OnNext(1);
  EXPECT_FALSE(Record(kept).IsActive());
  EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(StreamTest, CompletionReachesLateSubscribersButDisposalIsSilent) {
  Record(subject_);
  subject_.OnCompleted();
  // Dropped, since the subject has completed. The subscriber that follows is told of the
  // completion at once.
  subject_.OnNext(1);
  Record(subject_);
  Subject<int> disposed;
  // Disposing during the publish silences the second subscriber for this value and for the
  // completion.
  disposed.Subscribe(lifetime_, [&] { disposed.Dispose(); });
  Record(disposed);
  disposed.OnNext(2);
  disposed.OnCompleted();
  EXPECT_THAT(heard_, ElementsAre(Completed, Completed));
}

TEST_F(StreamTest, AnErrorStopsOnlyItsHandler) {
  // Subscribed first, so its failure must not keep the value from the recorder behind it.
  subject_.Subscribe(lifetime_, [] { Fail("broken"); });
  Record(subject_);
  subject_.OnNext(1);
  EXPECT_THAT(heard_, ElementsAre(1));
  Testing::ExpectErrorLog("broken");
}

// Each stream is subscribed to twice and fed 1, 2, stop, 2, 3. The second round shows that counts
// and last values belong to the subscription, not to the stream. Merge completes only when its
// last source has: 7 comes on subscribing, then the first number.
TEST_F(StreamTest, Operators) {
  Subject<> stop;
  const std::pair<Stream<int>, std::vector<int>> cases[] = {
      {subject_.Where([](int n) { return n > 1; }).Select([](int n) { return n * 10; }), {20, 20, 30}},
      {subject_.Take(2), {1, 2, Completed}},
      {subject_.Skip(3), {3}},
      {subject_.First([](int n) { return n == 2; }), {2, Completed}},
      {subject_.TakeWhile([](int n) { return n < 3; }), {1, 2, 2, Completed}},
      {subject_.TakeUntil(stop), {1, 2, Completed}},
      {subject_.DistinctUntilChanged(), {1, 2, 3}},
      {Merge(Stream<int>::Return(7), subject_.First(), Stream<int>::Empty()), {7, 1, Completed}},
      {Stream<int>::Defer([this] { return subject_.First(); }), {1, Completed}},
  };
  for (const auto& [stream, expected] : cases) {
    for (int subscriber = 0; subscriber < 2; ++subscriber) {
      heard_.clear();
      Record(stream);
      subject_.OnNext(1);
      subject_.OnNext(2);
      stop.OnNext();
      subject_.OnNext(2);
      subject_.OnNext(3);
      // Drops streams that have not completed, such as Where, so that the count below reveals a
      // subscription left on a source.
      lifetime_.Clear();
      EXPECT_EQ(heard_, expected);
      EXPECT_EQ(subject_.SubscriberCount() + stop.SubscriberCount(), 0U);
    }
  }
}

TEST_F(StreamTest, FirstGivesOneValueEvenIfItsHandlerPublishes) {
  subject_.First().Subscribe(lifetime_, [this](int value) {
    heard_.push_back(value);
    // First has to unsubscribe before it calls the handler, or this publish would call it again
    // without end.
    subject_.OnNext(value + 1);
  });
  subject_.OnNext(1);
  EXPECT_THAT(heard_, ElementsAre(1));
}

// Subscribing replays 1, setting an equal value is silent, and forcing repeats the 2. After
// disposal the value can still be set and read, but nobody hears of it.
TEST_F(StreamTest, APropertyReplaysSkipsEqualValuesAndStaysReadable) {
  ReactiveProperty<int> property(1);
  Record(property);
  property.SetValue(1);
  property.SetValue(2);
  property.SetValueAndForceNotify(2);
  property.Dispose();
  property.SetValue(3);
  EXPECT_THAT(heard_, ElementsAre(1, 2, 2));
  EXPECT_EQ(property.Value(), 3);
}

TEST_F(StreamTest, ASubjectOrPropertyIsHeardAgainAfterAllItsListenersLeft) {
  auto property = std::make_unique<ReactiveProperty<int>>(1);
  const auto publish = [&](int value) {
    subject_.OnNext(value);
    property->SetValue(value);
  };
  const Stream<int> copies[] = {subject_, *property};
  for (const Stream<int>& copy : copies) {
    // Leaves the source without listeners for a moment. The subject gives nothing here, while the
    // property replays its current 3.
    Record(copy.Where([] { return true; })).Dispose();
    publish(2);
    Record(copy);
    publish(3);
    lifetime_.Clear();
  }
  property.reset();
  EXPECT_FALSE(Record(copies[1]).IsActive());
  // The first 3 comes from the subject. The rest are the property's: the replayed 3, the replayed
  // 2 and the published 3.
  EXPECT_THAT(heard_, ElementsAre(3, 3, 2, 3));
}

TEST_F(StreamTest, ACollectionMayLoseAnItemInItsAddEventOrBeDestroyedInOne) {
  auto queue = std::make_unique<ReactiveCollection<int>>();
  // Adding 5 removes it again inside the event, and adding 0 destroys the collection there. The
  // cast to void gives both branches the same type.
  queue->ObserveAdd().Subscribe(lifetime_,
                                [&](const auto& added) { added.value == 0 ? queue.reset() : void(queue->Remove(added.value)); });
  queue->ObserveRemove().Subscribe(lifetime_, [&](const auto& removed) { heard_.push_back(removed.value); });
  Record(queue->ObserveCountChanged());
  queue->Add(5);
  queue->Add(0);
  // The removal reports 5. The count is then heard twice, for the removal and for the outer add,
  // both times as 0, since the item is already gone. Destruction cuts off the count of the second
  // add.
  EXPECT_THAT(heard_, ElementsAre(5, 0, 0));
}

TEST_F(StreamTest, ADictionaryTellsAddingFromReplacing) {
  ReactiveDictionary<char, int> counts;
  counts.ObserveAdd().Subscribe(lifetime_, [&](const auto& added) { heard_.push_back(added.value); });
  // Packs both values into one number: replacing 1 by 2 gives 12.
  counts.ObserveReplace().Subscribe(lifetime_,
                                    [&](const auto& event) { heard_.push_back(10 * event.oldValue + event.newValue); });
  counts.ObserveRemove().Subscribe(lifetime_, [&](const auto& removed) { heard_.push_back(-removed.value); });
  counts.Set('a', 1);
  counts.Set('a', 2);
  EXPECT_TRUE(counts.Remove('a'));
  EXPECT_FALSE(counts.Remove('a'));
  EXPECT_THAT(heard_, ElementsAre(1, 12, -2));
}

TEST_F(StreamTest, AClearedLifetimeStaysUsableAndAnEndedOneDoesNot) {
  auto guarded = lifetime_.Guard(Note(100));
  Lifetime child;
  child.EndWith(lifetime_);
  child.OnEnd([this] { heard_.push_back(0); });
  guarded(1);
  // Renew ends what hung on the lifetime, so the child ends and notes 0, but it accepts this new
  // subscription. The guarded handler belongs to the earlier period and ignores the 2.
  subject_.Subscribe(lifetime_.Renew(), Note());
  guarded(2);
  subject_.OnNext(3);
  lifetime_.End();
  // After End even a stream with a value ready gives nothing to a new subscriber.
  Record(Stream<int>::Return(4));
  subject_.OnNext(5);
  EXPECT_THAT(heard_, ElementsAre(101, 0, 3));
  EXPECT_TRUE(child.IsEnded());
}

}  // namespace
}  // namespace Vorlan
