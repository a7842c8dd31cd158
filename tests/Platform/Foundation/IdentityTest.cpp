#include <gtest/gtest.h>

#include <unordered_set>

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/UniIdentity.h"

namespace {

TEST(ElementId, DefaultIsInvalidAndIdsOrderAndHashByValue) {
    EXPECT_EQ(drav::ElementId(), drav::ElementId::InvalidID);
    EXPECT_EQ(drav::ElementId::InvalidID.AsInt64(), -1);
    EXPECT_FALSE(drav::ElementId::InvalidID.IsValid());
    EXPECT_LT(drav::ElementId(3), drav::ElementId(7));

    std::unordered_set<drav::ElementId> ids{drav::ElementId(5), drav::ElementId(5), drav::ElementId(6)};
    EXPECT_EQ(ids.size(), 2u);
}

TEST(UniIdentity, ComparesByGuid) {
    const auto a = drav::UniIdentity::Create("6f9b1d52-0c1e-4b8e-9a57-2f0d7c3e1a01");
    const auto sameAsA = drav::UniIdentity::Create("6F9B1D52-0C1E-4B8E-9A57-2F0D7C3E1A01");
    const auto b = drav::UniIdentity::Create("6f9b1d52-0c1e-4b8e-9a57-2f0d7c3e1a02");

    EXPECT_TRUE(a.HasSameValue(sameAsA));
    EXPECT_FALSE(a.HasSameValue(b));
    EXPECT_TRUE(a.IsValid());
    EXPECT_EQ(std::hash<drav::UniIdentity>()(a), std::hash<drav::UniIdentity>()(sameAsA));
}

TEST(UniIdentity, MalformedTextGivesTheInvalidIdentity) {
    for (const char* text :
         {"", "not-a-guid", "6f9b1d52-0c1e-4b8e-9a57-2f0d7c3e1a0g", "6f9b1d52x0c1e-4b8e-9a57-2f0d7c3e1a01"}) {
        EXPECT_TRUE(drav::UniIdentity::Create(text).HasSameValue(drav::UniIdentity::InvalidUid)) << text;
    }
}

}  // namespace
