/*
 * Exercises the dependency container: making, lookup, injection, child containers and teardown.
 * The bound objects write each step of their lives into one shared Diary, and the tests compare
 * its lines with the expected order. The fixture binds that Diary as an instance, so constructors
 * receive it by injection while the name comes from the arguments given to Bind.
 */
#include <gmock/gmock.h>

#include "Core/Container.h"
#include "Core/Log.h"

namespace Vorlan {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::ThrowsMessage;

struct Diary {
  std::vector<std::string> lines;
};

struct INamed {
  virtual ~INamed() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
};

// INamed is a virtual base, so a pointer to it cannot be turned back into a Plain by static_cast;
// a container offering one object under both types has to keep the right pointer for each. The
// Diary is held by reference and must outlive the object, whose destructor still writes to it.
class Plain : public virtual INamed {
 public:
  Plain(Diary& diary, std::string name) : diary_(diary), name_(std::move(name)) { Write("make"); }
  ~Plain() override { Write("destroy"); }
  [[nodiscard]] std::string Name() const override { return name_; }

 protected:
  void Write(const std::string& what) { diary_.lines.push_back(what + " " + name_); }

 private:
  Diary& diary_;
  std::string name_;
};

// Plain comes after the two interfaces, so a Managed and its Plain part need not share an address.
struct Managed final : IInitializable, IDisposable, Plain {
  using Plain::Plain;
  void Initialize() override { Write("initialise"); }
  void Dispose() override { Write("dispose"); }
};

// Keeps the list by reference, so the list must live on after the Make call that passed it.
struct Roll {
  Roll(int size, const std::vector<INamed*>& named, Container& container) : size(size), named(named), container(container) {}
  int size;
  const std::vector<INamed*>& named;
  Container& container;
};

// Hen and Egg need each other in their constructors, which makes a cycle that no order of making
// can satisfy.
struct Egg;
struct Hen {
  explicit Hen(const Egg&) {}
};
struct Egg {
  explicit Egg(Hen&) {}
};

class ContainerTest : public testing::Test {
 protected:
  ContainerTest() { root_->BindInstance<Diary>(diary_); }

  // Declared before the container and so destroyed after it, which lets the bound objects write
  // their last lines.
  Diary diary_;
  std::shared_ptr<Container> root_ = std::make_shared<Container>();
};

// The eager binding is made first, then the managed ones in binding order, and initialising waits
// until both are made. The plain "unasked" one is never made, as nothing requests it. Teardown
// runs backwards in two passes, so that an object being disposed can still use the others.
TEST_F(ContainerTest, StartsInBindingOrderAndDisposesAllBeforeDestroyingAny) {
  root_->Bind<Managed>("a");
  root_->Bind<Plain>("unasked");
  root_->Bind<Plain>("eager").Eager();
  root_->Bind<Managed>("b");
  root_->Start();
  // Drops the only reference, so the container's destruction alone has to dispose and destroy.
  root_.reset();
  EXPECT_THAT(diary_.lines, ElementsAre("make eager", "make a", "make b", "initialise a", "initialise b", "dispose b",
                                        "dispose a", "destroy b", "destroy a", "destroy eager"));
}

// Dispose ends the parent's objects without destroying them, and the child keeps the parent alive
// after root_ lets go. "far" therefore still resolves, and is destroyed only after the child and
// its "near" are gone. It is disposed once, although the container is destroyed later.
TEST_F(ContainerTest, AChildHidesBindingsAndOutlivesItsDisposedParent) {
  root_->Bind<Managed, INamed>("far");
  root_->Start();
  auto child = root_->CreateChild();
  child->Bind<Plain, INamed>("near");
  root_->Dispose();
  root_.reset();
  EXPECT_EQ(child->Resolve<INamed>().Name(), "near");
  EXPECT_EQ(child->Resolve<Managed>().Name(), "far");
  child.reset();
  EXPECT_THAT(diary_.lines, ElementsAre("make far", "initialise far", "dispose far", "make near", "destroy near", "destroy far"));
}

TEST_F(ContainerTest, InjectsListsGivenArgumentsAndMethods) {
  enum class Kind { Boss = 3 };
  root_->Bind<Managed, INamed>("first");
  root_->Bind<Plain, INamed>("keyed").WithId(Kind::Boss);
  root_->Bind<Plain, INamed>("second");
  // The 8 fills the int parameter and the container supplies the rest. The list holds the offers
  // without an id in binding order, so "keyed" is left out and two remain.
  const auto roll = root_->Make<Roll>(8);
  ASSERT_EQ(roll->named.size(), 2U);
  EXPECT_EQ(roll->named[0], &root_->Resolve<Managed>());
  EXPECT_EQ(roll->named[1]->Name(), "second");
  EXPECT_EQ(&roll->container, root_.get());
  EXPECT_EQ(root_->Resolve<INamed>(Kind::Boss).Name(), "keyed");

  struct View {
    void Construct(const Managed& managed, int number) { text = managed.Name() + std::to_string(number); }
    std::string text;
  } view;
  // Construct takes its int from this bound value, giving "first" + "7".
  root_->BindValue(7);
  root_->Inject(view);
  EXPECT_EQ(view.text, "first7");
}

// The binding is offered as both Managed and INamed. Unbinding one of these withdraws it whole, so
// Start makes nothing although it was eager.
TEST_F(ContainerTest, UnbindingCancelsTheMakingAtStart) {
  root_->Bind<Managed, INamed>("withdrawn").Eager();
  root_->Unbind<INamed>();
  root_->Start();
  EXPECT_FALSE(root_->Has<Managed>());
  EXPECT_TRUE(diary_.lines.empty());
}

TEST_F(ContainerTest, RebindingReplacesEveryOfferAndUnbindingShowsTheParentsAgain) {
  enum class Kind { Boss = 3 };
  root_->Bind<Plain, INamed>("far");
  auto child = root_->CreateChild();
  child->Bind<Plain, INamed>("near");
  child->Bind<Plain, INamed>("keyed").WithId(Kind::Boss);
  // Removes the offers with an id too: the keyed lookup below fails, while the plain one falls
  // through to the parent's "far".
  child->Unbind<INamed>();
  EXPECT_EQ(child->Resolve<INamed>().Name(), "far");
  EXPECT_THROW(child->Resolve<const INamed>(Kind::Boss), Failure);
  child->Bind<Plain, INamed>("again");
  EXPECT_EQ(child->Resolve<INamed>().Name(), "again");
  // "near" must be gone under Plain as well, or this request would find two bindings.
  EXPECT_EQ(child->Resolve<Plain>().Name(), "again");
  EXPECT_EQ(root_->Resolve<INamed>().Name(), "far");
}

// Each added binding changes the fault that Verify finds on the same path. With Hen alone the Egg
// is lacking, with one Egg the two form a cycle, and with a second Egg the choice is ambiguous,
// which is reported before the cycle is followed.
TEST_F(ContainerTest, ErrorsShowTheChainOfRequests) {
  const auto verify = [this] { root_->Verify(); };
  root_->Bind<Hen>();
  EXPECT_THAT(verify, ThrowsMessage<Failure>(ContainsRegex("No binding: .*Hen -> .*Egg")));
  root_->Bind<Egg>();
  EXPECT_THAT(verify, ThrowsMessage<Failure>(ContainsRegex("cycle: .*Hen -> .*Egg -> .*Hen")));
  root_->Bind<Egg>();
  EXPECT_THAT(verify, ThrowsMessage<Failure>(ContainsRegex("More than one binding: .*Hen -> .*Egg")));
}

}  // namespace
}  // namespace Vorlan
