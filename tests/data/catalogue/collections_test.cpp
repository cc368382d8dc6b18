/*
 * Tests the list, collection and tuple types that go with catalogue data. BaseList works straight
 * on a shared JSON array, so a change made through one list shows in another over the same array.
 * BaseCollection instead runs a converter over the array and keeps the resulting items in a list
 * of its own, which can drift apart from the array. The sorted variant then orders those items
 * with a comparison, and tuples are checked by their text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/catalogue/base_collection.h"
#include "data/catalogue/base_list.h"
#include "data/catalogue/base_model.h"
#include "data/catalogue/tuple.h"

namespace meadow {
namespace {

JsonArrayRef Array(std::string_view text) { return *ParseJson(text)->If<JsonArrayRef>(); }

TEST(BaseList, ActsOnTheSharedArray) {
    const JsonArrayRef shared = Array(R"(["a", "b"])");
    BaseList<std::string> list(shared);
    BaseList<std::string> other(shared);
    list.Add("c");
    // The array is now z, a, b, c, so the other list counts 4 and finds "c" at index 3.
    list.Insert(0, "z");
    EXPECT_EQ(other.Count(), 4);
    EXPECT_EQ(other[0], "z");
    EXPECT_EQ(other.IndexOf("c"), 3);
    // Remove tells whether it found the value, so the second call returns false.
    EXPECT_TRUE(other.Remove("a"));
    EXPECT_FALSE(other.Remove("a"));
    EXPECT_FALSE(list.Contains("a"));
    list.Set(0, "y");
    std::vector<std::string> seen(list.begin(), list.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"y", "b", "c"}));
    EXPECT_EQ(WriteJson(shared), R"(["y","b","c"])");
    list.RemoveAt(1);
    list.Clear();
    EXPECT_TRUE(shared->empty());
    EXPECT_FALSE(list.IsReadOnly());
}

TEST(BaseList, AnElementOfAnotherKindIsAContentError) {
    // Building the list does not check the elements; the 3 is refused only when it is read.
    BaseList<std::string> list(Array(R"(["a", 3])"));
    EXPECT_EQ(list[0], "a");
    EXPECT_THROW(list[1], ContentError);
}

struct Item {
    std::string id;
};
using ItemRef = std::shared_ptr<Item>;

ItemRef MakeItem(const JsonObjectRef& map) {
    // A null map leaves a visible mark, so a test can tell that the converter was called for a
    // null element.
    return std::make_shared<Item>(Item{map ? BaseModel(map).GetString("id").value_or("") : "(null)"});
}

std::vector<std::string> Ids(const BaseCollection<ItemRef>& collection) {
    std::vector<std::string> ids;
    for (const auto& item : collection) ids.push_back(item->id);
    return ids;
}

TEST(BaseCollection, BuildsOneItemPerElementNullsIncluded) {
    BaseCollection<ItemRef> collection(Array(R"([{"id": "a"}, null, {"id": "b"}])"), MakeItem);
    EXPECT_EQ(Ids(collection), (std::vector<std::string>{"a", "(null)", "b"}));
    // Null goes to the converter, but any other element that is no object stops the construction.
    EXPECT_THROW(BaseCollection<ItemRef>(Array(R"([{"id": "a"}, 3])"), MakeItem), ContentError);
}

TEST(BaseCollection, NullArrayKeepsTheItems) {
    BaseCollection<ItemRef> collection(Array(R"([{"id": "a"}])"), MakeItem);
    // The collection lets go of its array and yet keeps the items already built from it.
    collection.UpdateRaw(nullptr);
    EXPECT_EQ(Ids(collection), (std::vector<std::string>{"a"}));
    EXPECT_EQ(collection.GetRaw(), nullptr);
    EXPECT_EQ(BaseCollection<ItemRef>(nullptr, MakeItem).Count(), 0);
}

TEST(BaseCollection, AddAndRemoveItemsLeaveTheArrayAlone) {
    const JsonArrayRef array = Array(R"([{"id": "a"}])");
    BaseCollection<ItemRef> collection(array, MakeItem);
    const auto extra = std::make_shared<Item>(Item{"x"});
    collection.Add(extra);
    EXPECT_EQ(array->size(), 1u);
    collection.Remove(std::make_shared<Item>(Item{"x"}));  // equal, but not the same item
    EXPECT_EQ(collection.Count(), 2);
    collection.Remove(extra);
    EXPECT_EQ(Ids(collection), (std::vector<std::string>{"a"}));

    auto map = NewJsonObject();
    (*map)["id"] = "m";
    // Adding a map, unlike adding an item, extends both sides: the array grows from 1 to 2 and the
    // converted item joins the collection.
    collection.Add(map);
    EXPECT_EQ(Ids(collection), (std::vector<std::string>{"a", "m"}));
    EXPECT_EQ(array->size(), 2u);
}

TEST(BaseCollection, TextForm) {
    EXPECT_EQ(BaseCollection<int>(NewJsonArray(), [](const JsonObjectRef&) { return 0; }).ToString(),
              "[Collection Count:0\n<empty>]");
    BaseCollection<int> numbers(Array("[{}, {}, {}]"), [](const JsonObjectRef&) { return 7; });
    // The first item follows a plain line break; later ones get a tab as well.
    EXPECT_EQ(numbers.ToString(), "[Collection Count:3\n7\n\t7\n\t7]");
}

TEST(BaseCollectionSorted, SortsWithItsComparison) {
    BaseCollectionSorted<ItemRef> sorted(Array(R"([{"id": "c"}, {"id": "a"}, {"id": "b"}])"), MakeItem,
                                         [](const ItemRef& x, const ItemRef& y) { return x->id < y->id; });
    EXPECT_EQ(Ids(sorted), (std::vector<std::string>{"a", "b", "c"}));
    // With an empty comparison the items keep the array's order.
    BaseCollectionSorted<ItemRef> unsorted(Array(R"([{"id": "c"}, {"id": "a"}])"), MakeItem, {});
    EXPECT_EQ(Ids(unsorted), (std::vector<std::string>{"c", "a"}));
}

TEST(Tuple, TextFormsJoinWithABar) {
    const auto pair = Tuple<int, int>::Create(1, 2);
    EXPECT_EQ(pair.ToString(), "1|2");
    const auto triple = Tuple<int, std::string, int>::Creat(1, "two", 3);
    EXPECT_EQ(triple.ToString(), "1|two|3");
    auto edited = pair;
    // With an argument, Second replaces the element, on a copy since `pair` is const.
    edited.Second(5);
    EXPECT_EQ(edited.ToString(), "1|5");
}

}  // namespace
}  // namespace meadow
