#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DevService/DebugMessageMgr.h"
#include "Geometry/ILine2d.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Model/Document.h"
#include "Model/IDocumentManager.h"
#include "Model/ModelView.h"
#include "Model/Parameters.h"
#include "ModelBase/ElementBuildUtils.h"
#include "QvTemporaryDimensionReferenceRelationshipManager.h"
#include "RecordedRecords.h"
#include "SceneBuilder/SceneBuilder.h"
#include "TemporaryDimension/TemporaryDimensionDirectionReference.h"
#include "TemporaryDimension/TemporaryDimensionGraphicsNodeReference.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"
#include "TemporaryDimension/TemporaryLengthDimension.h"
#include "UiView/UiDocument.h"

namespace {

using drav::ElementId;
using drav::OwnerPtr;
using qv::PositioningReferenceDirectionType;
using qv::TemporaryDimensionReference;
using qv::TemporaryLengthDimension;
using Manager = qv::TemporaryDimensionReferenceRelationshipManager;
using qvtest::Warnings;

// A plan view at level 0 (normal (0, 0, 1)) with vertical reference planes: the element whose dimensions are
// recorded at x = 0, and the references found or picked at x = 2000 (to the right, as built), x = -2000 (to
// the left), x = 3000 and x = 500. A reference on a vertical plane has its origin halfway up and the normal
// (-1, 0, 0), so the direction of a dimension from the element to x = 2000 is (2000, 0, 0).
//
// Every test has a document of its own, whose run-time id is never given again; closing it at the end (the
// scene builder does, document event 2) erases its records, so each test starts with none of its document.
class ReferenceRelationshipManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pManager = Manager::Get();
        drav::DebugMessageMgr::ClearWarnings();
    }
    // So that closing the document erases its records, whatever kind the test made of it.
    void TearDown() override { SetDocumentKind(false, true, false); }

    void SetDocumentKind(bool linked, bool project, bool family) {
        m_pDocument->SetLinkedDocument(linked);
        m_pDocument->SetProjectDocument(project);
        m_pDocument->SetFamilyDocument(family);
    }

    static ElementId Id(const drav::IElement& element) {
        ElementId id;
        element.GetElementId(id);
        return id;
    }
    static OwnerPtr<TemporaryDimensionReference> Ref(
        const drav::IElement* element, double factor = 0.5,
        PositioningReferenceDirectionType type = PositioningReferenceDirectionType::LeftNormal) {
        return qv::TemporaryDimensionPositioningReference::Create(element, type, factor);
    }
    static void Place(drav::ReferencePlane* plane, const drav::Vector2d& start, const drav::Vector2d& end) {
        qv::ElementBuildUtils::PlaceOnCurve(*plane, drav::ILine2d::Create(start, end), 0.0);
    }
    void Delete(const drav::IElement& element) {
        std::wstring error;
        ASSERT_TRUE(m_pDocument->DeleteElement(Id(element), error));
    }
    // Empties the record list of this document the way the platform does: a closing event.
    void ForgetRecords() { drav::IDocumentManager::Get()->RaiseDocumentEvent(2, m_pDocument); }

    // What a creator does after a refused lookup: it records the dimension it built.
    void Record(const drav::IElement* self, const drav::IElement* other) {
        EXPECT_TRUE(m_pManager->AddOriginReferenceRelationship(Ref(self), Ref(other)));
    }
    TemporaryLengthDimension* Dimension(const drav::IElement* self, const drav::IElement* other,
                                        bool isSingleSide = true) {
        TemporaryLengthDimension* dimension = TemporaryLengthDimension::Create(
            m_pView, Ref(self), Ref(other), qv::TemporaryDimensionDrivedType::Reference, Id(*self),
            isSingleSide);
        EXPECT_NE(dimension, nullptr);
        return dimension;
    }
    // What the grip-point update does: the dimension takes the picked reference, then the manager is told.
    bool RePick(TemporaryLengthDimension* dimension, OwnerPtr<TemporaryDimensionReference> picked,
                bool isOtherSide) {
        if (isOtherSide) {
            dimension->SetOtherRef(std::move(picked));
            return m_pManager->AddModifiedReferenceRelationship(dimension->GetOtherRef(), true);
        }
        dimension->SetTargetRef(std::move(picked));
        return m_pManager->AddModifiedReferenceRelationship(dimension->GetTargetRef(), false);
    }
    // A record of the dimension from `self` to `other` whose other side the user moved to `picked`.
    TemporaryLengthDimension* ModifiedRecord(const drav::IElement* self, const drav::IElement* other,
                                             const drav::IElement* picked, bool isSingleSide = true) {
        Record(self, other);
        TemporaryLengthDimension* dimension = Dimension(self, other, isSingleSide);
        EXPECT_TRUE(RePick(dimension, Ref(picked), true));
        return dimension;
    }

    // The answer of a lookup and the two references the caller holds after it.
    struct Found {
        bool found = false;
        OwnerPtr<TemporaryDimensionReference> self;
        OwnerPtr<TemporaryDimensionReference> other;
        ElementId SelfId() const { return self->GetReferencedElementId(); }
        ElementId OtherId() const { return other->GetReferencedElementId(); }
    };
    // The lookup of a creator that has built the dimension between the two references.
    Found Lookup(OwnerPtr<TemporaryDimensionReference> self, OwnerPtr<TemporaryDimensionReference> other,
                 bool isSingleSide = true) {
        Found result;
        result.found = m_pManager->GetModifiedRlationship(self, other, isSingleSide);
        result.self = std::move(self);
        result.other = std::move(other);
        return result;
    }
    Found Lookup(const drav::IElement* self, const drav::IElement* other, bool isSingleSide = true) {
        return Lookup(Ref(self), Ref(other), isSingleSide);
    }

    qv::SceneBuilder m_scene;
    drav::Document* m_pDocument = m_scene.GetDocument();
    drav::ModelView* m_pView = m_scene.GetModelView();
    drav::ReferencePlane* m_pSelf = m_scene.AddReferencePlane({0.0, 0.0}, {0.0, 1000.0});
    drav::ReferencePlane* m_pRight = m_scene.AddReferencePlane({2000.0, 0.0}, {2000.0, 1000.0});
    drav::ReferencePlane* m_pLeft = m_scene.AddReferencePlane({-2000.0, 0.0}, {-2000.0, 1000.0});
    drav::ReferencePlane* m_pFarRight = m_scene.AddReferencePlane({3000.0, 0.0}, {3000.0, 1000.0});
    drav::ReferencePlane* m_pNear = m_scene.AddReferencePlane({500.0, 0.0}, {500.0, 1000.0});
    Manager* m_pManager = nullptr;
};

