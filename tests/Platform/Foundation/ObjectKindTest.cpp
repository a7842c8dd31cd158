#include <gtest/gtest.h>

#include <string>

#include "drav/Foundation/IObject.h"

namespace {

class IAnimal : public drav::IObject {
    DRAV_ROOT_OBJECT_KIND(IAnimal)
public:
    virtual ~IAnimal() = default;
};

class IPet : public drav::IObject {
    DRAV_ROOT_OBJECT_KIND(IPet)
public:
    virtual ~IPet() = default;
    int m_petValue = 7;
};

class Dog : public IAnimal, public IPet {
    DRAV_OBJECT_KIND(Dog, IAnimal, IPet)
};

class Puppy final : public Dog {
    DRAV_OBJECT_KIND(Puppy, Dog)
};

class Stone : public drav::IObject {
    DRAV_ROOT_OBJECT_KIND(Stone)
public:
    virtual ~Stone() = default;
};

TEST(ObjectKind, KindsAreInternedOncePerName) {
    EXPECT_STREQ(Dog::ClassType(), "Dog");
    EXPECT_EQ(Dog::ClassType(), drav::UniqueString::Find("Dog", false)->GetCharData());
    EXPECT_EQ(drav::UniqueString::Find("NoSuchKindEver", false), nullptr);
}

TEST(ObjectKind, QueryAnswersOwnAndBaseKindsOnly) {
    Puppy puppy;
    const IAnimal* animal = &puppy;

    EXPECT_EQ(animal->ObjectKind(), Puppy::ClassType());
    EXPECT_EQ(drav::QueryAs<Puppy>(animal), &puppy);
    EXPECT_EQ(drav::QueryAs<Dog>(animal), &puppy);
    EXPECT_EQ(drav::QueryAs<IAnimal>(animal), animal);
    EXPECT_EQ(drav::QueryAs<Stone>(animal), nullptr);
    EXPECT_EQ(animal->QueryObject(nullptr), nullptr);
    EXPECT_EQ(drav::QueryAs<Dog>(static_cast<const IAnimal*>(nullptr)), nullptr);
}

TEST(ObjectKind, QueryOfASecondBaseGivesThatBasesAddress) {
    Dog dog;
    const IAnimal* animal = &dog;
    const IPet* pet = drav::QueryAs<IPet>(animal);
    ASSERT_EQ(pet, static_cast<const IPet*>(&dog));
    EXPECT_EQ(pet->m_petValue, 7);
    EXPECT_EQ(drav::QueryAs<IAnimal>(pet), animal);
}

TEST(ObjectKind, KindsAreComparedByPointerNotByText) {
    const std::string copy = "Dog";
    Dog dog;
    EXPECT_EQ(dog.QueryObject(copy.c_str()), nullptr);
}

}  // namespace
