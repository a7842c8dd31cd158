#pragma once

#include <map>
#include <utility>

#include "drav/Model/IElement.h"

namespace drav {

// The in-memory parts an element is made of. Each can be left out of an element, so that a test can
// build an element without it.

class ElementBasicInformation final : public IElementBasicInformation {
    DRAV_OBJECT_KIND(ElementBasicInformation, IElementBasicInformation)
public:
    ElementBasicInformation(const IElement* owner, const UniIdentity& categoryUid)
        : m_pOwner(owner), m_categoryUid(categoryUid) {}

    void GetCategoryUid(UniIdentity& categoryUid) const override { categoryUid = m_categoryUid; }
    bool IsExcluded() const override { return m_excluded; }
    const IElement* GetOwnerElement() const override { return m_pOwner; }

    void SetCategoryUid(const UniIdentity& categoryUid) { m_categoryUid = categoryUid; }
    void SetExcluded(bool excluded) { m_excluded = excluded; }

private:
    const IElement* m_pOwner;
    UniIdentity m_categoryUid;
    bool m_excluded = false;
};

class PositionPoint2d final : public IPositionPoint2d {
    DRAV_OBJECT_KIND(PositionPoint2d, IPositionPoint2d)
public:
    explicit PositionPoint2d(const Vector3d& point) : m_point(point) {}
    void GetPoint(Vector3d& point) const override { point = m_point; }
    double GetElevation() const override { return m_point.Z(); }

private:
    Vector3d m_point;
};

class PositionPointOnCurve2d final : public IPositionPointOnCurve2d {
    DRAV_OBJECT_KIND(PositionPointOnCurve2d, IPositionPointOnCurve2d)
public:
    PositionPointOnCurve2d(OwnerPtr<ICurve2d> baseCurve, double parameter, double elevation);
    ~PositionPointOnCurve2d() override;
    void GetPoint(Vector3d& point) const override;
    const ICurve2d* GetBaseCurve() const override { return m_opBaseCurve.get(); }
    double GetParameter() const override { return m_parameter; }
    double GetElevation() const override { return m_elevation; }

private:
    OwnerPtr<ICurve2d> m_opBaseCurve;
    double m_parameter;
    double m_elevation;
};

class PositionCurve2d final : public IPositionCurve2d {
    DRAV_OBJECT_KIND(PositionCurve2d, IPositionCurve2d)
public:
    // A null curve is allowed: an element whose position curve is missing.
    PositionCurve2d(OwnerPtr<ICurve2d> baseCurve, double elevation);
    ~PositionCurve2d() override;
    const ICurve2d* GetBaseCurve() const override { return m_opBaseCurve.get(); }
    double GetElevation() const override { return m_elevation; }

private:
    OwnerPtr<ICurve2d> m_opBaseCurve;
    double m_elevation;
};

class ElementPosition final : public IElementPosition {
    DRAV_OBJECT_KIND(ElementPosition, IElementPosition)
public:
    explicit ElementPosition(OwnerPtr<IPositionGeometry> geometry) : m_opGeometry(std::move(geometry)) {}
    const IPositionGeometry* GetPositionGeometry() const override { return m_opGeometry.get(); }

private:
    OwnerPtr<IPositionGeometry> m_opGeometry;
};

class PositionPointComponent final : public IPositionPointComponent {
    DRAV_OBJECT_KIND(PositionPointComponent, IPositionPointComponent)
public:
    explicit PositionPointComponent(std::vector<Vector3d> points) : m_points(std::move(points)) {}
    bool GetPositionPoint(Vector3d& point, int index) const override;

private:
    std::vector<Vector3d> m_points;
};

class ElementJoinComponent final : public IElementJoinComponent {
    DRAV_OBJECT_KIND(ElementJoinComponent, IElementJoinComponent)
public:
    const std::vector<ElementId>& GetStartJoinIds() const override { return m_startJoinIds; }
    const std::vector<ElementId>& GetEndJoinIds() const override { return m_endJoinIds; }
    const std::vector<ElementId>& GetMiddleJoinIds() const override { return m_middleJoinIds; }

    std::vector<ElementId>& StartJoinIds() { return m_startJoinIds; }
    std::vector<ElementId>& EndJoinIds() { return m_endJoinIds; }
    std::vector<ElementId>& MiddleJoinIds() { return m_middleJoinIds; }

private:
    std::vector<ElementId> m_startJoinIds;
    std::vector<ElementId> m_endJoinIds;
    std::vector<ElementId> m_middleJoinIds;
};

class ElementCutComponent final : public IElementCutComponent {
    DRAV_OBJECT_KIND(ElementCutComponent, IElementCutComponent)
public:
    const std::vector<ElementId>& GetCuttingElementIds() const override { return m_cuttingElementIds; }
    std::vector<ElementId>& CuttingElementIds() { return m_cuttingElementIds; }

private:
    std::vector<ElementId> m_cuttingElementIds;
};

class GeometryHistoryComponent final : public IGeometryHistoryComponent {
    DRAV_OBJECT_KIND(GeometryHistoryComponent, IGeometryHistoryComponent)
public:
    const std::vector<GeometryHistoryRecord>& GetHistoryRecords() const override { return m_records; }
    void AddRecord(GeometryHistoryRecord record) { m_records.push_back(std::move(record)); }

private:
    std::vector<GeometryHistoryRecord> m_records;
};

// Holds whichever of the join, cut and history components the element has.
class GeometryRepresentationComponent final : public IGeometryRepresentationComponent {
    DRAV_OBJECT_KIND(GeometryRepresentationComponent, IGeometryRepresentationComponent)
public:
    const IElementJoinComponent* GetJoinComponent() const override { return m_opJoin.get(); }
    const IElementCutComponent* GetCutComponent() const override { return m_opCut.get(); }
    const IGeometryHistoryComponent* GetHistoryComponent() const override { return m_opHistory.get(); }

    // The component, made on first use.
    ElementJoinComponent& Joins();
    ElementCutComponent& Cuts();
    GeometryHistoryComponent& History();

private:
    OwnerPtr<ElementJoinComponent> m_opJoin;
    OwnerPtr<ElementCutComponent> m_opCut;
    OwnerPtr<GeometryHistoryComponent> m_opHistory;
};

class Parameter final : public IParameter {
    DRAV_OBJECT_KIND(Parameter, IParameter)
public:
    Parameter() = default;  // invalid
    explicit Parameter(int value) : m_valid(true), m_value(value) {}
    bool IsValidParameter() const override { return m_valid; }
    int GetValueAsInt() const override { return m_value; }

private:
    bool m_valid = false;
    int m_value = 0;
};

class ElementParameters final : public IElementParameters {
    DRAV_OBJECT_KIND(ElementParameters, IElementParameters)
public:
    void GetParameterById(OwnerPtr<IParameter>& parameter, int definitionId) const override;
    void SetIntParameter(int definitionId, int value) { m_values[definitionId] = value; }
    void RemoveParameter(int definitionId) { m_values.erase(definitionId); }

private:
    std::map<int, int> m_values;
};

}  // namespace drav
