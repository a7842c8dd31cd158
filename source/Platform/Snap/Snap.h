/*
 * Describes one snap: its type, its point, the node references it snapped to and an optional
 * context point. The values are fixed at construction, and Clone goes through the copy
 * constructor, so the copy owns references and a context of its own.
 */
#pragma once

#include <vector>

#include "drav/Snap/ISnap.h"

namespace drav {

class SnapContext final : public ISnapContext {
public:
    explicit SnapContext(const Vector3d& point) : m_point(point) {}
    void GetPoint(Vector3d& point) const override { point = m_point; }

private:
    Vector3d m_point;
};

// The in-memory snap, made by whoever decides where the cursor snaps.
class Snap final : public ISnap {
public:
    // An empty context gives a snap without context.
    Snap(int snapType, const Vector3d& snapPoint, std::vector<OwnerPtr<IGraphicsNodeReference>> references,
         OwnerPtr<SnapContext> context);
    Snap(const Snap& other);
    Snap& operator=(const Snap&) = delete;

    int GetSnapType() const override { return m_snapType; }
    void GetSnapPoint(Vector3d& point) const override { point = m_snapPoint; }
    const std::vector<OwnerPtr<IGraphicsNodeReference>>& GetSnappedReferences() const override {
        return m_references;
    }
    // Null when the snap has no context; otherwise the snap keeps ownership, so the pointer must
    // not outlive it.
    const ISnapContext* GetSnapContext() const override { return m_opContext.get(); }
    OwnerPtr<ISnap> Clone() const override { return MakeOwner<Snap>(*this); }

private:
    int m_snapType;
    Vector3d m_snapPoint;
    std::vector<OwnerPtr<IGraphicsNodeReference>> m_references;
    OwnerPtr<SnapContext> m_opContext;
};

}  // namespace drav
