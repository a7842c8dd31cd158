/*
 * Defines the constant identities by which element categories are told apart, one group in the
 * platform's namespace and one in the product's. Each is created from a literal of its own, and
 * the two groups use different leading parts, so their numbering can run independently. The
 * literals must stay distinct, since two equal ones would make two categories compare as the same.
 */
#include "qv/ModelBase/CategoryUniIdentities.h"

namespace drav {

const UniIdentity BuiltInCategoryUniIdentities::BICU_NEW_GRID =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-000000000001");
const UniIdentity BuiltInCategoryUniIdentities::BICU_REFERENCE_PLANE =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-000000000002");
const UniIdentity BuiltInCategoryUniIdentities::BICU_POINT_FAMILY =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-000000000003");
const UniIdentity BuiltInCategoryUniIdentities::BICU_NEW_DOOR =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-000000000004");
const UniIdentity BuiltInCategoryUniIdentities::BICU_NEW_WINDOW =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-000000000005");
const UniIdentity BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL_HOLE =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-000000000006");
const UniIdentity BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-000000000007");
const UniIdentity BuiltInCategoryUniIdentities::BICU_STRUCTURE_BEAM =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-000000000008");
const UniIdentity BuiltInCategoryUniIdentities::BICU_STRUCTURE_COLUMN =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-000000000009");
// The last part of the literal counts on in hexadecimal, so 9 is followed by a, b and c. A new
// entry in this group has to take a value not yet used here.
const UniIdentity BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-00000000000a");
const UniIdentity BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION_GRIP_POINT =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-00000000000b");
const UniIdentity BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION =
    UniIdentity::Create("a1f0c001-5e7d-4c2b-9a10-00000000000c");

}  // namespace drav

namespace qv {

// The product's own wall categories restart the count at 1, which does not clash with the group
// above because the leading parts differ.
const drav::UniIdentity QuorvelCategoryUniIdentities::BICU_SHEAR_WALL =
    drav::UniIdentity::Create("b2e1d002-6f8e-4d3c-8b21-000000000001");
const drav::UniIdentity QuorvelCategoryUniIdentities::BICU_MASONRY_WALL =
    drav::UniIdentity::Create("b2e1d002-6f8e-4d3c-8b21-000000000002");
const drav::UniIdentity QuorvelCategoryUniIdentities::BICU_WALL_UNCATEGORY =
    drav::UniIdentity::Create("b2e1d002-6f8e-4d3c-8b21-000000000003");

}  // namespace qv
