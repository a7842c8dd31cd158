/*
 * Checks references to graphics nodes, which name a node by element id and node id and look it up
 * in a document on demand. A reference can also carry a pick: the node itself, held weakly, with
 * its transform, points and extra geometry. The lookup by ids recovers when a shape is rebuilt
 * with the same ids, whereas the picked node is lost as soon as it is destroyed. The last two
 * tests cover the ordering of references and the weak node holder by themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GraphicsNode/GraphicsCurve3d.h"
#include "GraphicsTestScenes.h"
#include "Model/Document.h"
#include "Model/Elements.h"
#include "drav/Geometry/ILine3d.h"
#include "drav/GraphicsNode/IGraphicsNodeReference.h"

namespace drav {
namespace {

// The third face of the box body, the side facing -Y.
const GraphicsNodeId SIDE_FACE(test::BOX_BODY_ID + 3);

// Gives each test a fresh document with one element whose shape contains the box.
class GraphicsNodeReferenceTest : public ::testing::Test {
protected:
    GraphicsNodeReferenceTest() : m_document(1) {
        // The document takes ownership and hands back a plain pointer for later use. The element
        // is made with InvalidUid, so its id is read back after it has been added.
        m_pWall = m_document.AddElement(MakeOwner<Instance>(UniIdentity::InvalidUid));
        m_pWall->SetElementShape(test::MakeShapeWithBox(Matrix4d()));
        m_pWall->GetElementId(m_wallId);
    }

    Document m_document;
    // Not owned: the element belongs to m_document, so the pointer is not used once a test has
    // deleted the element.
    Instance* m_pWall = nullptr;
    ElementId m_wallId;
};

TEST_F(GraphicsNodeReferenceTest, ResolvesWhileElementAndNodeExist) {
    OwnerPtr<IGraphicsNodeReference> reference =
        IGraphicsNodeReference::Create(m_wallId, SIDE_FACE, GraphicsNodeReferenceType::Node);
    // Looked up afresh on each call, which is why the same reference can fail and succeed in turn
    // below.
    const IGraphicsNode* node = reference->GetGraphicsNode(&m_document);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node, m_pWall->GetElementShape()->FindNode(SIDE_FACE));
    EXPECT_EQ(reference->GetGraphicsNode(nullptr), nullptr);
    EXPECT_EQ(IGraphicsNodeReference::Create(m_wallId, GraphicsNodeId(999), GraphicsNodeReferenceType::Node)
                  ->GetGraphicsNode(&m_document),
              nullptr);
    EXPECT_EQ(IGraphicsNodeReference::Create(ElementId(999), SIDE_FACE, GraphicsNodeReferenceType::Node)
                  ->GetGraphicsNode(&m_document),
              nullptr);

    // A new shape without that node.
    m_pWall->SetElementShape(MakeOwner<GraphicsElementShape>());
    EXPECT_EQ(reference->GetGraphicsNode(&m_document), nullptr);
    // The new shape has a new face node with the same id, and the unchanged reference finds it
    // again.
    m_pWall->SetElementShape(test::MakeShapeWithBox(Matrix4d()));
    EXPECT_NE(reference->GetGraphicsNode(&m_document), nullptr);

    std::wstring error;
    ASSERT_TRUE(m_document.DeleteElement(m_wallId, error));
    EXPECT_EQ(reference->GetGraphicsNode(&m_document), nullptr);
}

TEST_F(GraphicsNodeReferenceTest, PickedNodeIsHeldWeaklyAndCloneKeepsThePick) {
    OwnerPtr<IGraphicsNodeReference> reference =
        IGraphicsNodeReference::Create(m_wallId, SIDE_FACE, GraphicsNodeReferenceType::Node);
    // A reference made from ids alone has no pick until SetNodeAndTransform is called.
    EXPECT_EQ(reference->GetGraphicsNodeAndTransform(), nullptr);

    const IGraphicsNode* node = reference->GetGraphicsNode(&m_document);
    const Matrix4d placement = Matrix4d::Translation({0, 0, 100});
    reference->SetNodeAndTransform({1, 2, 3}, node, placement, 7, {{4, 5, 6}},
                                   IGraphicsCurve3d::Create(*ILine3d::Create({0, 0, 0}, {1, 0, 0})));
    // The original is dropped right after cloning, so the ids, points and extra geometry read
    // below must be held by the clone.
    OwnerPtr<IGraphicsNodeReference> copy = reference->Clone();
    reference.reset();

    ElementId elementId;
    GraphicsNodeId nodeId;
    copy->GetElementId(elementId);
    copy->GetGraphicsNodeId(nodeId);
    EXPECT_EQ(elementId, m_wallId);
    EXPECT_EQ(nodeId, SIDE_FACE);
    Vector3d pickPoint;
    copy->GetPickPoint(pickPoint);
    EXPECT_EQ(pickPoint, Vector3d(1, 2, 3));
    EXPECT_EQ(copy->GetPickSubType(), 7);
    EXPECT_EQ(copy->GetPickPoints(), std::vector<Vector3d>{Vector3d(4, 5, 6)});
    ASSERT_NE(copy->GetExtraGeometry(), nullptr);
    EXPECT_EQ(copy->GetExtraGeometry()->GetNodeType(), GraphicsNodeType::Curve);

    const GraphicsNodeAndTransform* pick = copy->GetGraphicsNodeAndTransform();
    ASSERT_NE(pick, nullptr);
    // Cloning copies the weak link and not the node, so the clone's pick still refers to the node
    // in the wall's shape.
    EXPECT_EQ(pick->GetNode(), node);
    EXPECT_EQ(pick->GetTransform(), placement);

    // Replacing the shape destroys the node; the pick's transform stays.
    m_pWall->SetElementShape(test::MakeShapeWithBox(Matrix4d()));
    EXPECT_FALSE(pick->GetNodeProxy()->IsValid());
    EXPECT_EQ(pick->GetNode(), nullptr);
    EXPECT_EQ(pick->GetTransform(), placement);
}

TEST(GraphicsNodeReference, OrderedByElementThenNode) {
    // The comparator looks at the ids behind the pointers. The two separate references to element
    // 2, node 1 therefore count as one, and the set keeps three of the four.
    std::set<OwnerPtr<IGraphicsNodeReference>, GraphicsNodeReferenceLess> references;
    for (const auto& [element, node] : std::vector<std::pair<int, int>>{{2, 1}, {1, 5}, {1, 3}, {2, 1}}) {
        references.insert(IGraphicsNodeReference::Create(ElementId(element), GraphicsNodeId(node),
                                                         GraphicsNodeReferenceType::Node));
    }
    std::vector<std::pair<std::int64_t, int>> order;
    for (const OwnerPtr<IGraphicsNodeReference>& reference : references) {
        ElementId element;
        GraphicsNodeId node;
        reference->GetElementId(element);
        reference->GetGraphicsNodeId(node);
        order.emplace_back(element.AsInt64(), node.AsInt());
    }
    // The element decides first and the node only breaks ties, so (1, 5) comes before (2, 1).
    EXPECT_EQ(order, (std::vector<std::pair<std::int64_t, int>>{{1, 3}, {1, 5}, {2, 1}}));
}

TEST(GraphicsNodeAndTransform, WeakReferenceDiesWithTheNodeInEveryCopy) {
    auto node = MakeOwner<GraphicsCurve3d>(ILine3d::Create({0, 0, 0}, {1, 0, 0}));
    const Matrix4d placement = Matrix4d::Translation({1, 0, 0});
    GraphicsNodeAndTransform pair(node.get(), placement);
    GraphicsNodeAndTransform copy;
    EXPECT_FALSE(copy.GetNodeProxy()->IsValid());  // made without a node
    // Assigning over a holder made without a node must link it to the node of the source.
    copy = pair;
    EXPECT_EQ(copy.GetNode(), node.get());
    // The proxy knows the node only as its WeakReferenceable base, whose address can differ from
    // the node's, hence the cast before comparing.
    EXPECT_EQ(copy.GetNodeProxy()->Get(), static_cast<WeakReferenceable*>(node.get()));

    // Destroying the node must reach the original and the assigned copy alike; neither of them
    // keeps it alive.
    node.reset();

    for (const GraphicsNodeAndTransform* held : {&pair, &copy}) {
        EXPECT_FALSE(held->GetNodeProxy()->IsValid());
        EXPECT_EQ(held->GetNode(), nullptr);
        // The transform is held by value and so outlasts the node.
        EXPECT_EQ(held->GetTransform(), placement);
    }
    EXPECT_EQ(GraphicsNodeAndTransform(nullptr, placement).GetNode(), nullptr);
}

}  // namespace
}  // namespace drav
