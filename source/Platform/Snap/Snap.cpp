/*
 * Builds a snap from parts it takes over, or copies one by cloning its references and duplicating
 * its context.
 */
#include "Snap/Snap.h"

#include <utility>

namespace drav {

Snap::Snap(int snapType, const Vector3d& snapPoint, std::vector<OwnerPtr<IGraphicsNodeReference>> references,
           OwnerPtr<SnapContext> context)
    : m_snapType(snapType),
      m_snapPoint(snapPoint),
      m_references(std::move(references)),
      m_opContext(std::move(context)) {}

Snap::Snap(const Snap& other)
    : m_snapType(other.m_snapType),
      m_snapPoint(other.m_snapPoint),
      m_opContext(other.m_opContext ? MakeOwner<SnapContext>(*other.m_opContext) : nullptr) {
    m_references.reserve(other.m_references.size());
    for (const OwnerPtr<IGraphicsNodeReference>& reference : other.m_references) {
        // A null entry is copied as null, so the copy keeps the source's length and positions.
        m_references.push_back(reference ? reference->Clone() : nullptr);
    }
}

}  // namespace drav