TEST_F(ReferenceRelationshipManagerTest, LookupGivesTheRecordedReferencesOfAMatchingKeyOnly) {
    ModifiedRecord(m_pSelf, m_pRight, m_pFarRight);
    // Both normals (0, 1, 0): a dimension of the same element across the recorded one.
    const drav::ReferencePlane* across = m_scene.AddReferencePlane({-1000.0, 1500.0}, {1000.0, 1500.0});
    drav::DebugMessageMgr::ClearWarnings();

    struct Case {
        const char* name;
        OwnerPtr<TemporaryDimensionReference> self;
        OwnerPtr<TemporaryDimensionReference> other;
        bool isSingleSide;
        bool found;
    };
    Case cases[] = {
        {"same sense, single-sided", Ref(m_pSelf), Ref(m_pRight), true, true},
        {"same sense, two-sided", Ref(m_pSelf), Ref(m_pRight), false, true},
        {"opposite sense, single-sided", Ref(m_pSelf), Ref(m_pLeft), true, false},
        {"opposite sense, two-sided", Ref(m_pSelf), Ref(m_pLeft), false, true},
        {"the direction's length does not count", Ref(m_pSelf), Ref(m_pNear), true, true},
        {"another element", Ref(m_pNear), Ref(m_pRight), false, false},
        {"a perpendicular direction", Ref(m_pSelf, 0.5, PositioningReferenceDirectionType::Tangent),
         Ref(across), false, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TemporaryDimensionReference* pSelf = c.self.get();
        const ElementId otherId = c.other->GetReferencedElementId();
        const Found found = Lookup(std::move(c.self), std::move(c.other), c.isSingleSide);
        EXPECT_EQ(found.found, c.found);
        if (c.found) {
            // The side the user kept comes from the record, the other is the one picked.
            EXPECT_EQ(found.SelfId(), Id(*m_pSelf));
            EXPECT_NE(found.self.get(), pSelf);
            EXPECT_EQ(found.OtherId(), Id(*m_pFarRight));
        } else {
            EXPECT_EQ(found.self.get(), pSelf);
            EXPECT_EQ(found.OtherId(), otherId);
        }
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReferenceRelationshipManagerTest, LookupRefusesTwoModifiedRecordsOfOneKey) {
    // One record on each side of the element; a two-sided dimension matches both.
    ModifiedRecord(m_pSelf, m_pRight, m_pFarRight);
    const drav::ReferencePlane* farLeft = m_scene.AddReferencePlane({-3000.0, 0.0}, {-3000.0, 1000.0});
    ModifiedRecord(m_pSelf, m_pLeft, farLeft);
    drav::DebugMessageMgr::ClearWarnings();

    OwnerPtr<TemporaryDimensionReference> self = Ref(m_pSelf);
    OwnerPtr<TemporaryDimensionReference> other = Ref(m_pRight);
    const TemporaryDimensionReference* pSelf = self.get();
    const TemporaryDimensionReference* pOther = other.get();
    EXPECT_FALSE(m_pManager->GetModifiedRlationship(self, other, false));
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"最多存在一条记录"});
    EXPECT_EQ(self.get(), pSelf);
    EXPECT_EQ(other.get(), pOther);

    // Single-sided, only the record of the same sense matches.
    const Found found = Lookup(m_pSelf, m_pRight, true);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.OtherId(), Id(*m_pFarRight));
}

