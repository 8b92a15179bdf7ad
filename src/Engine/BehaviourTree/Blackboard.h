#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Core/Enum.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Value.h"

namespace Vorlan::Engine {

/// A kind of value that blackboards hold and tree files name, such as "int" or "Vector2". Each is registered once, by the layer
/// that defines it. A null value differs from an absent variable; values such as numbers are never null.
struct ValueType {
  std::string name;
  const std::type_info& id;
  std::function<std::any()> makeDefault;
  /// Throws on a malformed text; a kind that files cannot write throws for every text.
  std::function<std::any(std::string_view)> parse;
  std::function<bool(const std::any&)> isNull;
  /// Null when the kind cannot be compared.
  std::function<bool(const std::any&, const std::any&)> equals;
  std::function<bool(const std::any&, const std::any&)> less;

  /// `parse`, but a text that a `ReadValuesScope` in force has read before gives the value that it was read as then.
  [[nodiscard]] std::any Parse(std::string_view text) const;

  /// The kind that holds any value, which files call "object".
  static const ValueType& Object();
  [[nodiscard]] static const ValueType* Named(std::string_view name);
  [[nodiscard]] static const ValueType* Of(const std::type_info& id);
  template <class T>
  static const ValueType& Of();
  /// `parse` reads a value from a file; without it the kind's own `ParseValue` does.
  template <class T>
  static bool Register(std::string name, std::function<std::any(std::string_view)> parse = {});
  /// The same for a kind whose own `ParseValue` must not be looked for.
  template <class T>
  static bool RegisterParsed(std::string name, std::function<std::any(std::string_view)> parse);

 private:
  static bool Add(std::unique_ptr<ValueType> type);
};

/// Keeps the values that texts are read as while it is in force, in `values`: `ValueType::Parse` looks there and in the scopes
/// around it first. A downloaded asset that a file names can be read only while the file's bundle is open, which is while the
/// file itself is read; what is made from the file later takes the values from here.
class ReadValuesScope {
 public:
  /// By kind and text.
  using Values = std::map<std::pair<const ValueType*, std::string>, std::any>;

  explicit ReadValuesScope(Values& values);
  ReadValuesScope(const ReadValuesScope&) = delete;
  ReadValuesScope& operator=(const ReadValuesScope&) = delete;
  ~ReadValuesScope();
};

/// One named value of a blackboard.
class Variable {
 public:
  Variable(std::string name, const ValueType& type, std::any value);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const ValueType& Type() const { return *type_; }
  [[nodiscard]] const std::any& Value() const { return value_; }
  /// An empty value makes it null. A value of another kind is an error, unless this is an "object" variable.
  void SetValue(std::any value);
  [[nodiscard]] bool IsNull() const { return !value_.has_value() || type_->isNull(value_); }

 private:
  std::string name_;
  const ValueType* type_;
  std::any value_;
};

/// The variables that one tree reads and writes, in the order in which they were added. A copy has copies of the variables. A
/// nested tree's blackboard falls back on its parent's for names that it lacks.
class Blackboard {
 public:
  Blackboard() = default;
  Blackboard(const Blackboard& other);
  Blackboard& operator=(const Blackboard& other);
  Blackboard(Blackboard&&) = default;
  Blackboard& operator=(Blackboard&&) = default;

  /// Replaces a variable of the same name.
  Variable& Add(std::string name, const ValueType& type, std::any value);
  template <class T>
  Variable& Add(std::string name, T value) {
    return Add(std::move(name), ValueType::Of<T>(), std::any(std::move(value)));
  }
  bool Remove(std::string_view name);
  /// Here or in a parent.
  [[nodiscard]] Variable* Find(std::string_view name) const;
  /// Here only.
  [[nodiscard]] Variable* FindOwn(std::string_view name) const;
  [[nodiscard]] const std::vector<std::shared_ptr<Variable>>& Variables() const { return variables_; }

  [[nodiscard]] Blackboard* Parent() const { return parent_; }
  void SetParent(Blackboard* parent) { parent_ = parent; }

