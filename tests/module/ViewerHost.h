#pragma once

#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "tests/support/TestFiles.h"

#include <kvxview/GlobalMemory.h>
#include <kvxview/Viewer.h>

#include <gtest/gtest.h>

#include <cstring>

namespace kvx::test {

/// A test that drives the viewer as a host does: one application object for the program, with the module started.
class ViewerHostTest : public testing::Test {
protected:
    ~ViewerHostTest() override;

    /// A block of the host's that holds `text` and its zero.
    static HGLOBAL HostBlock(const QString& text)
    {
        const QByteArray bytes = text.toLocal8Bit();
        const HGLOBAL block = KvxGlobalAlloc(static_cast<std::size_t>(bytes.size()) + 1);
        std::memcpy(KvxGlobalLock(block), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        KvxGlobalUnlock(block);
        return block;
    }

    /// ViewFax with a block that the host frees afterwards.
    static void View(const QString& path)
    {
        const HGLOBAL block = HostBlock(path);
        ViewFax(block);
        KvxGlobalFree(block);
    }

    static CMutantDocTemplate& Viewer() { return *GetViewTemplatePtr(); }
    /// The viewer's document; the test fails without one.
    static CGroup3Doc& Document();
};

} // namespace kvx::test
