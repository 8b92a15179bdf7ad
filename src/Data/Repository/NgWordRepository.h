/*
 * Turns the rows of the word table into a list of target words, each with the text that the table
 * sets against it.
 */
#pragma once

#include "Data/DataStore/Master/TextTables.h"
#include "Domain/Apps/UseCase/ConversionNgWord.h"

namespace Vorlan::Data::Repository {

/// The forbidden words of the master data, in the table's order.
class NgWordRepository final : public Domain::Apps::UseCase::INgWordService {
 public:
  explicit NgWordRepository(const DataStore::Master::NgWordChanges& table) : table_(table) {}

  // The list is built anew on each call, so the caller owns its copy; an empty table gives an
  // empty list.
  [[nodiscard]] std::vector<Domain::Apps::Model::NgWord> RequestNgWordList() const override {
    std::vector<Domain::Apps::Model::NgWord> words;
    for (const auto& row : table_.GetList()) words.push_back({row->TargetStr, row->ChangeStr});
    return words;
  }

 private:
  const DataStore::Master::NgWordChanges& table_;
};

}  // namespace Vorlan::Data::Repository