 private:
  std::vector<std::shared_ptr<Variable>> variables_;
  Blackboard* parent_ = nullptr;
};

class TreeElement;

/// A setting of a task or node: a value stored in the tree, a variable bound by name, or none at all.
class ParameterBase {
 public:
  enum class Mode { Fixed, Bound, None };

  ParameterBase(const ParameterBase&) = delete;
  ParameterBase& operator=(const ParameterBase&) = delete;
  virtual ~ParameterBase() = default;

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] Mode GetMode() const { return mode_; }
  [[nodiscard]] bool IsNone() const { return mode_ == Mode::None; }
  [[nodiscard]] bool IsBound() const { return mode_ == Mode::Bound; }
  /// The variable's name while bound.
  [[nodiscard]] const std::string& BoundName() const { return bound_; }
  /// Only settings that the tree stores can be bound.
  [[nodiscard]] bool CanBind() const { return canBind_; }

  void BindTo(std::string variable);
  void SetNone() { mode_ = Mode::None; }
  /// Makes it fixed; throws on a text that its kind does not read.
  virtual void SetText(std::string_view text) = 0;
  [[nodiscard]] virtual const ValueType& Type() const = 0;

  /// Where bound variables are looked up; set when the tree starts.
  void SetBlackboard(Blackboard* blackboard) { blackboard_ = blackboard; }
  [[nodiscard]] Blackboard* GetBlackboard() const { return blackboard_; }
  /// The bound variable, if it exists.
  [[nodiscard]] Variable* BoundVariable() const;
  /// None, an absent variable, or a null value.
  [[nodiscard]] virtual bool IsNull() const = 0;
  /// The value as the blackboard would hold it.
  [[nodiscard]] virtual std::any Get() const = 0;

 protected:
  ParameterBase(TreeElement* owner, std::string name, bool canBind);

  Mode mode_ = Mode::Fixed;

 private:
  std::string name_;
  std::string bound_;
  bool canBind_;
  Blackboard* blackboard_ = nullptr;
};

namespace Detail {
template <class T>
bool IsNullValue(const T& value) {
  if constexpr (requires { value == nullptr; }) {
    return value == nullptr;
  } else if constexpr (requires { value.Get(); }) {
    return value.Get() == nullptr;
  } else {
    return false;
  }
}
}  // namespace Detail

/// The variable that a parameter is bound to by default.
struct Bound {
  std::string variable;
};

/// A parameter of kind `T`. `std::any` takes a value of any kind.
template <class T>
class Parameter final : public ParameterBase {
 public:
  /// Fixed, with a value.
  Parameter(TreeElement* owner, std::string name, T value = {})
      : ParameterBase(owner, std::move(name), true), value_(std::move(value)) {}
  /// Bound to a variable until the tree says otherwise.
  Parameter(TreeElement* owner, std::string name, Bound bind) : ParameterBase(owner, std::move(name), true) {
    BindTo(std::move(bind.variable));
  }

  /// The default value when none, absent, or of another kind.
  [[nodiscard]] T Value() const {
    if (mode_ == Mode::Fixed) return value_;
    if (mode_ == Mode::None) return T{};
    const Variable* variable = BoundVariable();
    if (!variable) return T{};
    if constexpr (std::same_as<T, std::any>) {
      return variable->Value();
    } else {
      const T* value = std::any_cast<T>(&variable->Value());
      return value ? *value : T{};
    }
  }
  /// Writes the bound variable, which is added when it is missing, or the stored value. Does nothing when none.
  void SetValue(T value) {
    if (mode_ == Mode::Fixed) {
      value_ = std::move(value);
    } else if (mode_ == Mode::Bound) {
      if (Variable* variable = BoundVariable()) {
        variable->SetValue(std::any(std::move(value)));
      } else if (GetBlackboard()) {
        GetBlackboard()->Add(BoundName(), Type(), std::any(std::move(value)));
      }
    }
  }

