/*
 * Supplies the architecture category lists to the shared steps of
 * TemporaryDimensionStrategyTables, which make the actual decisions. The methods keep no state in
 * the object, so they can be called in any order. Lists assembled here are function-local statics,
 * filled on the first call and reused afterwards.
 */
#include "TemporaryDimension/QvArchitectureTemporaryDimensionReferenceStrategyDispatcher.h"

#include "ModelBase/CategoryUniIdentities.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionStrategyTables.h"

namespace qv {

namespace {

using drav::BuiltInCategoryUniIdentities;
using Tables = TemporaryDimensionStrategyTables;

}  // namespace

std::vector<drav::UniIdentity>
ArchitectureTemporaryDimensionReferenceStrategyDispatcher::GetReferenceCategoryByType(
    const TemporaryDimensionReferenceType& type, const drav::UniIdentity& elementCategory) const {
    // With the openings as the same-kind list, a door can be measured to windows and wall holes,
    // whereas a wall, not being in that list, is matched to its own category alone.
    return Tables::GetReferenceCategoryByType(type, elementCategory, Tables::OpeningCategories());
}

TemporaryDimensionReferenceStrategyGroup
ArchitectureTemporaryDimensionReferenceStrategyDispatcher::GetStrategyGroup(
    const drav::UniIdentity& category) const {
    static const std::vector<drav::UniIdentity> linearCategories = [] {
        // A copy is extended, so the shared wall list keeps its four entries while this one ends
        // with six.
        std::vector<drav::UniIdentity> categories = Tables::WallCategories();
        categories.insert(categories.end(), {BuiltInCategoryUniIdentities::BICU_NEW_GRID,
                                             BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE});
        return categories;
    }();
    static const std::vector<drav::UniIdentity> windowLikeCategories{
        BuiltInCategoryUniIdentities::BICU_NEW_WINDOW,
        BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE};
    return Tables::GetStrategyGroup(category, linearCategories, windowLikeCategories);
}

bool ArchitectureTemporaryDimensionReferenceStrategyDispatcher::NeedToCreateTemporaryDimension(
    const drav::IModelView* modelView, const drav::IElement* element) const {
    static const std::vector<drav::UniIdentity> planViewCategories = [] {
        std::vector<drav::UniIdentity> categories = Tables::WallCategories();
        categories.insert(categories.end(), {BuiltInCategoryUniIdentities::BICU_NEW_GRID,
                                             BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE});
        categories.insert(categories.end(), Tables::OpeningCategories().begin(),
                          Tables::OpeningCategories().end());
        return categories;
    }();
    // Being empty, this list matches no category, so no element gets temporary dimensions in an
    // elevation view.
    static const std::vector<drav::UniIdentity> elevationViewCategories;
    return Tables::NeedToCreateTemporaryDimension(modelView, element, planViewCategories,
                                                  elevationViewCategories, QV_FUNCTION_NAME);
}

}  // namespace qv
