#pragma once

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/ThreadPool.h"
#include "ZqLibrary/TableHandling/ITable.h"

namespace Vorlan::ZqLibrary::TableHandling {

/// A master table as the synchronisation sees it. Importing has two steps, so that the slow one can run on a worker thread
/// without touching the table, and so that a download is checked whole before any table changes.
class IMasterTable : public ITable {
 public:
  /// Rows that were read but not yet imported. They fit only the table whose reader made them.
  using ParsedRows = std::shared_ptr<const void>;
  /// Reads a JSON array, on any thread. Throws `Json::Error`.
  using RowReader = ParsedRows (*)(std::string_view json);

  [[nodiscard]] virtual RowReader GetRowReader() const = 0;

  /// Replaces the rows. Rows that share a key are all kept.
  virtual void Import(const ParsedRows& rows) = 0;

  /// Both steps at once.
  void ImportJson(std::string_view json) { Import(GetRowReader()(json)); }

  [[nodiscard]] virtual std::string GetListJson() const = 0;
  void DeleteData() { ImportJson("[]"); }
};

/// Cuts a compact JSON array of objects into about `parts` runs of whole elements, without their brackets, so that each can be
/// read on its own. A cut may fall inside a text, but then reading the run fails. Gives fewer than two runs when it cannot cut.
std::vector<std::string_view> CutRowList(std::string_view json, std::size_t parts);

/// Reads a JSON array of rows, one of several `minimumPart` bytes in parts side by side. Throws `Json::Error` as the plain reader
/// would.
template <class Row>
std::vector<Row> ReadRows(std::string_view json, std::size_t minimumPart = std::size_t{4} << 20) {
  const std::vector<std::string_view> runs = CutRowList(json, ParallelParts(json.size(), minimumPart));
  if (runs.size() < 2) return Json::Parse<std::vector<Row>>(json);
  std::vector<std::vector<Row>> parts(runs.size());
  try {
    ParallelFor(runs.size(), [&](std::size_t i) { parts[i] = Json::Parse<std::vector<Row>>("[" + std::string(runs[i]) + "]"); });
  } catch (const Json::Error&) {
    return Json::Parse<std::vector<Row>>(json);  // Cut inside a text, or really malformed: this tells which, and where.
  }
  std::vector<Row> rows;
  std::size_t count = 0;
  for (const auto& part : parts) count += part.size();
  rows.reserve(count);
  for (auto& part : parts) std::move(part.begin(), part.end(), std::back_inserter(rows));
  return rows;
}

/// The rows of a master table in the server's order, and look-ups by their `GetPrimaryKey`. Rows never change, and a reader may
/// keep them across a later import.
template <class Row>
class AbstractMaster : public IMasterTable {
 public:
  using Data = Row;
  using RowPtr = std::shared_ptr<const Row>;
  using Rows = std::vector<RowPtr>;
  using Key = decltype(std::declval<const Row&>().GetPrimaryKey());

  [[nodiscard]] const Rows& GetList() const { return rows_; }

  /// The first row with the key, or none. A key of several fields takes one argument for each.
  template <class... Fields>
  [[nodiscard]] RowPtr GetData(const Fields&... fields) const {
    const Key key{fields...};
    const auto found = std::ranges::lower_bound(byKey_, key, {}, [this](std::size_t index) { return KeyAt(index); });
    return found != byKey_.end() && KeyAt(*found) == key ? rows_[*found] : nullptr;
  }

  template <class... Fields>
  [[nodiscard]] bool Contains(const Fields&... fields) const {
    return GetData(fields...) != nullptr;
  }

  /// The rows whose `field` equals `value`, in table order.
  template <class Field, class Owner>
  [[nodiscard]] Rows Where(Field Owner::* field, const std::type_identity_t<Field>& value) const {
    Rows matches;
    for (const RowPtr& row : rows_) {
      if ((*row).*field == value) matches.push_back(row);
    }
    return matches;
  }

  /// The first row whose `field` equals `value`, or none.
  template <class Field, class Owner>
  [[nodiscard]] RowPtr First(Field Owner::* field, const std::type_identity_t<Field>& value) const {
    const auto found = std::ranges::find(rows_, value, field);
    return found != rows_.end() ? *found : nullptr;
  }

 protected:
  void Replace(Rows rows) {
    rows_ = std::move(rows);
    byKey_.resize(rows_.size());
    std::iota(byKey_.begin(), byKey_.end(), 0);
    std::ranges::stable_sort(byKey_, {}, [this](std::size_t index) { return KeyAt(index); });
  }

 private:
  [[nodiscard]] Key KeyAt(std::size_t index) const { return rows_[index]->GetPrimaryKey(); }

  Rows rows_;
  std::vector<std::size_t> byKey_;  ///< Indexes of the rows, ordered by key and then by position.
};

/// The master table called `Name`, whose JSON rows are `Row` records. `Base` is the face that it shares with related tables.
template <TableName Name, class Row, class Base = AbstractMaster<Row>>
class Table : public Base {
 public:
  [[nodiscard]] std::string_view GetTableName() const override { return Name.text; }

  [[nodiscard]] IMasterTable::RowReader GetRowReader() const override { return &Read; }
  [[nodiscard]] std::string GetListJson() const override { return rows_ ? Json::Write(*rows_) : "[]"; }

  void Import(const IMasterTable::ParsedRows& rows) override {
    rows_ = std::static_pointer_cast<const std::vector<Row>>(rows);
    typename Base::Rows shared;
    shared.reserve(rows_->size());
    for (const Row& row : *rows_) shared.emplace_back(rows_, &row);
    Base::Replace(std::move(shared));
  }

 private:
  static IMasterTable::ParsedRows Read(std::string_view json) {
    return std::make_shared<const std::vector<Row>>(ReadRows<Row>(json));
  }

  std::shared_ptr<const std::vector<Row>> rows_;  ///< One block, which each handed-out row keeps alive.
};

}  // namespace Vorlan::ZqLibrary::TableHandling
