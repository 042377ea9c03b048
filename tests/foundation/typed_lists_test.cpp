/*
 * Checks the four typed lists with one typed test suite, so each case runs for every element type.
 * The cases cover growth from an empty list, one-based indexing and its errors, deleting and
 * overwriting, exact sizing through Set_Count, and the limits on the number of elements. The last
 * two tests are for one list type each: where adding stops, and Index_Of.
 */
#include "foundation/typed_lists.h"

#include <gtest/gtest.h>

template <typename L>
class TypedList : public ::testing::Test {};
using All_Lists = ::testing::Types<TWordList, TbyteList, TLongintList, TDWordList>;
TYPED_TEST_SUITE(TypedList, All_Lists);

TYPED_TEST(TypedList, GrowsInSteps) {
    TypeParam list;
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(list.Add(7), 0);
    EXPECT_EQ(list.Capacity(), 4);
    // Capacity after the i-th add, stored at i-1: it doubles when the list is full, so the 5th add
    // grows 4 to 8 and the 9th grows 8 to 16.
    const int32_t expected[] = {4, 4, 4, 4, 8, 8, 8, 8, 16, 16, 16, 16, 16, 16, 16, 16, 32};
    for (int i = 2; i <= 17; ++i) {
        // Add returns how many elements the list held before the add, so the i-th add returns i-1.
        EXPECT_EQ(list.Add(static_cast<typename TypeParam::Value_Type>(i)), i - 1);
        EXPECT_EQ(list.Capacity(), expected[i - 1]) << "after add " << i;
    }
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
}

TYPED_TEST(TypedList, BadIndexesRaiseInvalidIndex) {
    TypeParam list;
    list.Add(1);
    list.Add(2);
    // With two elements the valid indexes are 1 and 2, so 0, -1 and Count+1 must all throw.
    for (int32_t bad : {0, -1, 3}) {
        EXPECT_THROW(list.Get(bad), EList_Error) << bad;
        EXPECT_THROW(list.Put(bad, 1), EList_Error) << bad;
        EXPECT_THROW(list.Delete(bad), EList_Error) << bad;
    }
    try {
        list.Get(0);
    } catch (const EList_Error& e) {
        EXPECT_STREQ(e.what(), "Invalid Index");
    }
    // A capacity below the two held elements, or above Max_Count, is refused.
    EXPECT_THROW(list.Set_Capacity(1), EList_Error);  // below the count
    EXPECT_THROW(list.Set_Capacity(TypeParam::Max_Count + 1), EList_Error);
    EXPECT_THROW(list.Set_Count(-1), EList_Error);
    EXPECT_THROW(list.Set_Count(TypeParam::Max_Count + 1), EList_Error);
}

TYPED_TEST(TypedList, DeletePutAndSetCount) {
    TypeParam list;
    for (int i = 1; i <= 5; ++i) list.Add(static_cast<typename TypeParam::Value_Type>(i * 10));
    list.Delete(5);  // the last: nothing moves
    list.Delete(1);  // the first: the rest move down
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get(1), 20);
    EXPECT_EQ(list.Get(3), 40);
    list.Put(2, 99);
    EXPECT_EQ(list.Get(2), 99);

    TypeParam sized;
    sized.Set_Count(10);
    EXPECT_EQ(sized.Count(), 10);
    // Set_Count allocates exactly the requested size and does not round it up to a growth step.
    EXPECT_EQ(sized.Capacity(), 10);  // exactly, not by growth steps
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(sized.Get(i), 0);
    sized.Put(10, 5);
    sized.Set_Count(3);
    EXPECT_EQ(sized.Capacity(), 10);
    // Shrinking the count keeps the capacity, and growing it again clears the old value 5 back to
    // 0.
    sized.Set_Count(10);  // elements coming back into use are 0 again
    EXPECT_EQ(sized.Get(10), 0);
}

TYPED_TEST(TypedList, FullLimitReachableBySetCountNotByAdds) {
    TypeParam list;
    list.Set_Count(TypeParam::Max_Count);
    EXPECT_EQ(list.Count(), TypeParam::Max_Count);
}

// Adds stop at the counts used below. The word and long lists throw EList_Error there, while the
// byte list throws platform::ERange_Error instead.
TEST(TypedLists, AddsStopAtTheLastGrowthStep) {
    TWordList words;
    for (int i = 0; i < 32752; ++i) words.Add(1);
    EXPECT_THROW(words.Add(1), EList_Error);
    TLongintList longs;
    for (int i = 0; i < 16368; ++i) longs.Add(1);
    EXPECT_THROW(longs.Add(1), EList_Error);
    TbyteList bytes;
    for (int i = 0; i < 65520; ++i) bytes.Add(1);
    EXPECT_EQ(bytes.Count(), 65520);
    EXPECT_THROW(bytes.Add(1), platform::ERange_Error);
}

TEST(TypedLists, WordIndexOf) {
    TWordList list;
    for (uint16_t v : {5, 9, 5}) list.Add(v);
    // Index_Of returns the one-based position of the first match, so the second 5 is never found,
    // and -1 when nothing matches.
    EXPECT_EQ(list.Index_Of(5), 1);
    EXPECT_EQ(list.Index_Of(9), 2);
    EXPECT_EQ(list.Index_Of(4), -1);
}
