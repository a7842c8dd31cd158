#pragma once

#include <gtest/gtest.h>

#include "Model/Document.h"
#include "Model/DocumentManager.h"
#include "drav/Model/IDocumentManager.h"

namespace dravtest {

// A test with a fresh open document, closed when the test ends.
class OpenDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { m_pDocument = drav::DocumentManager::Get()->CreateDocument(); }
    void TearDown() override {
        drav::RuntimeId id;
        m_pDocument->GetRuntimeId(id);
        drav::DocumentManager::Get()->CloseDocument(id);
    }

    drav::Document* m_pDocument = nullptr;
};

}  // namespace dravtest
