/*
 * Checks the small development services: the warning record, the shortening of function
 * signatures, debug modes found by name, translations, number formatting and posted notifications.
 * The warning record, the translator and the notification list are shared by the whole process, so
 * their tests clear them before use and again at the end. The remaining tests either keep no state
 * or let it end with a scope.
 */
#include <gtest/gtest.h>

#include "DevService/DebugMessageMgr.h"
#include "DevService/DebugMode.h"
#include "DevService/NotificationUtils.h"
#include "DevService/StringUtil.h"
#include "DevService/TranslatorManager.h"

namespace sample {
// Sits in a named namespace so that its qualified name is fixed; in an unnamed one the recorded
// function would read differently.
struct Checker {
    static bool Check(int value) {
        if (value < 0) {
            // The macro passes no place, so the test can check that file, line and function are
            // filled in from here.
            DRAV_SHOW_DEBUG_WARN(L"value无效", L"Tests", L"2027-01-01");
            return false;
        }
        return true;
    }
};
}  // namespace sample

namespace {

TEST(DebugMessageMgr, RecordsWarningsInOrderWithTheirPlace) {
    drav::DebugMessageMgr::ClearWarnings();
    sample::Checker::Check(-1);
    drav::DebugMessageMgr::ShowDebugWarn("f.cpp", 3, "g", L"第二", L"Tests", L"2027-01-01");

    const auto& warnings = drav::DebugMessageMgr::GetWarnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].message, L"value无效");
    EXPECT_EQ(warnings[0].function, "sample::Checker::Check");
    // Searches for the bare name, since the path in front of it depends on how the build calls the
    // compiler.
    EXPECT_NE(warnings[0].file.find("DevServicesTest.cpp"), std::string::npos);
    EXPECT_GT(warnings[0].line, 0);
    EXPECT_EQ(drav::DebugMessageMgr::GetWarningMessages(),
              (std::vector<std::wstring>{L"value无效", L"第二"}));

    drav::DebugMessageMgr::ClearWarnings();
    EXPECT_TRUE(drav::DebugMessageMgr::GetWarnings().empty());
}

TEST(QualifiedFunctionName, StripsReturnTypeAndParameters) {
    EXPECT_EQ(drav::QualifiedFunctionName("bool qv::A::F(int) const"), "qv::A::F");
    EXPECT_EQ(drav::QualifiedFunctionName("qv::A::A()"), "qv::A::A");
    // The parameter type has parentheses of its own, so cutting at the last opening one would
    // leave too much.
    EXPECT_EQ(drav::QualifiedFunctionName("void f(std::function<void(int)>)"), "f");
    // Compilers spell an unnamed namespace in different ways; both spellings must give the same
    // result, and the parenthesis in this one must not be taken for the parameter list.
    EXPECT_EQ(drav::QualifiedFunctionName("bool qv::(anonymous namespace)::G(int)"), "qv::{anonymous}::G");
    EXPECT_EQ(drav::QualifiedFunctionName("bool qv::{anonymous}::G(int)"), "qv::{anonymous}::G");
}

TEST(DebugMode, IsFoundByNameWhileItExists) {
    {
        // The mode can be found from its construction until the closing brace destroys it, after
        // which the lookup gives null.
        drav::DebugMode mode(L"TestOnlyMode", L"描述", drav::DebugModeGroup::EnDebugModeGroupType(25),
                             L"Tests", L"2027-01-01", L"");
        ASSERT_EQ(drav::DebugMode::Find(L"TestOnlyMode"), &mode);
        EXPECT_FALSE(mode.IsEnabled());
        drav::DebugMode::Find(L"TestOnlyMode")->SetEnabled(true);
        EXPECT_TRUE(mode.IsEnabled());
    }
    EXPECT_EQ(drav::DebugMode::Find(L"TestOnlyMode"), nullptr);
}

TEST(TranslatorManager, TranslatesRegisteredTextsAndRecordsDomains) {
    drav::TranslatorManager* translator = drav::TranslatorManager::Get();
    translator->Reset();
    translator->AddTranslation(L"Domain", L"测试", L"Test");

    EXPECT_EQ(translator->Translate(L"Domain", L"测试"), L"Test");
    // A text without a translation in the requested domain comes back unchanged, and the domain is
    // still recorded as requested.
    EXPECT_EQ(translator->Translate(L"Other", L"测试"), L"测试");
    EXPECT_EQ(translator->GetRequestedDomains(), (std::vector<std::wstring>{L"Domain", L"Other"}));
    translator->Reset();
}

TEST(StringUtil, WritesFixedPrecision) {
    EXPECT_EQ(drav::StringUtil::ToWString(1500.0, 2), L"1500.00");
    // The value is rounded, not cut: 2.345678 becomes 2.35, where cutting would give 2.34. The
    // line above shows that missing decimals are filled with zeros.
    EXPECT_EQ(drav::StringUtil::ToWString(2.345678, 2), L"2.35");
}

TEST(NotificationUtils, RecordsPostedNotifications) {
    drav::NotificationUtils::ClearPostedNotifications();
    drav::NotificationUtils::PostNotification(drav::NotificationTypes::Warning, L"半径", {});
    // Fatal, because the next checks read the first entry.
    ASSERT_EQ(drav::NotificationUtils::GetPostedNotifications().size(), 1u);
    EXPECT_EQ(drav::NotificationUtils::GetPostedNotifications()[0].type, drav::NotificationTypes::Warning);
    EXPECT_EQ(drav::NotificationUtils::GetPostedNotifications()[0].text, L"半径");
    drav::NotificationUtils::ClearPostedNotifications();
}

}  // namespace
