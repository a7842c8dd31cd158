/*
 * Declares the identities that tell element categories apart, the platform's in one struct and the
 * product's in another.
 */
#pragma once

#include "drav/Foundation/UniIdentity.h"

namespace drav {

// Categories of the platform's built-in elements.
struct BuiltInCategoryUniIdentities {
    // These are declarations without values, so each one used needs exactly one definition in a
    // source file; a new entry here must be matched there.
    static const UniIdentity BICU_NEW_GRID;
    static const UniIdentity BICU_REFERENCE_PLANE;
    static const UniIdentity BICU_POINT_FAMILY;
    static const UniIdentity BICU_NEW_DOOR;
    static const UniIdentity BICU_NEW_WINDOW;
    static const UniIdentity BICU_STRUCTURE_WALL_HOLE;
    static const UniIdentity BICU_STRUCTURE_WALL;
    static const UniIdentity BICU_STRUCTURE_BEAM;
    static const UniIdentity BICU_STRUCTURE_COLUMN;
    static const UniIdentity BICU_TEMPORARY_DIMENSION;
    static const UniIdentity BICU_TEMPORARY_DIMENSION_GRIP_POINT;
    static const UniIdentity BICU_NEW_ELEVATION;
};

}  // namespace drav

namespace qv {

// Categories the product adds.
struct QuorvelCategoryUniIdentities {
    // The prefix is the same as in the platform's struct, so only the qualifying struct name shows
    // which set a constant belongs to.
    static const drav::UniIdentity BICU_SHEAR_WALL;
    static const drav::UniIdentity BICU_MASONRY_WALL;
    static const drav::UniIdentity BICU_WALL_UNCATEGORY;
};

}  // namespace qv
