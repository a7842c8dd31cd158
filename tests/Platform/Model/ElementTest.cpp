/*
 * Checks the data that hangs on an element: its parameters, its joins and cuts with other
 * elements, its optional parts and the transactions recorded by its document. The non-const
 * accessors such as Parameters() and GeometryRepresentation() are used to fill a part in, and the
 * Get functions of the interfaces to read it back. Joins and cuts are elements of their own that
 * name both partners by id, and each partner lists the id of that relation.
 */
#include <gtest/gtest.h>

#include "ElementIds.h"
#include "Model/Document.h"
#include "Model/ElementJoinUtils.h"
#include "Model/Elements.h"
#include "Model/IDocumentManager.h"
#include "Model/Parameters.h"
#include "Model/UserTransaction.h"
#include "OpenDocumentTest.h"

namespace {

using qvtest::IdOf;
const drav::UniIdentity kWall = drav::UniIdentity::Create("0b5c7e1a-2d3f-4a6b-8c9d-0e1f2a3b4c5e");

class ElementTest : public dravtest::OpenDocumentTest {
protected:
    // The document holds the wall, so the returned pointer is good only while the wall is in the
    // open document; tests must not delete it.
    drav::Instance* AddWall() { return m_pDocument->AddElement(drav::MakeOwner<drav::Instance>(kWall)); }
};

TEST_F(ElementTest, FaceParametersGiveTheFaceNodeIds) {
    drav::Instance* wall = AddWall();
    drav::IParameterDefinitionLibrary* library = drav::IParameterDefinitionLibrary::Get(m_pDocument, nullptr);
    ASSERT_NE(library, nullptr);
    drav::UniIdentity exterior;
    drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter()->GetUid(exterior);
    // A built-in definition is known by its uid, while parameters are stored under an id. The
    // library of the document translates the one into the other.
    const int exteriorId = library->GetParameterDefinitionIdByUid(exterior);
    // The value has to be set first: on a fresh wall GetElementParameters() is null, as
    // MissingPartsAreNull shows.
    wall->Parameters().SetIntParameter(exteriorId, 17);

    drav::OwnerPtr<drav::IParameter> parameter;
    wall->GetElementParameters()->GetParameterById(parameter, exteriorId);
    ASSERT_TRUE(parameter);
    EXPECT_TRUE(parameter->IsValidParameter());
    EXPECT_EQ(parameter->GetValueAsInt(), 17);

    drav::UniIdentity interior;
    drav::GetParamDef_InteriorFaceNodeTagBuiltInParameter()->GetUid(interior);
    wall->GetElementParameters()->GetParameterById(parameter,
                                                   library->GetParameterDefinitionIdByUid(interior));
    // A parameter the wall has no value for comes back as an object that calls itself invalid, not
    // as null. Callers must therefore ask IsValidParameter before they read a value.
    EXPECT_FALSE(parameter->IsValidParameter());
    EXPECT_EQ(drav::IParameterDefinitionLibrary::Get(nullptr, nullptr), nullptr);
}

TEST_F(ElementTest, JoinsAreFoundFromBothElements) {
    drav::Instance* first = AddWall();
    drav::Instance* second = AddWall();
    drav::Instance* unjoined = AddWall();
    // The join is added first because its id exists only once the document has it; the walls then
    // refer to that id.
    const drav::ElementId joinId =
        IdOf(m_pDocument->AddElement(drav::MakeOwner<drav::ElementJoin>(IdOf(first), IdOf(second))));
    first->GeometryRepresentation().Joins().EndJoinIds().push_back(joinId);
    // The join is listed at the end of one wall and at the start of the other, so the lookup has
    // to work from either list and with the arguments in either order.
    second->GeometryRepresentation().Joins().StartJoinIds().push_back(joinId);

    EXPECT_TRUE(drav::ElementJoinUtils::HasElementJoin(m_pDocument, IdOf(first), IdOf(second)));
    EXPECT_TRUE(drav::ElementJoinUtils::HasElementJoin(m_pDocument, IdOf(second), IdOf(first)));
    // The third wall has no geometry representation at all, so the lookup must cope with a null
    // component and answer false.
    EXPECT_FALSE(drav::ElementJoinUtils::HasElementJoin(m_pDocument, IdOf(first), IdOf(unjoined)));
    EXPECT_FALSE(drav::ElementJoinUtils::HasElementJoin(nullptr, IdOf(first), IdOf(second)));
}

TEST_F(ElementTest, CutsAreListedOnBothElements) {
    drav::Instance* cutting = AddWall();
    drav::Instance* cut = AddWall();
    const drav::ElementId cutId =
        IdOf(m_pDocument->AddElement(drav::MakeOwner<drav::ElementCut>(IdOf(cutting), IdOf(cut))));
    cutting->GeometryRepresentation().Cuts().CuttingElementIds().push_back(cutId);
    // Both partners keep the relation in the same list, so the list does not tell which of them
    // cuts. That is known only from the relation element, whose constructor takes the cutting
    // element first.
    cut->GeometryRepresentation().Cuts().CuttingElementIds().push_back(cutId);

    for (const drav::IElement* element :
         {static_cast<drav::IElement*>(cutting), static_cast<drav::IElement*>(cut)}) {
        const auto* cuts = element->GetGeometryRepresentationComponent()->GetCutComponent();
        // Asserted rather than expected, because the next statement reads the first entry.
        ASSERT_EQ(cuts->GetCuttingElementIds().size(), 1u);
        const auto* relation =
            drav::QueryAs<drav::IElementCut>(m_pDocument->GetElement(cuts->GetCuttingElementIds()[0]));
        ASSERT_NE(relation, nullptr);
        drav::ElementId a;
        drav::ElementId b;
        relation->GetCuttingElementId(a);
        relation->GetCutElementId(b);
        EXPECT_EQ(a, IdOf(cutting));
        EXPECT_EQ(b, IdOf(cut));
    }
}

TEST_F(ElementTest, MissingPartsAreNull) {
    drav::Instance* wall = AddWall();
    EXPECT_EQ(wall->GetElementPosition(), nullptr);
    EXPECT_EQ(wall->GetPositionPointComponent(), nullptr);
    EXPECT_EQ(wall->GetGeometryRepresentationComponent(), nullptr);
    EXPECT_EQ(wall->GetElementParameters(), nullptr);
    // Called for its side effect: it creates the geometry representation, which was null just
    // before. The parts within it are created on demand too, so the join component stays null
    // until Joins() is called.
    wall->GeometryRepresentation();
    EXPECT_EQ(wall->GetGeometryRepresentationComponent()->GetJoinComponent(), nullptr);
    wall->RemoveBasicInformation();
    EXPECT_EQ(wall->GetBasicInformation(), nullptr);
    drav::ElementId host;
    wall->GetHostElementId(host);
    // Without a host the call yields an invalid id, so the id has to be checked before it is
    // looked up.
    EXPECT_FALSE(host.IsValid());
}

TEST_F(ElementTest, CommittedTransactionsAreRecorded) {
    drav::OwnerPtr<drav::IUserTransaction> transaction =
        drav::IUserTransaction::Create(m_pDocument, L"测试", true);
    ASSERT_TRUE(transaction);
    EXPECT_TRUE(transaction->Commit());
    // A transaction can be committed once; the second call returns false and adds no second entry
    // to the document's list.
    EXPECT_FALSE(transaction->Commit());
    EXPECT_EQ(m_pDocument->GetCommittedTransactions(), (std::vector<std::wstring>{L"测试"}));
    // Without a document there is nothing to open, and the result is an empty pointer that callers
    // have to test.
    EXPECT_FALSE(drav::IUserTransaction::Create(nullptr, L"x", true));
}

}  // namespace
