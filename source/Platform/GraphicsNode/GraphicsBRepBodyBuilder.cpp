/*
 * Builds a prism body from a base polygon by making its faces and then its edges, each with the
 * next id of one running counter. The input is checked before any node is made, and after that the
 * first geometry that cannot be created ends the work. The order of the calls in MakePrism() fixes
 * which id each node gets, so moving one renumbers the nodes after it.
 */
#include "GraphicsNode/GraphicsBRepBodyBuilder.h"

#include <cstddef>
#include <utility>

#include "Geometry/IFace.h"
#include "drav/Foundation/Constants.h"
#include "drav/Geometry/ILine3d.h"

namespace drav {

namespace {

// Sums the cross products of neighbouring corners, the last paired with the first, which gives
// twice the area, positive for counter-clockwise corners. The unit square (0,0), (1,0), (1,1),
// (0,1) gives 0 + 1 + 1 + 0 = 2, and reversed it gives -2.
double SignedDoubleArea(const std::vector<Vector2d>& corners) {
    double doubleArea = 0.0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        doubleArea += corners[index].Cross(corners[(index + 1) % corners.size()]);
    }
    return doubleArea;
}

// Each adds the node with the next id; false, adding nothing, when its geometry cannot be made.
bool AddFace(const std::vector<Vector3d>& loop, int& nextId, GraphicsBRepBody& body) {
    OwnerPtr<IFace> face = IFace::Create(loop);
    if (!face) {
        return false;
    }
    auto node = MakeOwner<GraphicsBRepFace>(std::move(face));
    // The id is drawn only once the geometry exists, so a failed call leaves the counter alone.
    node->SetId(GraphicsNodeId(nextId++));
    return body.AddFace(std::move(node));
}

bool AddEdge(const Vector3d& start, const Vector3d& end, int& nextId, GraphicsBRepBody& body) {
    OwnerPtr<ILine3d> line = ILine3d::Create(start, end);
    if (!line) {
        return false;
    }
    auto node = MakeOwner<GraphicsBRepEdge>(std::move(line));
    node->SetId(GraphicsNodeId(nextId++));
    return body.AddEdge(std::move(node));
}

}  // namespace

OwnerPtr<GraphicsBRepBody> GraphicsBRepBodyBuilder::MakePrism(const std::vector<Vector2d>& baseCorners,
                                                              double baseElevation, double height,
                                                              const GraphicsNodeId& firstNodeId) {
    const std::size_t count = baseCorners.size();
    // The area test turns away clockwise corners and corners all on one line, whose sum is
    // negative or zero.
    if (!firstNodeId.IsValid() || count < 3 || height <= Constants::LENGTH_EPS ||
        SignedDoubleArea(baseCorners) <= 0.0) {
        return nullptr;
    }
    std::vector<Vector3d> bottom;
    std::vector<Vector3d> top;
    for (const Vector2d& corner : baseCorners) {
        bottom.emplace_back(corner.X(), corner.Y(), baseElevation);
        top.emplace_back(corner.X(), corner.Y(), baseElevation + height);
    }
    auto body = MakeOwner<GraphicsBRepBody>();
    int nextId = firstNodeId.AsInt();
    // With 4 corners and first id 10, the body is 10, the bottom 11, the top 12, the sides 13 to
    // 16, and the edges 17 to 28.
    body->SetId(GraphicsNodeId(nextId++));

    // Seen from below the base runs clockwise, so the bottom face takes it reversed to face down.
    bool made = AddFace({bottom.rbegin(), bottom.rend()}, nextId, *body) && AddFace(top, nextId, *body);
    for (std::size_t i = 0; made && i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        // This order turns the normal outwards: for the side from (0,0) to (1,0), direction
        // (1,0,0) crossed with up (0,0,1) is (0,-1,0), away from the base.
        made = AddFace({bottom[i], bottom[next], top[next], top[i]}, nextId, *body);
    }
    for (std::size_t i = 0; made && i < count; ++i) {
        made = AddEdge(bottom[i], bottom[(i + 1) % count], nextId, *body);
    }
    for (std::size_t i = 0; made && i < count; ++i) {
        made = AddEdge(top[i], top[(i + 1) % count], nextId, *body);
    }
    for (std::size_t i = 0; made && i < count; ++i) {
        made = AddEdge(bottom[i], top[i], nextId, *body);
    }
    // After a failure the nodes made so far go away with `body`, so no partial prism gets out.
    return made ? std::move(body) : nullptr;
}

}  // namespace drav
