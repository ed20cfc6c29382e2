#pragma once

#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "ocr/frame/MySplitterWnd.h"
#include "ocr/frame/OcrEditView.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrView.h"
#include "ocr/job/OcrJob.h"
#include "ocr/settings/OcrSettings.h"
#include "platform/docview/Application.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "tests/ocr/OcrJobFiles.h"
#include "tests/ocr/OcrPages.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/TestFiles.h"
#include "view/bars/ViewStatusBar.h"

#include <kvxview/Application.h>

#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

namespace kvx::test {

/// The viewer with the invoice fax open in its frame, and a host that counts the end of each recognition.
class OcrFrameTest : public testing::Test {
protected:
    OcrFrameTest()
    {
        InstallCommandTable();
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, COcrFrame, COcrView>());
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
        app.AnswerCommand(HostCommand::OcrFinished, [this] { ++finished; });
    }

    ~OcrFrameTest() override
    {
        if (CFrameWnd* open = viewer->GetFrameWnd())
            if (CDocument* shown = open->GetActiveDocument())
                shown->SetModifiedFlag(false);
    }

    /// Stores the recognition settings, as the properties sheet would, and has the frame read them again.
    void StoreSettings(AfterOcrAction action, bool manualRegions = false, int format = 103,
                       const QString& outputFile = {}, const QString& program = {})
    {
        COcrSettings settings;
        settings.m_manualSelect = manualRegions ? 1 : 0;
        settings.m_afterOcrAction = static_cast<std::uint16_t>(action);
        settings.m_outputFormat = static_cast<std::uint16_t>(format);
        settings.SetOutputFile(outputFile);
        settings.SetRunProgram(program);
        ASSERT_TRUE(settings.Save());
        if (frame) {
            ASSERT_TRUE(frame->GetSettings().Load());
        }
    }

    /// Opens `path`, the invoice fax when empty, in the viewer's frame.
    void Open(const QString& path = {})
    {
        document = dynamic_cast<CGroup3Doc*>(viewer->OpenDocumentFile(path.isEmpty() ? InvoiceFax() : path, true));
        ASSERT_NE(document, nullptr);
        frame = dynamic_cast<COcrFrame*>(document->GetMyDangFrame());
        ASSERT_NE(frame, nullptr);
        frame->resize(1000, 800);
        ProcessEvents();
    }

    /// Runs a command as the user would, and whatever it posts.
    bool Command(CommandId id)
    {
        const bool ran = frame->SendCommand(id);
        DeliverPosted();
        return ran;
    }

    [[nodiscard]] QString StatusText() const { return frame->GetStatusBar()->currentMessage(); }
    /// The titles of the menu bar's menus.
    [[nodiscard]] QStringList MenuTitles() const
    {
        QStringList titles;
        for (const QAction* action : frame->menuBar()->actions())
            titles << action->text();
        return titles;
    }
    [[nodiscard]] bool BarShown(StringId name) const
    {
        const QToolBar* bar = frame->FindToolBar(name);
        return bar && bar->isVisibleTo(frame);
    }

    CWinApp app;
    CMutantDocTemplate* viewer = nullptr;
    CGroup3Doc* document = nullptr;
    COcrFrame* frame = nullptr;
    int finished = 0;
};

} // namespace kvx::test
