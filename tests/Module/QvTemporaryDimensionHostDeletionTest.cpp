#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "ElementIds.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Model/Document.h"
#include "Model/ModelView.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDriveObject.h"
#include "QvTemporaryDimensionInteractionUtils.h"
#include "QvTemporaryDimensionReferenceSelector.h"
#include "RecordedRecords.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/TemporaryDimensionGraphicsNodeReference.h"
#include "TemporaryDimension/TemporaryDimensionProxyReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "TemporaryDimension/TemporaryRadiuDimension.h"
#include "UiView/UiDocument.h"

// What the module answers when the host deletes or closes what it holds: an undo, a purge, a
// select-all-and-delete during a placement, a project closed while an element is selected. Each sequence
// ends in the outcome of a missing object; none reads freed memory (the asan preset runs them too).
namespace {

using drav::Vector3d;
using qvtest::IdOf;
using qvtest::Messages;
using Type = qv::TemporaryDimensionReferenceType;

class HostDeletionTest;

// The host's calls, answering whether the module's answers were the documented ones, and the warnings
// they give.
struct HostSequence {
    const char* name;
    std::function<bool(HostDeletionTest&)> run;
    Messages warnings;
};

class HostDeletionTest : public qvtest::RecordsClearedTest,
                         public ::testing::WithParamInterface<HostSequence> {
public:
    qv::SceneBuilder& Scene() { return *m_scene; }
    drav::Document* Document() { return m_scene->GetDocument(); }
    drav::ModelView* View() { return m_scene->GetModelView(); }

    // The project closes; another one, built the same way, may open after it, whose elements then have the
    // same ids as those of the closed one.
    void CloseDocument() { m_scene.reset(); }
    void OpenAnotherDocument() { m_scene.emplace(); }

    // A length dimension between two fixed frames 1000 apart along X.
    qv::TemporaryLengthDimension* AddDimension() {
        return qv::TemporaryLengthDimension::Create(
            View(),
            qv::TemporaryDimensionProxyReference::Create(drav::Coordinate3d({0, 0, 0}, Vector3d::UnitX()), 0),
            qv::TemporaryDimensionProxyReference::Create(drav::Coordinate3d({1000, 0, 0}, Vector3d::UnitX()),
                                                         1),
            qv::TemporaryDimensionDrivedType::Reference, drav::ElementId::InvalidID, true);
    }
    void Delete(const drav::ElementId& id) {
        std::wstring errorText;
        ASSERT_TRUE(Document()->DeleteElement(id, errorText));
    }
    bool Exists(const drav::ElementId& id) { return m_scene && Document()->GetElement(id) != nullptr; }

private:
    std::optional<qv::SceneBuilder> m_scene{std::in_place};
};

// A drive object of a grid that lists two dimensions, of which the host deletes the first.
struct DeletedDimension {
    explicit DeletedDimension(HostDeletionTest& test)
        : driveObject(test.Scene().AddGrid({-5000, 0}, {5000, 0})) {
        qv::TemporaryLengthDimension* deleted = test.AddDimension();
        qv::TemporaryLengthDimension* kept = test.AddDimension();
        deletedId = deleted->GetDimensionId();
        keptId = kept->GetDimensionId();
        pKept = kept;
        driveObject.AddTemporaryDimension(deleted);
        driveObject.AddTemporaryDimension(kept);
        test.Delete(deletedId);
    }
    qv::TemporaryDimensionDriveObject driveObject;
    drav::ElementId deletedId;
    drav::ElementId keptId;
    qv::TemporaryDimensionBase* pKept = nullptr;
};

// A window being placed at the origin, whose strategies measure to grids.
qv::TemporaryDimensionPointProxyDriveObject MakeWindow() {
    return qv::TemporaryDimensionPointProxyDriveObject(drav::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW);
}

qv::ReferenceSelectionRequest GridRequest(const drav::IModelView* modelView) {
    qv::ReferenceSelectionRequest request;
    request.pModelView = modelView;
    request.direction = Vector3d::UnitX();
    request.referenceStrategies = {{Type::GridOrReferencePlane}};
    return request;
}

const std::vector<HostSequence> SEQUENCES = {
    // A dimension deleted under the drive object is skipped, never deleted twice; the live one still goes.
    {"DimensionDeletedThenCleared",
     [](HostDeletionTest& t) {
         DeletedDimension s(t);
         s.driveObject.ClearTemporaryDimensions();
         return !t.Exists(s.keptId) && s.driveObject.GetTemporaryDimensions().empty();
     },
     {}},
    {"DimensionDeletedThenEditableListed",
     [](HostDeletionTest& t) {
         DeletedDimension s(t);
         return s.driveObject.GetEditableTemporaryDimensions() ==
                    std::vector<qv::TemporaryDimensionBase*>{s.pKept} &&
                s.driveObject.GetTemporaryDimensions() ==
                    std::vector<qv::TemporaryDimensionBase*>{nullptr, s.pKept} &&
                s.driveObject.GetTemporaryDimensionCount() == 1;
     },
     {}},
    {"DimensionDeletedThenAnotherUpdated",
     [](HostDeletionTest& t) {
         DeletedDimension s(t);
         return s.driveObject.Update(t.View(), s.keptId, 250.0) &&
                s.driveObject.GetEditingTemporaryDimensionId() == s.keptId;
     },
     {}},
    {"DimensionDeletedThenItselfUpdated",
     [](HostDeletionTest& t) {
         DeletedDimension s(t);
         s.driveObject.Update(t.View(), s.deletedId, 250.0);
         return s.driveObject.GetEditingTemporaryDimensionId() == drav::ElementId::InvalidID;
     },
     {L"dimensionId无效"}},
    {"DimensionDeletedThenInvalidOnesRemoved",
     [](HostDeletionTest& t) {
         DeletedDimension s(t);
         return s.driveObject.RemoveInvalidTemporaryDimension() && t.Exists(s.keptId);
     },
     {}},
    {"DimensionDeletedThenDriveObjectDestroyed",
     [](HostDeletionTest& t) {
         drav::ElementId keptId;
         {
             DeletedDimension s(t);
             keptId = s.keptId;
         }
         return !t.Exists(keptId);
     },
     {}},
    {"DimensionDeletedThenDriveObjectCopied",
     [](HostDeletionTest& t) {
         DeletedDimension s(t);
         { const qv::TemporaryDimensionDriveObject copy(s.driveObject); }
         const bool copyDeletedNothing = t.Exists(s.keptId);
         s.driveObject.ClearTemporaryDimensions();
         return copyDeletedNothing && !t.Exists(s.keptId);
     },
     {}},
    // The document goes with its dimensions: the drive objects that listed them have nothing left to delete,
    // and never delete an element of the next document that has the same id.
    {"DocumentClosedThenDriveObjectsDestroyed",
     [](HostDeletionTest& t) {
         drav::ElementId dimensionId;
         {
             qv::TemporaryDimensionDriveObject selected(t.Scene().AddGrid({-5000, 0}, {5000, 0}));
             qv::TemporaryDimensionLinearProxyDriveObject placed(
                 drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
             qv::TemporaryLengthDimension* dimension = t.AddDimension();
             dimensionId = dimension->GetDimensionId();
             selected.AddTemporaryDimension(dimension);
             placed.AddTemporaryDimension(t.AddDimension());
             t.CloseDocument();
             t.OpenAnotherDocument();
             t.Scene().AddGrid({-5000, 0}, {5000, 0});
             t.AddDimension();
             t.AddDimension();
         }
         return t.Exists(dimensionId);
     },
     {}},
    // The selected element deleted: the element drive object answers as one without element.
    {"SelectedElementDeletedThenReferencePointsCounted",
     [](HostDeletionTest& t) {
         qv::GridNew* grid = t.Scene().AddGrid({-5000, 0}, {5000, 0});
         qv::TemporaryDimensionDriveObject driveObject(grid);
         t.Delete(IdOf(grid));
         return driveObject.GetReferencePointCount() == 0 && driveObject.GetTargetElement() == nullptr;
     },
     {L"获取定位失败"}},
    {"SelectedElementDeletedThenAskedAboutIt",
     [](HostDeletionTest& t) {
         qv::GridNew* grid = t.Scene().AddGrid({-5000, 0}, {5000, 0});
         qv::TemporaryDimensionDriveObject driveObject(grid);
         t.Delete(IdOf(grid));
         return driveObject.GetCategoryUid() == drav::UniIdentity::InvalidUid &&
                driveObject.GetObjectDir(t.View()) == Vector3d::UnitX() && !driveObject.IsOnHost() &&
                driveObject.GetHostId() == drav::ElementId::InvalidID;
     },
     {L"m_pElement为空", L"m_pElement为空", L"m_pElement为空", L"m_pElement为空"}},
    // Re-created, it is a new element: the old drive object still has none, a new one has it.
    {"SelectedElementDeletedThenRecreatedInTheSameView",
     [](HostDeletionTest& t) {
         qv::GridNew* grid = t.Scene().AddGrid({-5000, 0}, {5000, 0});
         qv::TemporaryDimensionDriveObject driveObject(grid);
         t.Delete(IdOf(grid));
         const qv::TemporaryDimensionDriveObject recreated(t.Scene().AddGrid({-5000, 0}, {5000, 0}));
         return driveObject.GetReferencePointCount() == 0 && recreated.GetReferencePointCount() == 2;
     },
     {L"获取定位失败"}},
    // A candidate deleted after the refresh is a missing candidate: the next one answers.
    {"CandidateDeletedBetweenRefreshAndSelection",
     [](HostDeletionTest& t) {
         qv::GridNew* near = t.Scene().AddGrid({1000, -1000}, {1000, 1000});
         qv::GridNew* far = t.Scene().AddGrid({2000, -1000}, {2000, 1000});
         qv::TemporaryDimensionPointProxyDriveObject window = MakeWindow();
         qv::TemporaryDimensionReferenceSelector selector(t.Document(), &window);
         selector.RefreshCandidates(t.Scene().GetUiView());
         t.Delete(IdOf(near));
         qv::ReferenceSelectionRequest request = GridRequest(t.View());
         selector.SelectFromCandidates(request);
         return request.opResult && request.opResult->GetReferencedElementId() == IdOf(far);
     },
     {L"candidate为空"}},
    // A selector and a pick filter outlive their document: it reads as none, also when the next document
    // has elements of the same ids.
    {"SelectorAndFilterUsedAfterTheirDocumentClosed",
     [](HostDeletionTest& t) {
         const drav::ElementId gridId = IdOf(t.Scene().AddGrid({1000, -1000}, {1000, 1000}));
         qv::TemporaryDimensionPointProxyDriveObject window = MakeWindow();
         qv::TemporaryDimensionReferencePickFilter filter(t.Document(), &window);
         qv::TemporaryDimensionReferenceSelector selector(t.Document(), &window);
         selector.RefreshCandidates(t.Scene().GetUiView());
         t.CloseDocument();
         t.OpenAnotherDocument();
         t.Scene().AddGrid({1000, -1000}, {1000, 1000});
         qv::ReferenceSelectionRequest request = GridRequest(t.View());
         selector.SelectFromCandidates(request);
         return !filter.AllowElement(gridId) && !request.opResult;
     },
     {L"candidate为空", L"m_pDoc为空"}},
    // The host keeps the grip filter it was handed past the document's close: the grip point is not found
    // again, not even in a next document built the same way.
    {"GripPointFilterUsedAfterItsDocumentClosed",
     [](HostDeletionTest& t) {
         qv::TemporaryLengthDimension* dimension = t.AddDimension();
         drav::IElement* grips[2] = {nullptr, nullptr};
         qv::TemporaryDimensionUtils::GetTemporaryDimensionGripPoints(
             t.Document(), dimension->GetDimensionId(), grips[0], grips[1]);
         const drav::ElementId gripId = IdOf(grips[1]);
         const drav::ElementId gridId = IdOf(t.Scene().AddGrid({1000, -1000}, {1000, 1000}));
         const drav::OwnerPtr<drav::IPickFilter> filter =
             qv::TemporaryDimensionInteractionUtils::GetTemporaryDimensionGripPointPickFilter(t.Document(),
                                                                                              gripId);
         t.CloseDocument();
         t.OpenAnotherDocument();
         t.AddDimension();
         t.Scene().AddGrid({1000, -1000}, {1000, 1000});
         return !filter->AllowElement(gridId) &&
                !filter->AllowGraphicsNode(*drav::IGraphicsNodeReference::Create(
                    gridId, drav::GraphicsNodeId(1), drav::GraphicsNodeReferenceType::Node));
     },
     {L"pGripPt为空", L"m_pDoc为空"}},
    {"SelectorRefreshedInAnotherDocumentAfterItsOwnClosed",
     [](HostDeletionTest& t) {
         qv::TemporaryDimensionPointProxyDriveObject window = MakeWindow();
         qv::TemporaryDimensionReferenceSelector selector(t.Document(), &window);
         t.CloseDocument();
         t.OpenAnotherDocument();
         t.Scene().AddGrid({1000, -1000}, {1000, 1000});
         selector.RefreshCandidates(t.Scene().GetUiView());
         return selector.GetCandidates().empty();
     },
     {L"m_pDoc为空"}},
    // A finite radius whose square overflows moves no point to no place.
    {"EnormousRadiusTypedForAnArcByThreePoints",
     [](HostDeletionTest& t) {
         qv::TemporaryDimensionArcBy3PtsProxyDriveObject arc(
             drav::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL);
         arc.SetStatus(qv::DriveObjectStatus::SelectingThirdPoint);
         const std::vector<Vector3d> points{{0, 0, 0}, {2000, 0, 0}, {1000, 500, 0}};
         for (int index = 0; index < 3; ++index) {
             arc.SetReferencePoint(index, points[static_cast<std::size_t>(index)]);
         }
         qv::TemporaryRadiuDimension* radius = qv::TemporaryRadiuDimension::Create(
             t.View(),
             qv::TemporaryDimensionProxyReference::Create(drav::Coordinate3d(points[2], Vector3d::UnitZ()),
                                                          0),
             qv::TemporaryDimensionProxyReference::Create(
                 drav::Coordinate3d({1000, -750, 0}, Vector3d::UnitZ()), 1));
         arc.AddTemporaryDimension(radius);
         const bool answered = arc.Update(t.View(), radius->GetDimensionId(), 1.4e154);
         return !answered && arc.GetReferencePoint(2) == points[2];
     },
     {L"value无效"}},
    // A graphics-node reference kept beyond its document has no place in a view of the next one, where its
    // ids name another element.
    {"GraphicsNodeReferenceCloneKeptBeyondItsDocument",
     [](HostDeletionTest& t) {
         const drav::ElementId gridId = IdOf(t.Scene().AddGrid({0, -1000}, {0, 1000}));
         const drav::OwnerPtr<qv::TemporaryDimensionGraphicsNodeReference> reference =
             qv::TemporaryDimensionGraphicsNodeReference::Create(drav::IGraphicsNodeReference::Create(
                 gridId, drav::GraphicsNodeId(1), drav::GraphicsNodeReferenceType::Node));
         drav::Coordinate3d frame;
         const bool placedInItsDocument = reference->GetReferenceCoordinate(frame, t.View());
         const drav::OwnerPtr<qv::TemporaryDimensionReference> clone = reference->Clone();
         t.CloseDocument();
         t.OpenAnotherDocument();
         const bool sameId = IdOf(t.Scene().AddGrid({3000, -1000}, {3000, 1000})) == gridId;
         return placedInItsDocument && sameId && !clone->GetReferenceCoordinate(frame, t.View()) &&
                frame == drav::Coordinate3d();
     },
     {}},
};

TEST_P(HostDeletionTest, EndsAsForAMissingObject) {
    const HostSequence& sequence = GetParam();
    EXPECT_TRUE(sequence.run(*this));
    EXPECT_EQ(qvtest::Warnings(), sequence.warnings);
}

INSTANTIATE_TEST_SUITE_P(Sequences, HostDeletionTest, ::testing::ValuesIn(SEQUENCES),
                         [](const ::testing::TestParamInfo<HostSequence>& info) { return info.param.name; });

}  // namespace
