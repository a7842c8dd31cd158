#include "QvTemporaryDimensionManager.h"

namespace qv {

namespace {

// The debug-mode group of the temporary-dimension tools.
constexpr auto TemporaryDimensionDebugModeGroup = static_cast<drav::DebugModeGroup::EnDebugModeGroupType>(25);

}  // namespace

// Defined in one translation unit, in this order, so that they are constructed in this order at load.
const drav::DebugMode g_closeTemporaryDimensionIncrementSnapDebugMode(L"CloseTemporaryDimensionIncrementSnap",
                                                                      L"不使用临时尺寸增量捕捉",
                                                                      TemporaryDimensionDebugModeGroup,
                                                                      L"QvTemporaryDimensionInteraction",
                                                                      L"" __DATE__, L"");
const drav::DebugMode g_modelLineForDimensionDebugMode(L"ModelLineForDimension", L"调试显示临时尺寸框",
                                                       TemporaryDimensionDebugModeGroup,
                                                       L"QvTemporaryDimensionInteraction", L"" __DATE__, L"");

}  // namespace qv