  [[nodiscard]] bool IsNull() const override {
    if (mode_ == Mode::None) return true;
    if (mode_ == Mode::Fixed) {
      if constexpr (std::same_as<T, std::any>) {
        return !value_.has_value();
      } else {
        return Detail::IsNullValue(value_);
      }
    }
    const Variable* variable = BoundVariable();
    if (!variable || variable->IsNull()) return true;
    if constexpr (std::same_as<T, std::any>) {
      return false;
    } else {
      return !std::any_cast<T>(&variable->Value());
    }
  }
  [[nodiscard]] std::any Get() const override { return std::any(Value()); }
  void SetText(std::string_view text) override {
    mode_ = Mode::Fixed;
    if constexpr (std::same_as<T, std::any>) {
      value_ = std::any(std::string(text));
    } else if constexpr (DescribedEnum<T>) {
      value_ = Parsed<T>(text);
    } else {
      value_ = std::any_cast<T>(Type().Parse(text));
    }
  }
  [[nodiscard]] const ValueType& Type() const override {
    if constexpr (std::same_as<T, std::any>) {
      return ValueType::Object();
    } else {
      return ValueType::Of<T>();
    }
  }

 private:
  T value_;
};

/// A plain setting of a task or node, which a tree file may set but not bind.
template <class T>
class Setting final : public ParameterBase {
 public:
  Setting(TreeElement* owner, std::string name, T value = {})
      : ParameterBase(owner, std::move(name), false), value_(std::move(value)) {}

  [[nodiscard]] const T& Value() const { return value_; }
  void SetValue(T value) { value_ = std::move(value); }
  void SetText(std::string_view text) override { value_ = Parsed<T>(text); }
  [[nodiscard]] const ValueType& Type() const override { return ValueType::Object(); }
  [[nodiscard]] bool IsNull() const override { return false; }
  [[nodiscard]] std::any Get() const override { return std::any(value_); }

 private:
  T value_;
};

template <class T>
const ValueType& ValueType::Of() {
  static const ValueType* const type = [] {
    const ValueType* known = Of(typeid(T));
    if (!known) {
      // A kind that nobody registered can be held but not read from a file.
      RegisterParsed<T>(std::string("<") + typeid(T).name() + ">", [](std::string_view) -> std::any {
        throw std::invalid_argument("a value of this kind cannot be written in a file");
      });
      known = Of(typeid(T));
    }
    return known;
  }();
  return *type;
}

template <class T>
bool ValueType::Register(std::string name, std::function<std::any(std::string_view)> parse) {
  if (!parse) {
    parse = [](std::string_view text) -> std::any {
      if constexpr (requires(T value) { ParseValue(text, value); }) {
        T value{};
        ParseValue(text, value);
        return value;
      } else {
        throw std::invalid_argument("a value of this kind cannot be written in a file");
      }
    };
  }
  return RegisterParsed<T>(std::move(name), std::move(parse));
}

template <class T>
bool ValueType::RegisterParsed(std::string name, std::function<std::any(std::string_view)> parse) {
  auto type = std::make_unique<ValueType>(ValueType{
      .name = std::move(name),
      .id = typeid(T),
      .makeDefault = [] { return std::any(T{}); },
      .parse = std::move(parse),
      .isNull =
          [](const std::any& value) {
            const T* held = std::any_cast<T>(&value);
            return !held || Detail::IsNullValue(*held);
          },
      .equals = {},
      .less = {},
  });
  if constexpr (std::equality_comparable<T>) {
    type->equals = [](const std::any& a, const std::any& b) {
      const T* x = std::any_cast<T>(&a);
      const T* y = std::any_cast<T>(&b);
      return x && y && *x == *y;
    };
  }
  if constexpr (requires(T a, T b) { a < b; }) {
    type->less = [](const std::any& a, const std::any& b) {
      const T* x = std::any_cast<T>(&a);
      const T* y = std::any_cast<T>(&b);
      return x && y && *x < *y;
    };
  }
  return Add(std::move(type));
}

}  // namespace Vorlan::Engine
