#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"

#include <algorithm>
#include <utility>

#include "Model/IElement.h"
#include "ModelBase/CategoryUniIdentities.h"
#include "ModelBase/TirnModelViewUtil.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionStrategyTables.h"

namespace qv {

TemporaryDimensionReferenceStrategyGroup& TemporaryDimensionReferenceStrategyGroup::operator=(
    TemporaryDimensionReferenceStrategyGroup&& other) noexcept {
    if (this != &other) {
        m_referenceStrategies = std::move(other.m_referenceStrategies);
        // A moved-from group has no lists, whatever the vector's own moved-from state.
        other.m_referenceStrategies.clear();
    }
    return *this;
}

const std::vector<std::vector<TemporaryDimensionReferenceType>>&
TemporaryDimensionReferenceStrategyGroup::GetReferenceStrategies() const {
    return m_referenceStrategies;
}

void TemporaryDimensionReferenceStrategyGroup::SetReferenceStrategies(
    const std::vector<std::vector<TemporaryDimensionReferenceType>>& strategies) {
    m_referenceStrategies = strategies;
}

bool TemporaryDimensionReferenceStrategyGroup::Valid() const {
    return std::any_of(
        m_referenceStrategies.begin(), m_referenceStrategies.end(),
        [](const std::vector<TemporaryDimensionReferenceType>& list) { return !list.empty(); });
}

using drav::BuiltInCategoryUniIdentities;
using Type = TemporaryDimensionReferenceType;

const std::vector<drav::UniIdentity>& TemporaryDimensionStrategyTables::WallCategories() {
    static const std::vector<drav::UniIdentity> walls{
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL, QuorvelCategoryUniIdentities::BICU_SHEAR_WALL,
        QuorvelCategoryUniIdentities::BICU_MASONRY_WALL, QuorvelCategoryUniIdentities::BICU_WALL_UNCATEGORY};
    return walls;
}

const std::vector<drav::UniIdentity>& TemporaryDimensionStrategyTables::OpeningCategories() {
    static const std::vector<drav::UniIdentity> openings{
        BuiltInCategoryUniIdentities::BICU_NEW_DOOR, BuiltInCategoryUniIdentities::BICU_NEW_WINDOW,
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE};
    return openings;
}

bool TemporaryDimensionStrategyTables::Contains(const std::vector<drav::UniIdentity>& categories,
                                                const drav::UniIdentity& category) {
    return std::any_of(categories.begin(), categories.end(), [&category](const drav::UniIdentity& listed) {
        return listed.HasSameValue(category);
    });
}

std::vector<drav::UniIdentity> TemporaryDimensionStrategyTables::GetReferenceCategoryByType(
    const TemporaryDimensionReferenceType& type, const drav::UniIdentity& elementCategory,
    const std::vector<drav::UniIdentity>& sameKindCategories) {
    switch (type) {
        case Type::GridOrReferencePlane:
            return {BuiltInCategoryUniIdentities::BICU_NEW_GRID,
                    BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE};
        case Type::WallLocation:
        case Type::WallFace:
        case Type::WallCorner:
            return WallCategories();
        case Type::SameKind:
            if (Contains(sameKindCategories, elementCategory)) {
                return sameKindCategories;
            }
            return {elementCategory};
        default:
            return {};
    }
}

TemporaryDimensionReferenceStrategyGroup TemporaryDimensionStrategyTables::GetStrategyGroup(
    const drav::UniIdentity& category, const std::vector<drav::UniIdentity>& linearCategories,
    const std::vector<drav::UniIdentity>& windowLikeCategories) {
    std::vector<std::vector<Type>> lists{{}, {}};
    if (Contains(linearCategories, category)) {
        lists = {{Type::GridOrReferencePlane, Type::WallLocation}, {Type::SameKind}};
    } else if (category.HasSameValue(BuiltInCategoryUniIdentities::BICU_POINT_FAMILY)) {
        lists = {{Type::WallFace}, {Type::SameKind, Type::GridOrReferencePlane}};
    } else if (Contains(windowLikeCategories, category)) {
        lists = {{Type::WallCorner, Type::GridOrReferencePlane, Type::WallFace}, {}};
    } else if (category.HasSameValue(BuiltInCategoryUniIdentities::BICU_NEW_DOOR)) {
        lists = {{Type::WallCorner, Type::WallFace}, {}};
    }
    TemporaryDimensionReferenceStrategyGroup group;
    group.SetReferenceStrategies(lists);
    return group;
}

bool TemporaryDimensionStrategyTables::NeedToCreateTemporaryDimension(
    const drav::IModelView* modelView, const drav::IElement* element,
    const std::vector<drav::UniIdentity>& planViewCategories,
    const std::vector<drav::UniIdentity>& elevationViewCategories, const std::string& function) {
    if (modelView == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pModelView为空");
        return false;
    }
    if (element == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pElement为空");
        return false;
    }
    const std::wstring viewType = TirnModelViewUtil::GetModelViewType(modelView);
    const drav::IElementBasicInformation* basicInformation = element->GetBasicInformation();
    if (basicInformation == nullptr) {
        QV_DEBUG_WARN_IN(function, L"pBasicInfo为空");
        return false;
    }
    drav::UniIdentity category;
    basicInformation->GetCategoryUid(category);
    if (viewType == L"PlanViewType") {
        return Contains(planViewCategories, category);
    }
    if (viewType == L"ElevationViewType") {
        return Contains(elevationViewCategories, category);
    }
    return false;
}

std::vector<drav::UniIdentity> TemporaryDimensionReferenceStrategyDispatcher::GetReferenceCategoryByType(
    const TemporaryDimensionReferenceType& type, const drav::UniIdentity& elementCategory) const {
    static const std::vector<drav::UniIdentity> sameKindCategories{
        BuiltInCategoryUniIdentities::BICU_NEW_DOOR, BuiltInCategoryUniIdentities::BICU_NEW_WINDOW};
    return TemporaryDimensionStrategyTables::GetReferenceCategoryByType(type, elementCategory,
                                                                        sameKindCategories);
}

TemporaryDimensionReferenceStrategyGroup TemporaryDimensionReferenceStrategyDispatcher::GetStrategyGroup(
    const drav::UniIdentity& category) const {
    static const std::vector<drav::UniIdentity> linearCategories = [] {
        std::vector<drav::UniIdentity> categories = TemporaryDimensionStrategyTables::WallCategories();
        categories.insert(categories.end(), {BuiltInCategoryUniIdentities::BICU_NEW_GRID,
                                             BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE,
                                             BuiltInCategoryUniIdentities::BICU_STRUCTURE_BEAM,
                                             BuiltInCategoryUniIdentities::BICU_STRUCTURE_COLUMN});
        return categories;
    }();
    static const std::vector<drav::UniIdentity> windowLikeCategories{
        BuiltInCategoryUniIdentities::BICU_NEW_WINDOW};
    return TemporaryDimensionStrategyTables::GetStrategyGroup(category, linearCategories,
                                                              windowLikeCategories);
}

bool TemporaryDimensionReferenceStrategyDispatcher::NeedToCreateTemporaryDimension(
    const drav::IModelView* modelView, const drav::IElement* element) const {
    static const std::vector<drav::UniIdentity> planViewCategories{
        BuiltInCategoryUniIdentities::BICU_NEW_GRID, BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE,
        BuiltInCategoryUniIdentities::BICU_POINT_FAMILY};
    static const std::vector<drav::UniIdentity> elevationViewCategories;
    return TemporaryDimensionStrategyTables::NeedToCreateTemporaryDimension(
        modelView, element, planViewCategories, elevationViewCategories, QV_FUNCTION_NAME);
}

}  // namespace qv
