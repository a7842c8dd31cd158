/*
 * Fills, moves and updates the record of one temporary dimension. Construction checks its
 * arguments and then fills the ids, the direction and the origin pair; the modified pair starts
 * empty and is filled later through the setters. A move hands over the references but only copies
 * the ids and the direction. The setters take references without a check, while a direction is
 * tested both here and in the constructor, so SetRefDirection cannot turn a usable direction back
 * to zero.
 */
#include "QvTemporaryDimensionReferenceRelationship.h"

#include <utility>

#include "QvTemporaryDimensionDebugWarn.h"
#include "drav/Foundation/Constants.h"

namespace qv {

TemporaryDimensionReferenceRelation::TemporaryDimensionReferenceRelation(
    const drav::RuntimeId& documentRuntimeId, const drav::ElementId& elementId,
    const drav::ElementId& modelViewId, const drav::Vector3d& direction,
    drav::OwnerPtr<TemporaryDimensionReference> opSelfRef,
    drav::OwnerPtr<TemporaryDimensionReference> opOtherRef) {
    // The checks all come before the first member is written, so an early return leaves the
    // in-class defaults in place and a half-filled record cannot arise. Zero passes as an id; only
    // negative values are turned away.
    if (documentRuntimeId < 0 || elementId.AsInt64() < 0 || modelViewId.AsInt64() < 0) {
        QV_DEBUG_WARN(L"传入的Id无效");
        return;
    }
    if (direction.IsZero(drav::Constants::DOUBLE_EPS)) {
        QV_DEBUG_WARN(L"我不要零向量");
        return;
    }
    if (!opSelfRef) {
        QV_DEBUG_WARN(L"opSelfRef无效");
        return;
    }
    if (!opOtherRef) {
        QV_DEBUG_WARN(L"opOtherRef");
        return;
    }
    m_documentRuntimeId = documentRuntimeId;
    m_elementId = elementId;
    m_modelViewId = modelViewId;
    m_refDirection = direction;
    m_opOriginSelfRef = std::move(opSelfRef);
    m_opOriginOtherRef = std::move(opOtherRef);
}

TemporaryDimensionReferenceRelation::TemporaryDimensionReferenceRelation(
    TemporaryDimensionReferenceRelation&& other) noexcept
    : m_documentRuntimeId(other.m_documentRuntimeId),
      m_elementId(other.m_elementId),
      m_modelViewId(other.m_modelViewId),
      m_refDirection(other.m_refDirection),
      m_opOriginSelfRef(std::move(other.m_opOriginSelfRef)),
      m_opOriginOtherRef(std::move(other.m_opOriginOtherRef)),
      m_opModifiedSelfRef(std::move(other.m_opModifiedSelfRef)),
      m_opModifiedOtherRef(std::move(other.m_opModifiedOtherRef)) {}

TemporaryDimensionReferenceRelation& TemporaryDimensionReferenceRelation::operator=(
    TemporaryDimensionReferenceRelation&& other) noexcept {
    // Without this test a self-assignment would move each reference pointer onto itself.
    if (this == &other) {
        return *this;
    }
    // Container code that closes gaps, such as erase and remove_if on a list of records, comes
    // through here: the references this record held are released as the new ones arrive.
    m_documentRuntimeId = other.m_documentRuntimeId;
    m_elementId = other.m_elementId;
    m_modelViewId = other.m_modelViewId;
    m_refDirection = other.m_refDirection;
    m_opOriginSelfRef = std::move(other.m_opOriginSelfRef);
    m_opOriginOtherRef = std::move(other.m_opOriginOtherRef);
    m_opModifiedSelfRef = std::move(other.m_opModifiedSelfRef);
    m_opModifiedOtherRef = std::move(other.m_opModifiedOtherRef);
    return *this;
}

TemporaryDimensionReferenceRelation::~TemporaryDimensionReferenceRelation() = default;

void TemporaryDimensionReferenceRelation::SetOriginSelfRef(
    drav::OwnerPtr<TemporaryDimensionReference> opRef) {
    m_opOriginSelfRef = std::move(opRef);
}

void TemporaryDimensionReferenceRelation::SetOriginOtherRef(
    drav::OwnerPtr<TemporaryDimensionReference> opRef) {
    m_opOriginOtherRef = std::move(opRef);
}

void TemporaryDimensionReferenceRelation::SetModifiedSelfRef(
    drav::OwnerPtr<TemporaryDimensionReference> opRef) {
    m_opModifiedSelfRef = std::move(opRef);
}

void TemporaryDimensionReferenceRelation::SetModifiedOtherRef(
    drav::OwnerPtr<TemporaryDimensionReference> opRef) {
    m_opModifiedOtherRef = std::move(opRef);
}

void TemporaryDimensionReferenceRelation::SetRefDirection(const drav::Vector3d& direction) {
    // A refused vector leaves the earlier direction standing, so the record can still be matched
    // by it.
    if (direction.IsZero(drav::Constants::DOUBLE_EPS)) {
        QV_DEBUG_WARN(L"不要零向量");
        return;
    }
    m_refDirection = direction;
}

}  // namespace qv
