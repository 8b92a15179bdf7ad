#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Value.h"

namespace Vorlan::Engine {

class Component;
class SceneObject;
class Template;
struct Element;

/// For each object and component of a subtree that is being cloned, its copy.
using CloneMap = std::unordered_map<const Destructible*, Destructible*>;

/// What the template loader knows about one field of one component.
class FieldSource {
 public:
  /// The attribute of the field's name, or null.
  [[nodiscard]] virtual const std::string* Text() const = 0;
  /// The objects whose ids the attribute lists, or without it those whose id is the field's name.
  [[nodiscard]] virtual std::vector<SceneObject*> Objects() const = 0;
  /// Likewise the inline templates, or the built-in ones whose addresses the attribute lists.
  [[nodiscard]] virtual std::vector<std::shared_ptr<const Template>> Templates() const = 0;
  /// The child elements whose tag is the field's name.
  [[nodiscard]] virtual std::vector<const Element*> Records() const = 0;

 protected:
  ~FieldSource() = default;
};

/// A member of a component that templates set and copies carry. It makes itself known to the component it is given.
class FieldBase {
 public:
  FieldBase(const FieldBase&) = delete;
  FieldBase& operator=(const FieldBase&) = delete;

  [[nodiscard]] std::string_view Name() const { return name_; }
  virtual void Load(const FieldSource& source) = 0;
  /// `source` is the same member of another component of the same class.
  virtual void CopyFrom(const FieldBase& source, const CloneMap& copies) = 0;

 protected:
  FieldBase(Component* owner, std::string_view name);
  ~FieldBase() = default;

 private:
  std::string_view name_;
};

/// State that no template sets but a copy of a live object keeps: `Carried<int> page_{this, 1};`.
template <class T>
class Carried : public FieldBase {
 public:
  explicit Carried(Component* owner, T initial = {}) : Carried(owner, {}, std::move(initial)) {}

  Carried& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  const T& operator*() const { return value_; }
  T& operator*() { return value_; }
  const T* operator->() const { return &value_; }
  T* operator->() { return &value_; }

  void Load(const FieldSource&) override {}
  void CopyFrom(const FieldBase& source, const CloneMap&) override { value_ = *static_cast<const Carried&>(source); }

 protected:
  Carried(Component* owner, std::string_view name, T initial) : FieldBase(owner, name), value_(std::move(initial)) {}

 private:
  T value_;
};

/// A value that an attribute sets: `Field<float> speed_{this, "speed", 100};`. Any type with a `ParseValue` will do.
template <class T>
class Field final : public Carried<T> {
 public:
  Field(Component* owner, std::string_view name, T initial = {}) : Carried<T>(owner, name, std::move(initial)) {}
  using Carried<T>::operator=;

  void Load(const FieldSource& source) override {
    if (const std::string* text = source.Text()) ParseValue(*text, **this);
  }
};

/// Data written as child elements with a lower-case tag, shared by all copies: `Records<State> states_{this, "state"};`
/// reads each `<state .../>` with `static State State::Read(const Element&)`.
template <class T>
class Records final : public FieldBase {
 public:
  Records(Component* owner, std::string_view tag) : FieldBase(owner, tag) {}

  const std::vector<T>& operator*() const {
    static const std::vector<T> none;
    return records_ ? *records_ : none;
  }
  const std::vector<T>* operator->() const { return &**this; }
  [[nodiscard]] auto begin() const { return (**this).begin(); }
  [[nodiscard]] auto end() const { return (**this).end(); }

  void Load(const FieldSource& source) override {
    auto records = std::make_shared<std::vector<T>>();
    for (const Element* element : source.Records()) records->push_back(T::Read(*element));
    records_ = std::move(records);
  }
  void CopyFrom(const FieldBase& source, const CloneMap&) override { records_ = static_cast<const Records&>(source).records_; }

 private:
  std::shared_ptr<const std::vector<T>> records_;
};

/// What all references share, whatever they point at.
class ReferenceBase : public FieldBase {
 public:
  void Load(const FieldSource& source) final;
  void CopyFrom(const FieldBase& source, const CloneMap& copies) final;

 protected:
  enum class Count { One, Optional, Many };

  /// The type that a reference wants; `cast` answers null for an object or component that is none.
  struct Kind {
    const std::type_info& id;
    void* (*cast)(Destructible&);
  };
  template <class T>
  static const Kind& KindOf() {
    static const Kind kind{typeid(T), [](Destructible& target) -> void* { return dynamic_cast<T*>(&target); }};
    return kind;
  }

  ReferenceBase(Component* owner, std::string_view name, const Kind& kind, Count count);
  ~ReferenceBase() = default;

  [[nodiscard]] std::size_t TargetCount() const { return targets_.size(); }
  /// Null when there is none or it was destroyed.
  [[nodiscard]] void* Peek(std::size_t index) const;
  /// Fails where `Peek` answers null.
  [[nodiscard]] void* Target(std::size_t index) const;
  void Reset(Destructible* target);

 private:
  struct Link {
    Handle<Destructible> owner;
    void* typed;
  };

  void Add(Destructible& target);

  const Component& owner_;
  const Kind& kind_;
  Count count_;
  std::vector<Link> targets_;
};

/// A weak reference to the object with the field's name as its id, or to that object's component or interface `T`:
/// `Ref<Label> title_{this, "title"};`. A template that lacks it does not load.
template <class T>
class Ref : public ReferenceBase {
 public:
  Ref(Component* owner, std::string_view name) : Ref(owner, name, Count::One) {}

  Ref& operator=(T* target) {
    Reset(dynamic_cast<Destructible*>(target));
    return *this;
  }
  [[nodiscard]] T* Get() const { return static_cast<T*>(Peek(0)); }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return static_cast<T*>(Target(0)); }
  T& operator*() const { return *operator->(); }

 protected:
  Ref(Component* owner, std::string_view name, Count count) : ReferenceBase(owner, name, KindOf<T>(), count) {}
};

/// A `Ref` that a template may leave out.
template <class T>
class OptionalRef final : public Ref<T> {
 public:
  OptionalRef(Component* owner, std::string_view name) : Ref<T>(owner, name, ReferenceBase::Count::Optional) {}
  using Ref<T>::operator=;
};

/// All objects that share the field's name as their id, in the template's order: `for (Image& star : stars_)`.
template <class T>
class RefList final : public ReferenceBase {
 public:
  struct Iterator {
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    T& operator*() const { return (*list)[index]; }
    Iterator& operator++() { return ++index, *this; }
    Iterator operator++(int) { return {list, index++}; }
    bool operator==(const Iterator&) const = default;

    const RefList* list = nullptr;
    std::size_t index = 0;
  };

  RefList(Component* owner, std::string_view name) : ReferenceBase(owner, name, KindOf<T>(), Count::Many) {}

  [[nodiscard]] std::size_t size() const { return TargetCount(); }
  [[nodiscard]] bool empty() const { return size() == 0; }
  T& operator[](std::size_t index) const { return *static_cast<T*>(Target(index)); }
  /// Null for one that has been destroyed.
  [[nodiscard]] T* Get(std::size_t index) const { return static_cast<T*>(Peek(index)); }
  [[nodiscard]] Iterator begin() const { return {this, 0}; }
  [[nodiscard]] Iterator end() const { return {this, size()}; }
};

}  // namespace Vorlan::Engine
