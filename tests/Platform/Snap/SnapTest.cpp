/*
 * Covers two small parts of snapping: a snap result that can be copied, and the settings shared by
 * the whole process. The first test destroys the original before reading the clone, so anything
 * the clone merely borrowed would fail. The second changes the shared settings, withholds them and
 * restores the defaults.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Snap/Snap.h"
#include "Snap/SnapSettings.h"
#include "drav/GraphicsNode/IGraphicsNodeReference.h"
#include "drav/Snap/ISnapSettings.h"

namespace {

using drav::Vector3d;

TEST(SnapTest, CloneOutlivesTheOriginal) {
    std::vector<drav::OwnerPtr<drav::IGraphicsNodeReference>> references;
    references.push_back(drav::IGraphicsNodeReference::Create(drav::ElementId(5), drav::GraphicsNodeId(3),
                                                              drav::GraphicsNodeReferenceType::Node));
    // A null reference keeps its place, so the clone must also have two entries with the second
    // one null.
    references.push_back(nullptr);
    auto original = drav::MakeOwner<drav::Snap>(drav::SnapType::Perpendicular, Vector3d(1.0, 2.0, 0.0),
                                                std::move(references),
                                                drav::MakeOwner<drav::SnapContext>(Vector3d(1.5, 2.5, 0.0)));
    drav::OwnerPtr<drav::ISnap> clone = original->Clone();
    original.reset();

    ASSERT_TRUE(clone);
    // The type is read back as a number, and Perpendicular is 13.
    EXPECT_EQ(clone->GetSnapType(), 13);
    Vector3d point;
    clone->GetSnapPoint(point);
    EXPECT_EQ(point, Vector3d(1.0, 2.0, 0.0));
    ASSERT_EQ(clone->GetSnappedReferences().size(), 2u);
    ASSERT_TRUE(clone->GetSnappedReferences()[0]);
    EXPECT_FALSE(clone->GetSnappedReferences()[1]);
    drav::ElementId id;
    clone->GetSnappedReferences()[0]->GetElementId(id);
    EXPECT_EQ(id, drav::ElementId(5));
    ASSERT_NE(clone->GetSnapContext(), nullptr);
    clone->GetSnapContext()->GetPoint(point);
    EXPECT_EQ(point, Vector3d(1.5, 2.5, 0.0));

    // Cloning also has to cope with a snap that has no references and no context.
    const drav::Snap bare(drav::SnapType::Nearest, Vector3d(), {}, nullptr);
    EXPECT_EQ(bare.Clone()->GetSnapContext(), nullptr);
}

TEST(SnapTest, GlobalSnapSettingsCanBeWithheldAndRestored) {
    drav::SnapSettings* settings = drav::SnapSettings::Instance();
    settings->SetBlocksIncrementSnap(true);
    settings->SetIncrementLengths({250.0});
    const drav::ISnapSettings* global = drav::ISnapSettings::GetGlobalSnapSettings();
    ASSERT_EQ(global, settings);
    EXPECT_TRUE(global->BlocksIncrementSnap());
    EXPECT_EQ(global->GetIncrementLengths(), std::vector<double>{250.0});
    // Being withheld makes the global lookup return null, although the settings object itself
    // still exists.
    settings->SetAvailable(false);
    EXPECT_EQ(drav::ISnapSettings::GetGlobalSnapSettings(), nullptr);

    // This brings back availability as well as the values, and leaves the shared object at its
    // defaults for later tests.
    settings->RestoreDefaults();
    ASSERT_NE(drav::ISnapSettings::GetGlobalSnapSettings(), nullptr);
    EXPECT_TRUE(settings->AllowsIncrementSnap());
    EXPECT_FALSE(settings->BlocksIncrementSnap());
    EXPECT_FALSE(settings->GetIncrementLengths().empty());
}

}  // namespace
