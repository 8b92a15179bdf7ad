#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Core/Reactive/Stream.h"
#include "Data/Api/Response/UserRecords.h"
#include "ZqLibrary/TableHandling/ITable.h"

/// The client's copies of the player's state, in memory only. The server owns that state, and its user updates are the only
/// writer.
namespace Vorlan::Data::DataStore::User {

namespace Wire = Api::Response::User;
using ZqLibrary::TableHandling::TableName;

/// A store as the user-update merge sees it. Each takes its own field of `user`; if that is absent it logs and stays as it is.
class IUserReflectionData : public ZqLibrary::TableHandling::ITable {
 public:
  virtual void Update(const Wire::User& user) = 0;
  virtual void Refresh(const Wire::User& user) = 0;
  virtual void Clear() = 0;

 protected:
  void LogAbsentRecord() const;
  void LogAbsentList() const;
};

/// A store of one record, whose fields `Values` publishes as properties. `Values::Reflection` takes the wire record.
template <TableName Name, auto Field, class Values>
class ScalarStore final : public IUserReflectionData, public Values {
 public:
  [[nodiscard]] std::string_view GetTableName() const override { return Name.text; }

  void Update(const Wire::User& user) override {
    if (!(user.*Field)) return LogAbsentRecord();
    Values::Reflection(*(user.*Field));
  }

  void Refresh(const Wire::User& user) override { Update(user); }

  void Clear() override {
    Values::Reflection({});
    if constexpr (requires(Values& values) { values.ForgetDates(); }) Values::ForgetDates();
  }
};

/// A list store's rows as a reader sees them: the store's live list, which a merge rewrites and extends and `Clear` empties,
/// until a `Refresh` puts a new list in its place. A view taken before then goes on showing the old rows.
template <class Row>
class ListView {
 public:
  using RowPtr = std::shared_ptr<const Row>;
  using List = std::vector<RowPtr>;

  explicit ListView(std::shared_ptr<const List> list) : list_(std::move(list)) {}

  [[nodiscard]] auto begin() const { return list_->begin(); }
  [[nodiscard]] auto end() const { return list_->end(); }
  [[nodiscard]] std::size_t size() const { return list_->size(); }
  [[nodiscard]] bool empty() const { return list_->empty(); }
  [[nodiscard]] const RowPtr& front() const { return list_->front(); }
  [[nodiscard]] const RowPtr& back() const { return list_->back(); }
  [[nodiscard]] const RowPtr& operator[](std::size_t index) const { return (*list_)[index]; }

 private:
  std::shared_ptr<const List> list_;
};

/// The readers' side of a list store. `Update` rewrites a row in place, so a reader that holds it sees the change; `Refresh` and
/// `Clear` let go of the rows.
template <class Row>
class RowStore : public IUserReflectionData {
 public:
  using RowPtr = std::shared_ptr<const Row>;

  [[nodiscard]] ListView<Row> GetList() const { return ListView<Row>(rows_); }

  /// The first row with the key, or none. A key of several fields takes one argument for each.
  template <class... Fields>
  [[nodiscard]] RowPtr GetData(const Fields&... fields) const {
    const auto found = std::ranges::find_if(
        *rows_, [&](const RowPtr& row) { return std::tuple(row->GetPrimaryKey()) == std::tuple(fields...); });
    return found != rows_->end() ? *found : nullptr;
  }

  /// After each `Update` and `Refresh`, even one that changed nothing, but not after `Clear`.
  [[nodiscard]] Stream<> OnUpdate() const { return updated_; }

  void Clear() override { rows_->clear(); }

 protected:
  template <class Record>
  void Merge(const std::vector<Record>& records) {
    for (const Record& record : records) {
      const auto found = std::ranges::find(*rows_, record.GetPrimaryKey(), &Row::GetPrimaryKey);
      // Every row was made mutable by `Append`; only readers see it as constant.
      found != rows_->end() ? Reflect(*std::const_pointer_cast<Row>(*found), record) : Append(*rows_, record);
    }
    updated_.OnNext();
  }

  template <class Record>
  void Replace(const std::vector<Record>& records) {
    auto rows = std::make_shared<List>();
    for (const Record& record : records) Append(*rows, record);
    rows_ = std::move(rows);
    updated_.OnNext();
  }

 private:
  template <class Record>
  static void Reflect(Row& row, const Record& record) {
    if constexpr (std::is_same_v<Row, Record>) {
      row = record;
    } else {
      row.Reflection(record);
    }
  }

  using List = typename ListView<Row>::List;

  template <class Record>
  static void Append(List& rows, const Record& record) {
    const auto row = std::make_shared<Row>();
    Reflect(*row, record);
    rows.push_back(row);
  }

  std::shared_ptr<List> rows_ = std::make_shared<List>();
  Subject<> updated_;
};

/// The list store called `Name`, filled from `Field` of the user record. Its rows are the wire records themselves, or a `Row`
/// whose `Reflection` takes one.
template <TableName Name, auto Field, class Row>
class ListStore final : public RowStore<Row> {
 public:
  [[nodiscard]] std::string_view GetTableName() const override { return Name.text; }

  void Update(const Wire::User& user) override { user.*Field ? this->Merge(*(user.*Field)) : this->LogAbsentList(); }
  void Refresh(const Wire::User& user) override { user.*Field ? this->Replace(*(user.*Field)) : this->LogAbsentList(); }
};

}  // namespace Vorlan::Data::DataStore::User
