#pragma once

#include "platform/docview/Application.h"

#include <kvxview/Viewer.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace kvx::test {

/// The host's application object, with the module started once for the whole program, as a host has it: the module
/// starts only once in a process. `beforeStart` runs first, before the application object exists.
class ModuleHost : public testing::Environment {
public:
    explicit ModuleHost(std::function<void()> beforeStart = {}) : m_beforeStart(std::move(beforeStart)) {}

    void SetUp() override
    {
        if (m_beforeStart)
            m_beforeStart();
        m_app = std::make_unique<CWinApp>();
        InitJNView();
    }

    void TearDown() override { m_app.reset(); }

private:
    std::function<void()> m_beforeStart;
    std::unique_ptr<CWinApp> m_app;
};

} // namespace kvx::test
