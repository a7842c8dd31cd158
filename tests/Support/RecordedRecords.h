#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevService/DebugMessageMgr.h"
#include "DevService/NotificationUtils.h"
#include "DevService/TranslatorManager.h"

namespace qvtest {

using Messages = std::vector<std::wstring>;

// The debug warnings recorded so far, by their text.
inline Messages Warnings() {
    return drav::DebugMessageMgr::GetWarningMessages();
}

// Forgets the process-wide records a test reads: debug warnings, posted notifications, translations.
inline void ClearRecords() {
    drav::DebugMessageMgr::ClearWarnings();
    drav::NotificationUtils::ClearPostedNotifications();
    drav::TranslatorManager::Get()->Reset();
}

// A test that starts and ends with no recorded warnings, notifications or translations, so that what it
// asserts is its own and what it leaves reaches no other test.
class RecordsClearedTest : public ::testing::Test {
protected:
    void SetUp() override { ClearRecords(); }
    void TearDown() override { ClearRecords(); }
};

}  // namespace qvtest
