#pragma once

#include <string>
#include <vector>

#include "Foundation/UniIdentity.h"
#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"

// Module-internal: no header a host includes brings this in.

namespace qv {

// What the strategy dispatchers share; their tables differ, their steps do not.
struct TemporaryDimensionStrategyTables {
    // The four wall categories, in the order the tables list them.
    static const std::vector<drav::UniIdentity>& WallCategories();
    // The openings set into walls: doors, windows and wall holes.
    static const std::vector<drav::UniIdentity>& OpeningCategories();
    static bool Contains(const std::vector<drav::UniIdentity>& categories, const drav::UniIdentity& category);
    // The candidate categories of a reference kind. Elements of `sameKindCategories` are measured among
    // themselves; any other element only to its own category.
    static std::vector<drav::UniIdentity> GetReferenceCategoryByType(
        const TemporaryDimensionReferenceType& type, const drav::UniIdentity& elementCategory,
        const std::vector<drav::UniIdentity>& sameKindCategories);
    // The group of two lists of a category: linear categories look for grids, reference planes and wall
    // locations, then for their own kind; point families for wall faces, then their own kind and grids;
    // window-like openings for wall corners, grids and faces; doors for wall corners and faces; any other
    // category for nothing.
    static TemporaryDimensionReferenceStrategyGroup GetStrategyGroup(
        const drav::UniIdentity& category, const std::vector<drav::UniIdentity>& linearCategories,
        const std::vector<drav::UniIdentity>& windowLikeCategories);
    // Whether a selected element gets temporary dimensions: when its category is in the list of the view's
    // type (plan or elevation; other views get none). Failed checks are reported as failures of `function`.
    static bool NeedToCreateTemporaryDimension(const drav::IModelView* modelView,
                                               const drav::IElement* element,
                                               const std::vector<drav::UniIdentity>& planViewCategories,
                                               const std::vector<drav::UniIdentity>& elevationViewCategories,
                                               const std::string& function);
};

}  // namespace qv
