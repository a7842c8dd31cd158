#include "drav/GraphicsNode/IGraphicsNodeGroup.h"

namespace drav {

bool VisitGraphicsNodesBelow(
    const IGraphicsNodeGroup& group, const Matrix4d& toRoot,
    const std::function<bool(const IGraphicsNode& node, const Matrix4d& toRoot)>& visit) {
    for (std::size_t index = 0; index < group.GetChildCount(); ++index) {
        const IGraphicsNode* child = group.GetChild(index);
        if (child == nullptr) {
            continue;
        }
        const Matrix4d childToRoot = toRoot * group.GetChildTransform(index);
        if (!visit(*child, childToRoot)) {
            return false;
        }
        const IGraphicsNodeGroup* childGroup = QueryAs<IGraphicsNodeGroup>(child);
        if (childGroup != nullptr && !VisitGraphicsNodesBelow(*childGroup, childToRoot, visit)) {
            return false;
        }
    }
    return true;
}

}  // namespace drav
