#include <gtest/gtest.h>

#include <utility>

#include "drav/Foundation/OwnerPtr.h"

namespace {

int g_baseDestroyed = 0;
int g_concreteDestroyed = 0;

// A base with a non-virtual destructor: deleting through it would skip the concrete destructor.
class NonVirtualBase {
public:
    ~NonVirtualBase() { ++g_baseDestroyed; }
    int m_baseValue = 1;
};

class Unrelated {
public:
    virtual ~Unrelated() = default;
    int m_unrelatedValue = 2;
};

// The second base sits at another address than the object, so the deleter must not use its pointer.
class Concrete final : public Unrelated, public NonVirtualBase {
public:
    ~Concrete() override { ++g_concreteDestroyed; }
};

class OwnerPtrTest : public ::testing::Test {
protected:
    void SetUp() override { g_baseDestroyed = g_concreteDestroyed = 0; }
};

TEST_F(OwnerPtrTest, BaseWithNonVirtualDestructorDestroysTheConcreteObjectOnce) {
    {
        drav::OwnerPtr<NonVirtualBase> base(drav::MakeOwner<Concrete>());
        ASSERT_TRUE(base);
        EXPECT_EQ(base->m_baseValue, 1);
    }
    EXPECT_EQ(g_concreteDestroyed, 1);
    EXPECT_EQ(g_baseDestroyed, 1);
}

TEST_F(OwnerPtrTest, MovingHandsOverOwnership) {
    drav::OwnerPtr<Concrete> first = drav::MakeOwner<Concrete>();
    Concrete* object = first.get();
    drav::OwnerPtr<NonVirtualBase> second = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(second.get(), static_cast<NonVirtualBase*>(object));

    drav::OwnerPtr<NonVirtualBase> third;
    third = std::move(second);
    EXPECT_FALSE(second);
    EXPECT_EQ(g_concreteDestroyed, 0);

    third = nullptr;
    EXPECT_EQ(g_concreteDestroyed, 1);
    EXPECT_FALSE(third);
}

TEST_F(OwnerPtrTest, EmptyPointersDeleteNothing) {
    drav::OwnerPtr<Concrete> empty;
    drav::OwnerPtr<Concrete> fromNull(static_cast<Concrete*>(nullptr));
    empty.reset();
    fromNull = std::move(empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_TRUE(fromNull == nullptr);
    EXPECT_EQ(g_concreteDestroyed, 0);
}

TEST_F(OwnerPtrTest, MoveAssignmentReleasesThePreviousObject) {
    drav::OwnerPtr<Concrete> first = drav::MakeOwner<Concrete>();
    drav::OwnerPtr<Concrete> second = drav::MakeOwner<Concrete>();
    first = std::move(second);
    EXPECT_EQ(g_concreteDestroyed, 1);
    first.reset();
    EXPECT_EQ(g_concreteDestroyed, 2);
}

}  // namespace
