#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Foundation/Any.h"
#include "Foundation/ElementId.h"

namespace {

using Typed = std::pair<drav::ElementId, double>;

TEST(AnyTest, ReadsBackAsItsOwnTypeOnly) {
    const drav::any typed = Typed(drav::ElementId(7), 1500.0);
    ASSERT_NE(drav::any_cast<Typed>(&typed), nullptr);
    EXPECT_EQ(*drav::any_cast<Typed>(&typed), Typed(drav::ElementId(7), 1500.0));
    EXPECT_EQ(drav::any_cast<const Typed>(&typed), drav::any_cast<Typed>(&typed));
    EXPECT_EQ((drav::any_cast<std::pair<drav::ElementId, float>>(&typed)), nullptr);
    EXPECT_EQ(drav::any_cast<std::wstring>(&typed), nullptr);

    const drav::any none;
    EXPECT_FALSE(none.has_value());
    EXPECT_EQ(drav::any_cast<Typed>(&none), nullptr);
    EXPECT_EQ(drav::any_cast<Typed>(static_cast<const drav::any*>(nullptr)), nullptr);
}

TEST(AnyTest, CopiesOwnTheirValue) {
    drav::any original = std::wstring(L"800");
    drav::any copy = original;
    original = 5;
    ASSERT_NE(drav::any_cast<std::wstring>(&copy), nullptr);
    EXPECT_EQ(*drav::any_cast<std::wstring>(&copy), L"800");
    EXPECT_EQ(*drav::any_cast<int>(&original), 5);

    drav::any moved = std::move(copy);
    EXPECT_EQ(*drav::any_cast<std::wstring>(&moved), L"800");
}

}  // namespace
