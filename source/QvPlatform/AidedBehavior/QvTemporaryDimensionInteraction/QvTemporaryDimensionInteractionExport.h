#pragma once

// Marks the classes that the module's shared library exports; everything else stays hidden.
#if defined(_WIN32)
#if defined(QV_TEMPORARY_DIMENSION_INTERACTION_EXPORTS)
#define QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT __declspec(dllexport)
#else
#define QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT __declspec(dllimport)
#endif
#else
#define QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT __attribute__((visibility("default")))
#endif
