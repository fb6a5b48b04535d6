/*
 * Checks the pointer list. Add returns the new index, Insert shifts later items up, and Remove
 * returns the old index, or -1 when the item is absent. Get or Insert past the end, or at a
 * negative index, throws EListError.
 */
#include "platform/rtl/List.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

TEST(TList, AddInsertRemoveAndBounds)
{
  int a = 1, b = 2, c = 3;
  TList list;
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&c), 1);
  list.Insert(1, &b);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list[1], &b);
  EXPECT_EQ(list.IndexOf(&c), 2);
  EXPECT_EQ(list.Remove(&a), 0);
  EXPECT_EQ(list.Remove(&a), -1);
  EXPECT_EQ(list.Get(0), &b);
  list.Put(0, &a);
  EXPECT_EQ(list.Get(0), &a);
  EXPECT_THROW(list.Get(2), EListError);
  EXPECT_THROW(list.Get(-1), EListError);
  EXPECT_THROW(list.Insert(3, &a), EListError);
  list.Delete(1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

} // namespace
