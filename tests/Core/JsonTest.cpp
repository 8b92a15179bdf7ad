/*
 * Checks reading and writing JSON, both into records with declared fields and into the dynamic
 * Json::Value. The records Item, Envelope, Answer and Tree cover inheritance, optional and shared
 * members, maps and recursion. FullAnswer serves as the common sample: one test reads it and
 * expects the identical text back, and another damages it byte by byte.
 */
#include <gmock/gmock.h>

#include <map>

#include "Core/DateTime.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonValue.h"
#include "Core/Random.h"

namespace Vorlan {
namespace {

// The values leave gaps; FullAnswer uses the unlisted 7, which has to survive the round trip.
enum class Rank { Low = 1, High = 5 };

// Amount defaults to 1, not 0, so a test can tell a field left alone from one that was zeroed.
struct Item {
  std::int64_t Id = 0;
  int Amount = 1;
  VORLAN_FIELDS(Id, Amount)
};

struct Envelope {
  int Code = 0;
  std::string Message;
  VORLAN_FIELDS(Code, Message)
};

// The types Rank and Item are written with their namespace because members of the same names hide
// them here. The order in the field list is the order of writing, after the fields of Envelope.
struct Answer : Envelope {
  std::uint64_t Coin = 0;
  float Rate = 0;
  bool Open = false;
  Vorlan::Rank Rank = Vorlan::Rank::Low;
  DateTime End;
  std::optional<std::vector<Vorlan::Item>> Items;
  std::shared_ptr<const Vorlan::Item> Item;
  std::map<int, std::string> Names;
  VORLAN_DERIVED_FIELDS(Envelope, Coin, Rate, Open, Rank, End, Items, Item, Names)
};

// A vector may be declared of a type that is still incomplete, which lets the record contain
// itself.
struct Tree {
  std::vector<Tree> children;
  VORLAN_FIELDS(children)
};

// Must match the writer's output byte for byte, in field order and without spaces. It holds the
// largest unsigned and the smallest signed 64-bit number, escapes, and a brace inside a string
// that must not count as structure.
constexpr std::string_view FullAnswer =
    R"({"Code":200,"Message":"\"出撃\"\n\\\u0001","Coin":18446744073709551615,"Rate":0.1,"Open":true,"Rank":7,)"
    R"("End":"2024-05-31 14:59:59","Items":[{"Id":-9223372036854775808,"Amount":2}],"Item":{"Id":3,"Amount":1},"Names":{"4":"{"}})";

TEST(Json, WritesBackWhatItRead) {
  const auto answer = Json::Parse<Answer>(FullAnswer);
  EXPECT_EQ(answer.Message, "\"出撃\"\n\\\x01");
  EXPECT_EQ(answer.End, DateTime(2024, 5, 31, 14, 59, 59));
  EXPECT_EQ(answer.Item->Id, 3);
  EXPECT_EQ(Json::Write(answer), FullAnswer);
  // The dynamic value must also keep the order of the members and the exact large integers.
  EXPECT_EQ(Json::Write(Json::Parse<Json::Value>(FullAnswer)), FullAnswer);
  EXPECT_EQ(Json::Parse<Tree>(R"({"children":[{"children":[{},{}]}]})").children.at(0).children.size(), 2u);
}

TEST(Json, AbsentDiffersFromEmpty) {
  // Null counts as absent and an unknown member is skipped.
  EXPECT_FALSE(Json::Parse<Answer>(R"({"Unknown":[1],"Message":null,"Items":null})").Items);
  EXPECT_TRUE(Json::Parse<Answer>(R"({"Items":[]})").Items);
  // 2.0 is a whole number and fits an integer field, while the 1.5 in the next test does not.
  EXPECT_EQ(Json::Parse<Item>(R"({"Id":2.0})").Amount, 1);
  // The one word covers both Items and Item: neither is written while unset.
  EXPECT_THAT(Json::Write(Answer()), testing::Not(testing::HasSubstr("Item")));
}

TEST(Json, RefusesWrongTypesAndRanges) {
  // The numbers lie just or far outside their fields: 2147483648 is one more than an int holds,
  // and 1e39 exceeds a float.
  for (const char* text : {"", "null", "[]", "{", "{} x", R"({"Code":"1"})", R"({"Code":1.5})", R"({"Code":2147483648})",
                           R"({"Coin":-1})", R"({"Coin":1e30})", R"({"Rate":1e39})", R"({"Open":1})", R"({"Message":1})",
                           R"({"Items":{}})", R"({"Names":{"x":""}})"}) {
    EXPECT_FALSE(Json::TryParse<Answer>(text)) << text;
  }
  // Nesting this deep has to be refused as an ordinary failure, not exhaust the stack.
  EXPECT_FALSE(Json::TryParse<Json::Value>(std::string(100'000, '[')));
  // The path counts from 0: the empty first item is valid, and the fault lies in the second.
  EXPECT_THAT([] { Json::Parse<Answer>(R"({"Items":[{},{"Id":"secret"}]})"); },
              testing::ThrowsMessage<Json::Error>(testing::EndsWith("range at /Items/1/Id")));
}

TEST(Json, OverwritesAllOrNothing) {
  Item item{.Id = 1, .Amount = 2};
  Json::Overwrite(R"({"Amount":3})", item);
  // Id is read before Amount fails, yet it must stay 1, so nothing may reach the item until the
  // whole text has been read.
  EXPECT_THROW(Json::Overwrite(R"({"Id":9,"Amount":""})", item), Json::Error);
  EXPECT_EQ(Json::Write(item), R"({"Id":1,"Amount":3})");
}

TEST(Json, SurvivesMutatedText) {
  SeededRandom random(1);
  for (int i = 0; i < 2000; ++i) {
    std::string text(FullAnswer);
    // Both upper bounds are exclusive: the index stays inside the text and the byte runs from 0 to
    // 255, which includes broken UTF-8. The fixed seed makes a failure repeatable.
    text[random.Range(0, static_cast<int>(text.size()))] = static_cast<char>(random.Range(0, 256));
    EXPECT_NO_THROW(Json::TryParse<Answer>(text)) << text;
  }
}

TEST(Json, DynamicValuesBuildAndConvert) {
  Json::Value value = Json::Object{{"Code", 200}, {"Items", Json::Array{Json::Value::From(Item{.Id = 4})}}};
  // On a value that may change, indexing creates the missing members; the const access below
  // yields null and adds nothing.
  value["Item"]["Id"] = 5u;
  EXPECT_EQ(value.To<Answer>().Items->at(0).Id, 4);
  EXPECT_EQ(value["Item"]["Id"], 5);
  EXPECT_TRUE(std::as_const(value)["No"]["Such"].IsNull());
  EXPECT_THROW(static_cast<void>(value["Code"].AsString()), Json::Error);
}

TEST(Record, VisitsInheritedFieldsFirst) {
  std::string names;
  const Answer answer;
  ForEachField(answer, [&](std::string_view name, const auto&) { names.append(name).append(" "); });
  EXPECT_EQ(names, "Code Message Coin Rate Open Rank End Items Item Names ");
}

}  // namespace
}  // namespace Vorlan