TEST_F(ReferenceRelationshipManagerTest, RecordsAsBuiltAreDroppedByTheNextPruning) {
    Record(m_pSelf, m_pRight);
    Record(m_pSelf, m_pLeft);
    TemporaryLengthDimension* dimension = Dimension(m_pSelf, m_pRight);
    m_pManager->ClearCache();
    EXPECT_TRUE(Warnings().empty());

    // No record is left for the re-pick to change.
    EXPECT_TRUE(RePick(dimension, Ref(m_pFarRight), true));
    EXPECT_FALSE(Lookup(m_pSelf, m_pRight).found);
    EXPECT_FALSE(Lookup(m_pSelf, m_pLeft, false).found);
    EXPECT_TRUE(Warnings().empty());
}

enum class SceneChange {
    None,
    DeletePicked,
    DeleteBuiltOther,
    TurnPicked,
    TurnSelfAndBack,
    PickedToTheOtherSide,
    PickedOntoTheElementsPlane,
    PickedFurtherAway,
};

struct PruningCase {
    const char* name;
    SceneChange change;
    bool kept;
};

// Names the case in the test list instead of its bytes.
void PrintTo(const PruningCase& c, std::ostream* os) {
    *os << c.name;
}

class ReferenceRelationshipPruningTest : public ReferenceRelationshipManagerTest,
                                         public ::testing::WithParamInterface<PruningCase> {};

