/*
 * Checks how a record that holds ids, a direction and four owned references validates, keeps and
 * hands over what it is given. The fixture makes references that write their name into a shared
 * log when destroyed, so the tests read releases and their order from that log, and refusals from
 * a static warning list that SetUp empties. Construction, setters, destruction and both moves are
 * observed this way. The log belongs to the fixture and so outlives the records, which are locals
 * of the test bodies.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "QvTemporaryDimensionReferenceRelationship.h"
#include "drav/DevService/DebugMessageMgr.h"

namespace {

using drav::ElementId;
using drav::OwnerPtr;
using drav::Vector3d;
using qv::TemporaryDimensionReference;
using qv::TemporaryDimensionReferenceRelation;

// A reference that notes its name in a shared log when it is destroyed, so that a test sees which
// references a record released and in what order.
class LoggedReference final : public TemporaryDimensionReference {
    DRAV_OBJECT_KIND(LoggedReference, TemporaryDimensionReference)
public:
    // The log is held by reference, so it must outlive the object; the destructor still writes to
    // it.
    LoggedReference(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    ~LoggedReference() override { m_log.push_back(m_name); }

    bool GetReferenceCoordinate(drav::Coordinate3d&, const drav::IModelView*) const override { return false; }
    ElementId GetReferencedElementId() const override { return ElementId::InvalidID; }
    // A clone writes to the same log under its own name, "self clone" for "self", so a record that
    // copied a reference instead of taking it would leave a different entry.
    OwnerPtr<TemporaryDimensionReference> Clone() const override {
        return OwnerPtr<TemporaryDimensionReference>(new LoggedReference(m_name + " clone", m_log));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

class ReferenceRelationTest : public ::testing::Test {
protected:
    void SetUp() override { drav::DebugMessageMgr::ClearWarnings(); }

    OwnerPtr<TemporaryDimensionReference> Ref(const std::string& name) {
        return OwnerPtr<TemporaryDimensionReference>(new LoggedReference(name, m_log));
    }
    // The two Ref calls may run in either order, which does no harm since a name is logged only on
    // destruction. The direction has length 5, so normalising it would show. A prefix such as "old
    // " gives "old self" and "old other", which keeps two records apart in one log.
    TemporaryDimensionReferenceRelation MakeRecord(const std::string& prefix = "") {
        return TemporaryDimensionReferenceRelation(3, ElementId(7), ElementId(2), {0.0, 0.0, 5.0},
                                                   Ref(prefix + "self"), Ref(prefix + "other"));
    }

    // The state of a refused record: run-time id -1, invalid ids, zero direction and null
    // references. No valid argument may survive next to the faulty one.
    static void ExpectRefused(const TemporaryDimensionReferenceRelation& record) {
        EXPECT_EQ(record.GetDocumentRuntimeId(), -1);
        EXPECT_EQ(record.GetElementId(), ElementId::InvalidID);
        EXPECT_EQ(record.GetModelViewId(), ElementId::InvalidID);
        EXPECT_EQ(record.GetRefDirection(), Vector3d::Zero());
        ExpectNoReferences(record);
    }
    static void ExpectNoReferences(const TemporaryDimensionReferenceRelation& record) {
        EXPECT_EQ(record.GetOriginSelfRef(), nullptr);
        EXPECT_EQ(record.GetOriginOtherRef(), nullptr);
        EXPECT_EQ(record.GetModifiedSelfRef(), nullptr);
        EXPECT_EQ(record.GetModifiedOtherRef(), nullptr);
    }

    std::vector<std::string> m_log;
};

// A row may hold several faults but expects a single warning, that of the first check to fail. The
// order is ids, direction, self, other: the fourth row has a negative element id, a zero direction
// and no references, and only the id is reported.
TEST_F(ReferenceRelationTest, ConstructionRefusesAllOrNothingWithTheFirstFaultOnly) {
    struct Case {
        const char* name;
        drav::RuntimeId runtimeId;
        std::int64_t elementId;
        std::int64_t modelViewId;
        Vector3d direction;
        bool hasSelf;
        bool hasOther;
        const wchar_t* warning;
    };
    const Case cases[] = {
        {"negative model view id", 3, 7, -1, {1.0, 0.0, 0.0}, true, true, L"传入的Id无效"},
        {"negative run-time id", -1, 7, 2, {1.0, 0.0, 0.0}, true, true, L"传入的Id无效"},
        {"negative element id", 3, -5, 2, {1.0, 0.0, 0.0}, true, true, L"传入的Id无效"},
        {"ids before direction", 3, -5, 2, Vector3d::Zero(), false, false, L"传入的Id无效"},
        {"direction below DOUBLE_EPS", 3, 7, 2, {0.0, 5e-10, 0.0}, true, true, L"我不要零向量"},
        {"self before other", 3, 7, 2, {1.0, 0.0, 0.0}, false, false, L"opSelfRef无效"},
        {"no other", 3, 7, 2, {1.0, 0.0, 0.0}, true, false, L"opOtherRef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each row must reset both the warnings and the log
        // itself.
        drav::DebugMessageMgr::ClearWarnings();
        m_log.clear();
        {
            // The log is counted while the record is still alive, so the entries cannot come from
            // its destructor. For the last row one reference is given and one entry is expected;
            // for "self before other" none and none.
            const TemporaryDimensionReferenceRelation record(
                c.runtimeId, ElementId(c.elementId), ElementId(c.modelViewId), c.direction,
                c.hasSelf ? Ref("self") : nullptr, c.hasOther ? Ref("other") : nullptr);
            ExpectRefused(record);
            EXPECT_EQ(drav::DebugMessageMgr::GetWarningMessages(), std::vector<std::wstring>{c.warning});
            // A refused record keeps nothing: the references it was given are already gone.
            EXPECT_EQ(m_log.size(),
                      static_cast<std::size_t>(c.hasSelf) + static_cast<std::size_t>(c.hasOther));
        }
    }
}

TEST_F(ReferenceRelationTest, AcceptedRecordHoldsTheGivenReferencesAsItsOrigin) {
    OwnerPtr<TemporaryDimensionReference> self = Ref("self");
    OwnerPtr<TemporaryDimensionReference> other = Ref("other");
    // The raw pointers are taken before the moves, which leave self and other null.
    const TemporaryDimensionReference* pSelf = self.get();
    const TemporaryDimensionReference* pOther = other.get();
    // Zero ids are valid ids.
    const TemporaryDimensionReferenceRelation record(0, ElementId(0), ElementId(0), {0.0, -4.0, 0.0},
                                                     std::move(self), std::move(other));

    EXPECT_EQ(record.GetDocumentRuntimeId(), 0);
    EXPECT_EQ(record.GetElementId(), ElementId(0));
    EXPECT_EQ(record.GetModelViewId(), ElementId(0));
    EXPECT_EQ(record.GetRefDirection(), Vector3d(0.0, -4.0, 0.0));
    EXPECT_EQ(record.GetOriginSelfRef(), pSelf);
    EXPECT_EQ(record.GetOriginOtherRef(), pOther);
    EXPECT_EQ(record.GetModifiedSelfRef(), nullptr);
    EXPECT_EQ(record.GetModifiedOtherRef(), nullptr);
    EXPECT_TRUE(drav::DebugMessageMgr::GetWarnings().empty());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ReferenceRelationTest, DestructionReleasesModifiedOtherFirstAndOriginSelfLast) {
    {
        TemporaryDimensionReferenceRelation record = MakeRecord();
        record.SetModifiedSelfRef(Ref("modified self"));
        record.SetModifiedOtherRef(Ref("modified other"));
    }
    // The reverse of origin self, origin other, modified self, modified other, as C++ destroys
    // members declared in that order. The outer parentheses keep the commas of the braced list
    // from splitting the macro's arguments.
    EXPECT_EQ(m_log, (std::vector<std::string>{"modified other", "modified self", "other", "self"}));
}

TEST_F(ReferenceRelationTest, ReferenceSettersReleaseWhatTheFieldHeld) {
    TemporaryDimensionReferenceRelation record = MakeRecord();
    record.SetModifiedOtherRef(Ref("first"));
    OwnerPtr<TemporaryDimensionReference> second = Ref("second");
    const TemporaryDimensionReference* pSecond = second.get();
    record.SetModifiedOtherRef(std::move(second));
    EXPECT_EQ(m_log, std::vector<std::string>{"first"});
    EXPECT_EQ(record.GetModifiedOtherRef(), pSecond);

    record.SetModifiedOtherRef(nullptr);
    EXPECT_EQ(m_log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(record.GetModifiedOtherRef(), nullptr);

    record.SetOriginSelfRef(Ref("new self"));
    record.SetOriginOtherRef(nullptr);
    // "new self" is missing here because the record still holds it.
    EXPECT_EQ(m_log, (std::vector<std::string>{"first", "second", "self", "other"}));
    EXPECT_EQ(record.GetOriginOtherRef(), nullptr);
}

TEST_F(ReferenceRelationTest, DirectionUpdateRefusesTheZeroVectorAndKeepsOthersUnnormalised) {
    TemporaryDimensionReferenceRelation record = TemporaryDimensionReferenceRelation(
        3, ElementId(7), ElementId(2), {1.0, 0.0, 0.0}, Ref("self"), Ref("other"));
    record.SetRefDirection({0.0, 0.0, 5.0});
    EXPECT_EQ(record.GetRefDirection(), Vector3d(0.0, 0.0, 5.0));

    // Not exactly zero, but within the tolerance: the length 1e-10 is below the 5e-10 that
    // construction already refuses. The value set before stays in place.
    record.SetRefDirection({1e-10, 0.0, 0.0});
    EXPECT_EQ(record.GetRefDirection(), Vector3d(0.0, 0.0, 5.0));
    EXPECT_EQ(drav::DebugMessageMgr::GetWarningMessages(), std::vector<std::wstring>{L"不要零向量"});
}

TEST_F(ReferenceRelationTest, MoveConstructionTakesTheReferencesAndLeavesTheKey) {
    TemporaryDimensionReferenceRelation source = MakeRecord();
    source.SetModifiedSelfRef(Ref("modified self"));
    source.SetModifiedOtherRef(Ref("modified other"));
    const TemporaryDimensionReference* pOriginSelf = source.GetOriginSelfRef();
    const TemporaryDimensionReference* pModifiedOther = source.GetModifiedOtherRef();

    const TemporaryDimensionReferenceRelation target(std::move(source));

    ExpectNoReferences(source);
    // Only the references are taken away; ids and direction are copied, so the source can still be
    // read for them.
    EXPECT_EQ(source.GetDocumentRuntimeId(), 3);
    EXPECT_EQ(source.GetElementId(), ElementId(7));
    EXPECT_EQ(source.GetModelViewId(), ElementId(2));
    EXPECT_EQ(source.GetRefDirection(), Vector3d(0.0, 0.0, 5.0));
    EXPECT_EQ(target.GetOriginSelfRef(), pOriginSelf);
    EXPECT_EQ(target.GetModifiedOtherRef(), pModifiedOther);
    EXPECT_EQ(target.GetDocumentRuntimeId(), 3);
    EXPECT_EQ(target.GetRefDirection(), Vector3d(0.0, 0.0, 5.0));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ReferenceRelationTest, MoveAssignmentReleasesTheTargetsReferencesAndTakesTheSources) {
    TemporaryDimensionReferenceRelation target = MakeRecord("old ");
    target.SetModifiedSelfRef(Ref("old modified self"));
    TemporaryDimensionReferenceRelation source(9, ElementId(11), ElementId(12), {-2.0, 0.0, 0.0},
                                               Ref("new self"), Ref("new other"));
    source.SetModifiedOtherRef(Ref("new modified other"));
    const TemporaryDimensionReference* pNewModifiedOther = source.GetModifiedOtherRef();

    target = std::move(source);

    // Here the release follows the order of the fields, unlike destruction, which runs backwards.
    // The target had no modified other, so there are three entries and not four.
    EXPECT_EQ(m_log, (std::vector<std::string>{"old self", "old other", "old modified self"}));
    EXPECT_EQ(target.GetDocumentRuntimeId(), 9);
    EXPECT_EQ(target.GetElementId(), ElementId(11));
    EXPECT_EQ(target.GetModelViewId(), ElementId(12));
    EXPECT_EQ(target.GetRefDirection(), Vector3d(-2.0, 0.0, 0.0));
    // The source had none, so the target's "old modified self" is replaced by null rather than
    // kept.
    EXPECT_EQ(target.GetModifiedSelfRef(), nullptr);
    EXPECT_EQ(target.GetModifiedOtherRef(), pNewModifiedOther);
    ExpectNoReferences(source);
    EXPECT_EQ(source.GetElementId(), ElementId(11));
}

TEST_F(ReferenceRelationTest, MoveAssignmentToItselfChangesNothing) {
    TemporaryDimensionReferenceRelation record = MakeRecord();
    record.SetModifiedOtherRef(Ref("modified other"));
    const TemporaryDimensionReference* pOriginSelf = record.GetOriginSelfRef();
    const TemporaryDimensionReference* pModifiedOther = record.GetModifiedOtherRef();

    // Both sides name the same object. An assignment that released first and took afterwards would
    // leave null fields and entries in the log.
    TemporaryDimensionReferenceRelation& alias = record;
    record = std::move(alias);

    EXPECT_EQ(record.GetOriginSelfRef(), pOriginSelf);
    EXPECT_EQ(record.GetModifiedOtherRef(), pModifiedOther);
    EXPECT_EQ(record.GetElementId(), ElementId(7));
    EXPECT_TRUE(m_log.empty());
}

}  // namespace
