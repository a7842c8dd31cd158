/*
 * Drives the generic reference reporter over elements with no, one, two and three reference
 * points. One reporter, made for an unknown category, answers a table of cases; each row is run
 * for each of its kinds and compared by return value, warnings and appended references. The
 * reporter appends behind a reference that was there before, so its results are read from index 1
 * on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Document.h"
#include "Model/ModelView.h"
#include "QvTemporaryDimensionReferenceReporter.h"
#include "SceneBuilder/SceneBuilder.h"
#include "drav/DevService/DebugMessageMgr.h"
#include "drav/Math/Coordinate3d.h"
#include "qv/TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "qv/TemporaryDimension/TemporaryDimensionPositioningReference.h"

namespace {

using drav::Vector3d;
using Direction = qv::PositioningReferenceDirectionType;
using Type = qv::TemporaryDimensionReferenceType;
using References = std::vector<drav::OwnerPtr<qv::TemporaryDimensionReference>>;

// A positioning reference as the reporter should make it; a factor of -1 stands for the zero offset.
struct Expected {
    Direction direction;
    double factor;
};

class ReferenceReporterTest : public ::testing::Test {
protected:
    void SetUp() override { drav::DebugMessageMgr::ClearWarnings(); }
    void TearDown() override { drav::DebugMessageMgr::ClearWarnings(); }

    qv::SceneBuilder m_scene;
};

TEST_F(ReferenceReporterTest, ReportsByTheNumberOfReferencePointsAndTheKindAsked) {
    // An instance given no position, which the table expects to yield no reference points: a
    // success with nothing to append.
    drav::Instance* withoutPosition = m_scene.GetDocument()->AddElement(
        drav::MakeOwner<drav::Instance>(drav::BuiltInCategoryUniIdentities::BICU_POINT_FAMILY));
    const drav::IElement* point = m_scene.AddPointFamilyInstance({100, 100});
    const drav::IElement* line = m_scene.AddGrid({0, 0}, {0, 5000});
    // The third point lies midway on a half circle of radius 2000 about (2000, 0), which is why
    // the arc's factors are 0, 1 and 0.5, in that order.
    const drav::IElement* arc = m_scene.AddArcGrid({0, 0}, {4000, 0}, {2000, 2000});
    // Kinds that the reporter must treat alike; only the number of points decides what they yield.
    const std::vector<Type> kinds0To4{Type::GridOrReferencePlane, Type::WallLocation, Type::WallFace,
                                      Type::WallCorner, Type::SameKind};
    const std::vector<Expected> normals{{Direction::LeftNormal, 0.5}, {Direction::RightNormal, 0.5}};
    struct Case {
        const char* name;
        const drav::IElement* element;
        std::vector<Type> kinds;
        bool result;
        std::vector<Expected> references;
        std::vector<std::wstring> warnings;
    };
    // For two points each kind tried except PositionPointFactor gives a left and a right normal at
    // the middle, even the out-of-range values -1 and 6. PositionPointFactor gives one tangent per
    // point instead, and fails with a warning for a single point.
    const Case cases[] = {
        {"no element", nullptr, {Type::SameKind, Type::PositionPointFactor}, false, {}, {L"pElement为空"}},
        {"no reference points", withoutPosition, {Type::WallFace, Type::PositionPointFactor}, true, {}, {}},
        {"one point", point, kinds0To4, true, {{Direction::LocalX, -1}, {Direction::LocalY, -1}}, {}},
        {"two points", line, kinds0To4, true, normals, {}},
        {"a kind outside the table", line, {static_cast<Type>(-1), static_cast<Type>(6)}, true, normals, {}},
        {"three points", arc, kinds0To4, true, {}, {}},
        {"factors of a point, which is on no line",
         point,
         {Type::PositionPointFactor},
         false,
         {},
         {L"点不在线上"}},
        {"factors of a line",
         line,
         {Type::PositionPointFactor},
         true,
         {{Direction::Tangent, 0.0}, {Direction::Tangent, 1.0}},
         {}},
        {"factors of an arc",
         arc,
         {Type::PositionPointFactor},
         true,
         {{Direction::Tangent, 0.0}, {Direction::Tangent, 1.0}, {Direction::Tangent, 0.5}},
         {}},
    };
    // A category that no strategy knows still gets the generic reporter.
    const drav::OwnerPtr<qv::ITemporaryDimensionReferenceReporter> reporter =
        qv::TemporaryDimensionReferenceReporterFactory().CreateReporter(
            drav::UniIdentity::Create("c0ffee00-0000-4000-8000-000000000003"));
    ASSERT_TRUE(reporter);
    for (const Case& c : cases) {
        for (const Type kind : c.kinds) {
            SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(static_cast<int>(kind)));
            // Rows and kinds share one message list, so it is emptied before each run.
            drav::DebugMessageMgr::ClearWarnings();
            qv::IReferenceReportContext context;
            context.pElement = c.element;
            context.referenceType = kind;
            context.pModelView = m_scene.GetModelView();
            // What the vector held before stays in front.
            References references;
            references.push_back(qv::TemporaryDimensionDirectionReference::Create(
                drav::Coordinate3d(Vector3d::Zero(), Vector3d::UnitX())));
            const qv::TemporaryDimensionReference* before = references[0].get();

            EXPECT_EQ(reporter->Report(context, references), c.result);

            EXPECT_EQ(drav::DebugMessageMgr::GetWarningMessages(), c.warnings);
            // Guards the index below; a run that warned nothing has no first entry.
            if (!c.warnings.empty()) {
                EXPECT_EQ(drav::DebugMessageMgr::GetWarnings()[0].function,
                          "qv::TemporaryDimensionReferenceReporter::Report");
            }
            // Stops here on a wrong count, since the loop indexes up to the last expected
            // reference plus the one held before.
            ASSERT_EQ(references.size(), c.references.size() + 1);
            EXPECT_EQ(references[0].get(), before);
            for (std::size_t i = 0; i < c.references.size(); ++i) {
                const auto* made =
                    drav::QueryAs<qv::TemporaryDimensionPositioningReference>(references[i + 1].get());
                ASSERT_NE(made, nullptr) << i;
                EXPECT_EQ(made->GetDirectionType(), c.references[i].direction) << i;
                // A factor of -1 marks the single-point references, which are compared by their
                // zero offset; the factor itself is not read for them.
                if (c.references[i].factor < 0.0) {
                    EXPECT_EQ(made->GetRefPointOffsets(), Vector3d::Zero()) << i;
                } else {
                    EXPECT_NEAR(made->GetReferenceFactor(), c.references[i].factor, 1e-9) << i;
                }
            }
        }
    }
}

}  // namespace
