/*
 * Checks that records which list their fields in a Fields method turn into JSON text and back,
 * which differences the reader forgives, and which text it refuses with a JsonError.
 */
#include "platform/base/JsonFields.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

enum class Kind { Plain, Bomb };

struct Item {
    // A default other than zero, so that a value left alone can be told from one that was cleared.
    int count = 7;
    void Fields(JsonFields& field) { field("count", count); }
};

struct Record {
    std::string name;
    Kind kind = Kind::Plain;
    float speed = 0;
    std::int64_t stamp = 0;
    std::vector<Item> items;
    std::map<int, bool> flags;
    std::shared_ptr<Item> none;

    // One list serves both reading and writing, and its order is the order of the names in the
    // text.
    void Fields(JsonFields& field) {
        field("name", name)("kind", kind)("speed", speed)("stamp", stamp)("items", items)("flags", flags)("none", none);
    }
};

TEST(Json, WritesRecordsCompactlyInFieldOrderAndReadsThemBack) {
    // The enum is written as its number, the float as 0.1 without the digits a double would add,
    // and the map's key 5 as the name "5".
    const Record record{"é\"\n", Kind::Bomb, 0.1f, 1780315200123, {{1}, {2}}, {{5, true}}, nullptr};
    const std::string text = R"({"name":"é\"\n","kind":1,"speed":0.1,"stamp":1780315200123,)"
                             R"("items":[{"count":1},{"count":2}],"flags":{"5":true},"none":null})";
    EXPECT_EQ(ToJsonText(record), text);
    // Record has no comparison of its own, so the round trip is checked on its text.
    EXPECT_EQ(ToJsonText(FromJsonText<Record>(text)), text);
}

TEST(Json, ReadingIgnoresCaseSkipsUnknownNamesAndKeepsDefaults) {
    // The number 12 becomes the string "12" and the string "34" the number 34. The empty item
    // keeps its default count.
    const auto record = FromJsonText<Record>(R"({"NAME":12,"other":[1],"Stamp":"34","items":[{}]})");
    EXPECT_EQ(record.name, "12");
    EXPECT_EQ(record.stamp, 34);
    EXPECT_EQ(record.items.at(0).count, 7);
}

TEST(Json, RefusesDamagedAndHostileText) {
    // Besides empty, cut off and wrongly shaped text, the list has 100,000 open brackets, which
    // could exhaust the stack of a recursive reader without a depth limit. The last two numbers
    // don't fit their fields: 3000000000 is above the int limit of 2147483647, and 1e300 is beyond
    // a float.
    for (const std::string& text :
         {std::string(), std::string("{\"name\":"), std::string("[]"), std::string(100000, '['),
          std::string(R"({"items":[{"count":3000000000}]})"), std::string(R"({"speed":1e300})")})
        EXPECT_THROW(FromJsonText<Record>(text), JsonError) << text.substr(0, 40);
}

} // namespace
} // namespace vexa