TEST_P(ReferenceRelationshipPruningTest, ClearCacheDropsARecordWhoseReferencesNoLongerFit) {
    // The user moved the other side from x = 2000 to x = 3000.
    ModifiedRecord(m_pSelf, m_pRight, m_pFarRight);
    switch (GetParam().change) {
        case SceneChange::None:
            break;
        case SceneChange::DeletePicked:
            Delete(*m_pFarRight);
            break;
        case SceneChange::DeleteBuiltOther:
            Delete(*m_pRight);
            break;
        case SceneChange::TurnPicked:
            Place(m_pFarRight, {3000.0, 0.0}, {4000.0, 1000.0});
            break;
        case SceneChange::TurnSelfAndBack:
            break;
        case SceneChange::PickedToTheOtherSide:
            Place(m_pFarRight, {-1000.0, 0.0}, {-1000.0, 1000.0});
            break;
        case SceneChange::PickedOntoTheElementsPlane:
            Place(m_pFarRight, {0.0, 2000.0}, {0.0, 3000.0});
            break;
        case SceneChange::PickedFurtherAway:
            Place(m_pFarRight, {5000.0, 0.0}, {5000.0, 1000.0});
            break;
    }
    if (GetParam().change == SceneChange::TurnSelfAndBack) {
        Place(m_pSelf, {0.0, 0.0}, {1000.0, 1000.0});
        m_pManager->ClearCache();
        Place(m_pSelf, {0.0, 0.0}, {0.0, 1000.0});
    } else {
        m_pManager->ClearCache();
    }
    EXPECT_TRUE(Warnings().empty());

    // Looked up from the reference at x = 500, which no case changes.
    const Found found = Lookup(m_pSelf, m_pNear);
    EXPECT_EQ(found.found, GetParam().kept);
    if (GetParam().kept) {
        EXPECT_EQ(found.OtherId(), Id(*m_pFarRight));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ReferenceRelationshipPruningTest,
    ::testing::Values(PruningCase{"Unchanged", SceneChange::None, true},
                      PruningCase{"PickedElementDeleted", SceneChange::DeletePicked, false},
                      // Once the other side is re-picked, the one first built no longer counts.
                      PruningCase{"BuiltOtherElementDeleted", SceneChange::DeleteBuiltOther, true},
                      PruningCase{"PickedElementTurned", SceneChange::TurnPicked, false},
                      PruningCase{"ElementTurned", SceneChange::TurnSelfAndBack, false},
                      PruningCase{"PickedMovedToTheOtherSide", SceneChange::PickedToTheOtherSide, false},
                      PruningCase{"PickedMovedOntoTheElementsPlane", SceneChange::PickedOntoTheElementsPlane,
                                  false},
                      PruningCase{"PickedMovedFurtherAway", SceneChange::PickedFurtherAway, true}),
    [](const ::testing::TestParamInfo<PruningCase>& info) { return std::string(info.param.name); });

TEST_F(ReferenceRelationshipManagerTest, ARecordWhoseViewIsGoneStaysAndWarnsAtEveryPruning) {
    ModifiedRecord(m_pSelf, m_pRight, m_pFarRight);
    Delete(*m_pView);
    drav::DebugMessageMgr::ClearWarnings();

    // The rotation, side and last tests each look the view up and hold no more without it.
    const std::vector<std::wstring> once = {L"pElement为空",   L"pModelView无效", L"pElement为空",
                                            L"pModelView无效", L"pElement为空",   L"pModelView无效"};
    m_pManager->ClearCache();
    EXPECT_EQ(Warnings(), once);
    drav::DebugMessageMgr::ClearWarnings();
    m_pManager->ClearCache();
    EXPECT_EQ(Warnings(), once);
}

// The other side: the user moves it off the built plane, then re-picks again after the scene changed.
enum class OtherSideChange { None, DeleteBuilt, TurnBuilt };

struct OtherSideCase {
    const char* name;
    OtherSideChange change;
    // The second pick: a reference plane from (x, 2000) to (x, 3000).
    double pickedX;
    bool stored;
};

void PrintTo(const OtherSideCase& c, std::ostream* os) {
    *os << c.name;
}

class ReferenceRelationshipOtherSideTest : public ReferenceRelationshipManagerTest,
                                           public ::testing::WithParamInterface<OtherSideCase> {};

TEST_P(ReferenceRelationshipOtherSideTest, OtherSideIsStoredUnlessItLiesOnTheBuiltReferencesPlane) {
    TemporaryLengthDimension* dimension = ModifiedRecord(m_pSelf, m_pRight, m_pFarRight);
    ASSERT_EQ(Lookup(m_pSelf, m_pRight).OtherId(), Id(*m_pFarRight));

    if (GetParam().change == OtherSideChange::DeleteBuilt) {
        Delete(*m_pRight);
    } else if (GetParam().change == OtherSideChange::TurnBuilt) {
        Place(m_pRight, {2000.0, 0.0}, {3000.0, 0.0});
    }
    const drav::ReferencePlane* picked =
        m_scene.AddReferencePlane({GetParam().pickedX, 2000.0}, {GetParam().pickedX, 3000.0});
    drav::DebugMessageMgr::ClearWarnings();
    EXPECT_TRUE(RePick(dimension, Ref(picked), true));
    EXPECT_TRUE(Warnings().empty());

    // The creator now finds the picked reference itself.
    const Found found = Lookup(m_pSelf, picked);
    EXPECT_EQ(found.found, GetParam().stored);
    if (GetParam().stored) {
        EXPECT_EQ(found.OtherId(), Id(*picked));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Picks, ReferenceRelationshipOtherSideTest,
    ::testing::Values(
        OtherSideCase{"OffThePlane", OtherSideChange::None, 4000.0, true},
        // Back on the plane of the reference first built: the record is as built again.
        OtherSideCase{"OnThePlane", OtherSideChange::None, 2000.0, false},
        // Without the built reference, or with it turned away, there is no plane to test.
        OtherSideCase{"OnThePlaneOfADeletedReference", OtherSideChange::DeleteBuilt, 2000.0, true},
        OtherSideCase{"OnThePlaneOfATurnedReference", OtherSideChange::TurnBuilt, 2000.0, true}),
    [](const ::testing::TestParamInfo<OtherSideCase>& info) { return std::string(info.param.name); });

TEST_F(ReferenceRelationshipManagerTest, ABuiltReferenceOfNoElementCountsAsDeletedSoThePickIsNotPlaneTested) {
    // A wall corner, say: a fixed place at x = 2000, across the same normal.
    const auto corner = [] {
        return qv::TemporaryDimensionDirectionReference::Create(
            drav::Coordinate3d({2000.0, 500.0, 0.0}, {-1.0, 0.0, 0.0}));
    };
    EXPECT_TRUE(m_pManager->AddOriginReferenceRelationship(Ref(m_pSelf), corner()));
    TemporaryLengthDimension* dimension = TemporaryLengthDimension::Create(
        m_pView, Ref(m_pSelf), corner(), qv::TemporaryDimensionDrivedType::Reference, Id(*m_pSelf), true);
    ASSERT_NE(dimension, nullptr);

    // On the corner's plane, where a pick replacing a reference of an element would be dropped.
    EXPECT_TRUE(RePick(dimension, Ref(m_pRight, 0.25), true));
    const Found found = Lookup(Ref(m_pSelf), corner());
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.OtherId(), Id(*m_pRight));
    EXPECT_TRUE(Warnings().empty());
}

// Target-side picks stay on the element: a wall whose location (x = 0) the dimensions are built from.
class ReferenceRelationshipTargetSideTest : public ReferenceRelationshipManagerTest {
protected:
    // A reference to the wall's interior side face (x = 100, normal (1, 0, 0)), found through its parameter.
    OwnerPtr<TemporaryDimensionReference> InteriorFace() {
        drav::UniIdentity uid;
        drav::GetParamDef_InteriorFaceNodeTagBuiltInParameter()->GetUid(uid);
        OwnerPtr<drav::IParameter> parameter;
        m_pWall->GetElementParameters()->GetParameterById(
            parameter,
            drav::IParameterDefinitionLibrary::Get(m_pDocument, nullptr)->GetParameterDefinitionIdByUid(uid));
        return qv::TemporaryDimensionGraphicsNodeReference::Create(drav::IGraphicsNodeReference::Create(
            Id(*m_pWall), drav::GraphicsNodeId(parameter->GetValueAsInt()),
            drav::GraphicsNodeReferenceType::Node));
    }
    static bool IsFace(const TemporaryDimensionReference* reference) {
        return drav::QueryAs<qv::TemporaryDimensionGraphicsNodeReference>(reference) != nullptr;
    }

    qv::Wall* m_pWall = m_scene.AddWall({0.0, -1000.0}, {0.0, 2000.0});
};

TEST_F(ReferenceRelationshipTargetSideTest, TargetIsStoredOffTheBuiltPlaneAndDroppedOnIt) {
    Record(m_pWall, m_pRight);
    TemporaryLengthDimension* dimension = Dimension(m_pWall, m_pRight);
    EXPECT_TRUE(RePick(dimension, InteriorFace(), false));
    Found found = Lookup(m_pWall, m_pRight);
    EXPECT_TRUE(found.found);
    EXPECT_TRUE(IsFace(found.self.get()));
    EXPECT_EQ(found.OtherId(), Id(*m_pRight));

    // Elsewhere on the wall's location line: on the plane of the reference first built.
    EXPECT_TRUE(RePick(dimension, Ref(m_pWall, 0.9), false));
    EXPECT_FALSE(Lookup(m_pWall, m_pRight).found);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReferenceRelationshipTargetSideTest, TargetPickIsStoredInOneRecordOnly) {
    // A second record of the same dimension, as a creator appends after a refused lookup.
    Record(m_pWall, m_pRight);
    Record(m_pWall, m_pRight);
    TemporaryLengthDimension* dimension = Dimension(m_pWall, m_pRight);
    EXPECT_TRUE(RePick(dimension, InteriorFace(), false));

    const Found found = Lookup(m_pWall, m_pRight);
    EXPECT_TRUE(found.found);
    EXPECT_TRUE(IsFace(found.self.get()));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReferenceRelationshipTargetSideTest, ARecordWithAModifiedTargetOutlivesItsOtherSideGoingBack) {
    Record(m_pWall, m_pRight);
    TemporaryLengthDimension* dimension = Dimension(m_pWall, m_pRight);
    EXPECT_TRUE(RePick(dimension, InteriorFace(), false));
    EXPECT_TRUE(RePick(dimension, Ref(m_pFarRight), true));
    EXPECT_TRUE(RePick(dimension, Ref(m_pRight, 0.25), true));
    m_pManager->ClearCache();

    const Found found = Lookup(m_pWall, m_pRight);
    EXPECT_TRUE(found.found);
    EXPECT_TRUE(IsFace(found.self.get()));
    EXPECT_EQ(found.OtherId(), Id(*m_pRight));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ReferenceRelationshipManagerTest, DocumentEventsEraseTheRecordsOfAProjectDocumentOnClosingAndReload) {
    struct Case {
        const char* name;
        int eventType;
        bool linked;
        bool project;
        bool family;
        bool erased;
    };
    const Case cases[] = {
        {"closing", 2, false, true, false, true},         {"reloaded", 4, false, true, false, true},
        {"saved", 3, false, true, false, false},          {"opened", 1, false, true, false, false},
        {"not a project", 2, false, false, false, false}, {"linked", 2, true, true, false, false},
        {"family", 2, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetRecords();
        ModifiedRecord(m_pSelf, m_pRight, m_pFarRight);
        SetDocumentKind(c.linked, c.project, c.family);
        drav::IDocumentManager::Get()->RaiseDocumentEvent(c.eventType, m_pDocument);
        SetDocumentKind(false, true, false);
        EXPECT_EQ(Lookup(m_pSelf, m_pRight).found, !c.erased);
    }
}

TEST_F(ReferenceRelationshipManagerTest, DocumentEventsOfAnotherOrNoDocumentKeepTheRecords) {
    ModifiedRecord(m_pSelf, m_pRight, m_pFarRight);
    drav::IDocumentManager* pDocumentManager = drav::IDocumentManager::Get();
    drav::Document* pOther = pDocumentManager->CreateDocument();
    drav::RuntimeId otherId = drav::InvalidRuntimeId;
    pOther->GetRuntimeId(otherId);
    pDocumentManager->RaiseDocumentEvent(4, pOther);
    EXPECT_TRUE(pDocumentManager->CloseDocument(otherId));
    pDocumentManager->RaiseDocumentEvent(2, nullptr);

    EXPECT_TRUE(Lookup(m_pSelf, m_pRight).found);
}

TEST_F(ReferenceRelationshipManagerTest, EmptyReferencesAreRefused) {
    EXPECT_FALSE(m_pManager->AddOriginReferenceRelationship(nullptr, Ref(m_pRight)));
    EXPECT_FALSE(m_pManager->AddOriginReferenceRelationship(Ref(m_pSelf), nullptr));
    OwnerPtr<TemporaryDimensionReference> empty;
    OwnerPtr<TemporaryDimensionReference> self = Ref(m_pSelf);
    OwnerPtr<TemporaryDimensionReference> other = Ref(m_pRight);
    EXPECT_FALSE(m_pManager->GetModifiedRlationship(empty, other, true));
    EXPECT_FALSE(m_pManager->GetModifiedRlationship(self, empty, true));
    EXPECT_FALSE(m_pManager->AddModifiedReferenceRelationship(nullptr, true));
    EXPECT_EQ(Warnings(), (std::vector<std::wstring>{L"opSelfRef无效", L"opOtherRef无效", L"自身参照面为空",
                                                     L"other参照面为空", L"pModifiedRef无效"}));
}

TEST_F(ReferenceRelationshipManagerTest, APickOfNoDimensionHasNoKeyAndChangesNothing) {
    ModifiedRecord(m_pSelf, m_pRight, m_pFarRight);
    drav::DebugMessageMgr::ClearWarnings();
    const OwnerPtr<TemporaryDimensionReference> loose = Ref(m_pSelf);

    EXPECT_TRUE(m_pManager->AddModifiedReferenceRelationship(loose.get(), false));
    EXPECT_EQ(Warnings(), (std::vector<std::wstring>{L"临时尺寸无效", L"pTargetRef无效", L"pTargetRef为空"}));
    EXPECT_EQ(Lookup(m_pSelf, m_pRight).OtherId(), Id(*m_pFarRight));
}

TEST_F(ReferenceRelationshipManagerTest, ARecordBuiltWithoutAWorkPlaneIsRefusedButAppended) {
    m_pView->SetWorkPlaneAvailable(false);
    EXPECT_TRUE(m_pManager->AddOriginReferenceRelationship(Ref(m_pSelf), Ref(m_pRight)));
    EXPECT_EQ(Warnings(), (std::vector<std::wstring>{L"opWorkPlane为空", L"我不要零向量"}));
    m_pView->SetWorkPlaneAvailable(true);

    // The refused record holds no key: a re-pick finds nothing to change, and pruning drops it silently.
    drav::DebugMessageMgr::ClearWarnings();
    EXPECT_TRUE(RePick(Dimension(m_pSelf, m_pRight), Ref(m_pFarRight), true));
    EXPECT_FALSE(Lookup(m_pSelf, m_pRight).found);
    m_pManager->ClearCache();
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
