/*
 * Tests the grip points that come with a temporary length dimension, one for its target side and
 * one for its other side. The fixture creates a dimension between a grid and a fixed frame and
 * finds the two grip points by scanning the document. The tests then swap references or delete
 * elements and read the effect through the grip points, which ask their dimension anew instead of
 * keeping its references. The lookup utilities are tested with wrong elements and null as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "TemporaryDimension/TemporaryArcDimension.h"
#include "TemporaryDimension/TemporaryDimensionGripPoint.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "TemporaryDimensionTestScene.h"

namespace {

using drav::Coordinate3d;
using drav::Vector3d;
using qv::TemporaryDimensionGripPointType;

// The pointers are borrowed: the elements belong to the scene's document, so a test that deletes
// one must not use its pointer afterwards.
class TemporaryDimensionGripPointTest : public qvtest::TemporaryDimensionScene {
protected:
    void SetUp() override {
        m_pGrid = m_scene.AddGrid({0.0, 0.0}, {0.0, 10000.0});
        // The target end sits on the grid at factor 0.5, that is at y = 5000, and the other end is
        // a fixed frame at x = 800 that refers to no element.
        m_pDimension = qv::TemporaryLengthDimension::Create(
            m_pView,
            qv::TemporaryDimensionPositioningReference::Create(
                m_pGrid, qv::PositioningReferenceDirectionType::LeftNormal, 0.5),
            qv::TemporaryDimensionProxyReference::Create(Coordinate3d({800.0, 0.0, 0.0}, Vector3d::UnitX()),
                                                         0),
            qv::TemporaryDimensionDrivedType::Reference, Id(*m_pGrid), true);
        // Creating the dimension has already put its grip points into the document without handing
        // them out, so each element is tried with the cast, which gives null for other kinds.
        m_pDocument->ForEachElement([&](const drav::IElement* element) {
            if (const auto* gripPoint =
                    qv::TemporaryDimensionUtils::CastToTemporaryDimensionGripPoint(element)) {
                m_gripElements.push_back(element);
                m_gripPoints.push_back(gripPoint);
            }
        });
        // The tests index 0 and 1 directly. A fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_EQ(m_gripPoints.size(), 2u);
    }

    const qv::GridNew* m_pGrid = nullptr;
    qv::TemporaryLengthDimension* m_pDimension = nullptr;
    // Filled in step with m_gripPoints: the same index means the same grip point, 0 for the target
    // side and 1 for the other side.
    std::vector<const drav::IElement*> m_gripElements;
    std::vector<const qv::TemporaryDimensionGripPoint*> m_gripPoints;
};

TEST_F(TemporaryDimensionGripPointTest, GripPointsAreElementsForBothSidesOfTheirDimension) {
    for (std::size_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const qv::TemporaryDimensionGripPoint* gripPoint = m_gripPoints[side];
        drav::UniIdentity category;
        m_gripElements[side]->GetBasicInformation()->GetCategoryUid(category);
        EXPECT_EQ(category, drav::BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION_GRIP_POINT);
        // The index serves as the expected numeric value of the type too.
        EXPECT_EQ(static_cast<std::size_t>(gripPoint->GetGripPointType()), side);
        EXPECT_EQ(gripPoint->GetTemporaryDimensionId(), m_pDimension->GetDimensionId());
        // Both grip points name the grid, even the one on the other side, whose own reference has
        // no element.
        EXPECT_EQ(gripPoint->GetTemporaryDimensionTargetRefernceElementId(), Id(*m_pGrid));
        EXPECT_TRUE(gripPoint->Reset());
        EXPECT_EQ(qv::TemporaryDimensionUtils::IsTemporaryDimension(m_gripElements[side]), nullptr);
    }
    // These compare pointers: a grip point hands out the very reference its dimension holds, not a
    // copy.
    EXPECT_EQ(m_gripPoints[0]->GetTemporaryDimensionReference(), m_pDimension->GetTargetRef());
    EXPECT_EQ(m_gripPoints[1]->GetTemporaryDimensionReference(), m_pDimension->GetOtherRef());
}

TEST_F(TemporaryDimensionGripPointTest, ADimensionGivesItsGripPointElementsByTheirSide) {
    drav::IElement* target = nullptr;
    drav::IElement* other = nullptr;
    const drav::ElementId dimensionId = m_pDimension->GetDimensionId();
    ASSERT_TRUE(qv::TemporaryDimensionUtils::GetTemporaryDimensionGripPoints(m_pDocument, dimensionId, target,
                                                                             other));
    EXPECT_EQ(target, m_gripElements[0]);
    EXPECT_EQ(other, m_gripElements[1]);

    // Nothing for what is no length dimension, or no longer one.
    const std::vector<std::pair<const drav::IDocument*, drav::ElementId>> none{
        {m_pDocument, Id(*m_pGrid)}, {m_pDocument, Id(*m_gripElements[0])}, {nullptr, dimensionId}};
    // The first case starts with both pointers still set by the successful call above, so the null
    // checks show that a failing call clears its outputs.
    for (const auto& [document, id] : none) {
        EXPECT_FALSE(
            qv::TemporaryDimensionUtils::GetTemporaryDimensionGripPoints(document, id, target, other));
        EXPECT_EQ(target, nullptr);
        EXPECT_EQ(other, nullptr);
    }
    std::wstring error;
    // The id was copied to a local beforehand, because the dimension must not be asked for it once
    // its element is deleted.
    ASSERT_TRUE(m_pDocument->DeleteElement(dimensionId, error));
    EXPECT_FALSE(qv::TemporaryDimensionUtils::GetTemporaryDimensionGripPoints(m_pDocument, dimensionId,
                                                                              target, other));
}

TEST_F(TemporaryDimensionGripPointTest, GripPointReadsTheReferenceHeldByItsDimensionNow) {
    // The grip points were made before this change, so a reference remembered from then would not
    // match the new one.
    m_pDimension->SetOtherRef(
        qv::TemporaryDimensionProxyReference::Create(Coordinate3d({-300.0, 0.0, 0.0}, Vector3d::UnitX()), 0));
    EXPECT_EQ(m_gripPoints[1]->GetTemporaryDimensionReference(), m_pDimension->GetOtherRef());

    // A target that refers to no element leaves the grip without a target element.
    m_pDimension->SetTargetRef(
        qv::TemporaryDimensionProxyReference::Create(Coordinate3d({0.0, 0.0, 0.0}, -Vector3d::UnitX()), 1));
    EXPECT_EQ(m_gripPoints[0]->GetTemporaryDimensionTargetRefernceElementId(), drav::ElementId::InvalidID);
    // A dimension may lose its target reference altogether; the grip point then answers with null
    // and an invalid id.
    m_pDimension->SetTargetRef(nullptr);
    EXPECT_EQ(m_gripPoints[0]->GetTemporaryDimensionReference(), nullptr);
    EXPECT_EQ(m_gripPoints[0]->GetTemporaryDimensionTargetRefernceElementId(), drav::ElementId::InvalidID);
}

TEST_F(TemporaryDimensionGripPointTest, ResetFailsOnceTheDimensionCannotGiveItsEnds) {
    // Only the target end depends on the grid, yet the reset fails for both grip points: the
    // dimension needs both its ends, and the fixed frame alone is not enough.
    Delete(*m_pGrid);
    EXPECT_FALSE(m_gripPoints[0]->Reset());
    EXPECT_FALSE(m_gripPoints[1]->Reset());
}

// A grip point holds its document by plain pointer, so it may exist only inside that document.
static_assert(!std::is_constructible_v<qv::TemporaryDimensionGripPoint, const drav::IDocument*,
                                       const drav::ElementId&, TemporaryDimensionGripPointType>);
// A copy would be a grip point that no document holds.
static_assert(!std::is_copy_constructible_v<qv::TemporaryDimensionGripPoint>);

TEST_F(TemporaryDimensionGripPointTest, GripPointOfAnyTypeIsOnTheOtherSideAndOfNoLengthDimensionHasNone) {
    // The value 2 lies beyond the two sides. It is accepted and kept as given, and the reference
    // it leads to is that of the other side.
    const qv::TemporaryDimensionGripPoint* unknown = qv::TemporaryDimensionGripPoint::Create(
        m_pDocument, m_pDimension->GetDimensionId(), static_cast<TemporaryDimensionGripPointType>(2));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(static_cast<int>(unknown->GetGripPointType()), 2);
    EXPECT_EQ(unknown->GetTemporaryDimensionReference(), m_pDimension->GetOtherRef());
    EXPECT_EQ(unknown->GetTemporaryDimensionTargetRefernceElementId(), Id(*m_pGrid));

    // An arc dimension has an id like a length dimension, so a grip point can be made for it, but
    // there is no target or other reference to read and nothing to reset to.
    qv::TemporaryArcDimension* angle = qv::TemporaryArcDimension::Create(
        m_pView, qv::TemporaryDimensionProxyReference::Create(Coordinate3d(), 1),
        qv::TemporaryDimensionProxyReference::Create(Coordinate3d(), 0));
    const qv::TemporaryDimensionGripPoint* ofAngle = qv::TemporaryDimensionGripPoint::Create(
        m_pDocument, angle->GetDimensionId(), TemporaryDimensionGripPointType::TargetSide);
    EXPECT_EQ(ofAngle->GetTemporaryDimensionReference(), nullptr);
    EXPECT_FALSE(ofAngle->Reset());
    EXPECT_EQ(qv::TemporaryDimensionGripPoint::Create(nullptr, angle->GetDimensionId(),
                                                      TemporaryDimensionGripPointType::TargetSide),
              nullptr);

    // A grip point made for a dimension goes with it.
    const std::size_t before = m_pDocument->GetElementCount();
    std::wstring error;
    ASSERT_TRUE(m_pDocument->DeleteElement(m_pDimension->GetDimensionId(), error));
    // The four are the dimension, the two grip points created with it and the one added above: 1 +
    // 2 + 1. The arc dimension and its grip point stay.
    EXPECT_EQ(m_pDocument->GetElementCount(), before - 4);
}

TEST_F(TemporaryDimensionGripPointTest, UtilitiesTellDimensionsAndGripPointsFromOtherElements) {
    const drav::IElement* dimensionElement = m_pDimension->GetOwnerElement();
    EXPECT_EQ(qv::TemporaryDimensionUtils::IsTemporaryDimension(dimensionElement), m_pDimension);
    EXPECT_EQ(qv::TemporaryDimensionUtils::CastToTemporaryDimensionGripPoint(dimensionElement), nullptr);
    const std::vector<const drav::IElement*> others{m_pGrid, m_pView, nullptr};
    // Null is among the inputs, and both utilities must answer it with null.
    for (const drav::IElement* other : others) {
        EXPECT_EQ(qv::TemporaryDimensionUtils::IsTemporaryDimension(other), nullptr);
        EXPECT_EQ(qv::TemporaryDimensionUtils::CastToTemporaryDimensionGripPoint(other), nullptr);
    }

    // -X is the left normal of a grid running along +Y, and also the way from the other end at x =
    // 800 to the target at x = 0.
    EXPECT_EQ(
        qv::TemporaryDimensionUtils::GetLengthDimensionDirection(m_pDocument, m_pDimension->GetDimensionId()),
        -Vector3d::UnitX());
    // Failure is told by a zero vector, not by a flag, so a caller has to rule out zero before
    // using the result as a direction.
    EXPECT_EQ(qv::TemporaryDimensionUtils::GetLengthDimensionDirection(m_pDocument, Id(*m_pGrid)),
              Vector3d::Zero());
    EXPECT_EQ(
        qv::TemporaryDimensionUtils::GetLengthDimensionDirection(nullptr, m_pDimension->GetDimensionId()),
        Vector3d::Zero());
}

}  // namespace
