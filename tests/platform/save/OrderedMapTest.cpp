/*
 * Checks that a map with string keys keeps its entries in the order they were added, keeps the
 * first value against a second TryAdd, and still finds the remaining keys after removals. The
 * tests hold a plain vector of keys beside the map and compare the two after each change, so
 * lookups and a walk over the entries must agree.
 */
#include "platform/save/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Map = save::OrderedMap<std::string, int>;

std::string KeyOf(int i) {
    return "key" + std::to_string(i);
}

std::vector<std::string> KeysIn(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Small maps look keys up among their entries and large ones through an index: sizes on both
// sides of the change, and removals that cross it, keep every rule.
TEST(OrderedMapTest, KeepsInsertionOrderAndFirstValuesAtEverySize) {
    for (int size : {0, 1, 2, 15, 16, 17, 40}) {
        SCOPED_TRACE(size);
        Map map;
        std::vector<std::string> order;
        for (int i = 0; i < size; ++i) {
            EXPECT_TRUE(map.TryAdd(KeyOf(i), i));
            order.push_back(KeyOf(i));
        }
        for (int i = 0; i < size; ++i) {
            EXPECT_FALSE(map.TryAdd(KeyOf(i), -1)) << "the first value wins";
            ASSERT_NE(map.Find(KeyOf(i)), nullptr);
            EXPECT_EQ(*map.Find(KeyOf(i)), i);
        }
        EXPECT_FALSE(map.ContainsKey("absent"));
        EXPECT_EQ(map.Find("absent"), nullptr);
        EXPECT_EQ(KeysIn(map), order);

        if (size > 0) {
            map.Set(KeyOf(0), 100);
            EXPECT_EQ(*map.Find(KeyOf(0)), 100);
            EXPECT_EQ(KeysIn(map), order) << "a replaced value keeps its place";
        }
        // The key is absent, so the subscript must first add it with 0 for the sum to be 5, and
        // its place is at the end.
        map["added"] += 5;
        order.push_back("added");
        EXPECT_EQ(*map.Find("added"), 5);
        EXPECT_EQ(KeysIn(map), order);

        // Removing from the front down to empty passes the size where the index goes.
        while (!order.empty()) {
            // A copy, because erasing the front of the order moves another key into its place
            // while the checks below still need the removed one.
            const std::string removed = order.front();
            EXPECT_TRUE(map.Remove(removed));
            order.erase(order.begin());
            EXPECT_FALSE(map.ContainsKey(removed));
            EXPECT_FALSE(map.Remove(removed));
            EXPECT_EQ(KeysIn(map), order);
            for (const std::string& kept : order) {
                ASSERT_TRUE(map.ContainsKey(kept)) << kept << " after removing " << removed;
            }
        }
        EXPECT_TRUE(map.Empty());
    }
}

TEST(OrderedMapTest, CopiesAndClearsFindKeysAsBefore) {
    Map large;
    for (int i = 0; i < 20; ++i) {
        large.Set(KeyOf(i), i);
    }
    const Map copy = large;
    EXPECT_EQ(copy, large);
    ASSERT_NE(copy.Find(KeyOf(19)), nullptr);
    EXPECT_EQ(*copy.Find(KeyOf(19)), 19);
    // key3 held the fourth place before the clear and holds the first once it is set again, so a
    // lookup that kept the old place would go wrong.
    large.Clear();
    EXPECT_EQ(large.Find(KeyOf(3)), nullptr);
    large.Set(KeyOf(3), 7);
    EXPECT_EQ(large.Count(), 1u);
    EXPECT_EQ(*large.Find(KeyOf(3)), 7);
}

}  // namespace
