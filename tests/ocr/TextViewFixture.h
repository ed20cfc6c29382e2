/*
 * Opens a text page in a real viewer frame and gives tests short calls for selecting text, sending
 * commands and asking for their state. The constructor registers a document template that uses the
 * recording frame, Open creates the document through it and finds the view and edit control, and
 * the helpers work on those. Open must therefore succeed before a helper is used.
 */
#pragma once

#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "ocr/frame/OcrEditView.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrView.h"
#include "ocr/frame/TextNotify.h"
#include "platform/docview/Application.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "support/FileSet.h"
#include "tests/support/Input.h"
#include "tests/support/TestFiles.h"

#include <QTextBlock>
#include <QTextCursor>

#include <gmock/gmock.h>

#include <vector>

namespace kvx::test {

/// The viewer's frame, noting what its text view reports.
class NoticeFrame : public COcrFrame {
public:
    struct Notice {
        TextNotice code;
        int line;
        int column;
        bool operator==(const Notice&) const = default;
    };

    NoticeFrame()
    {
        // Installed on construction, so notices sent while the page opens are recorded too; Open
        // removes those at its end.
        MapMessage(WM_OCRTEXTNOTIFY, [this](TextNotice code, int line, int column) {
            notices.push_back({code, line, column});
        });
    }

    std::vector<Notice> notices;
};

/// A text page in the viewer's frame, shown in its text view.
class TextViewTest : public testing::Test {
protected:
    TextViewTest()
    {
        InstallCommandTable();
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, NoticeFrame, COcrView>());
        // Keeps a plain pointer, since ownership passes to AddDocTemplate on the next line.
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
    }

    ~TextViewTest() override
    {
        // Tests change the text, and a document still marked as modified could ask about saving
        // when it closes.
        if (document)
            document->SetModifiedFlag(false);
    }

    /// Opens a text page of these Windows-1252 bytes.
    void Open(QByteArrayView bytes)
    {
        const QString path = WriteTextFile(ScratchPath("page.txt"), bytes);
        document = dynamic_cast<CGroup3Doc*>(viewer->OpenDocumentFile(FileSet{{FileSetType::Text5, path}}, true));
        // A failed assertion ends only Open, not the test that called it, and the pointers set
        // after it stay null.
        ASSERT_NE(document, nullptr);
        frame = dynamic_cast<NoticeFrame*>(document->GetMyDangFrame());
        ASSERT_NE(frame, nullptr);
        frame->resize(900, 700);
        view = frame->GetTextView();
        ASSERT_NE(view, nullptr);
        edit = view->GetEditControl();
        ASSERT_NE(edit, nullptr);
        Activate(*edit);
        ProcessEvents();
        frame->notices.clear();
    }

    void Select(long start, long end) { edit->SetSel(start, end); }
    /// The characters of paragraph `index`, its break left out.
    [[nodiscard]] QTextBlock Paragraph(int index) const { return edit->document()->findBlockByNumber(index); }

    void Command(CommandId id)
    {
        // Fails if the view does not accept the command, so a test cannot pass on a command that
        // never ran.
        ASSERT_TRUE(view->SendCommand(id)) << id.Value();
        ProcessEvents();
    }
    [[nodiscard]] bool Enabled(CommandId id) { return view->QueryCommand(id).IsEnabled(); }
    [[nodiscard]] bool Checked(CommandId id) { return view->QueryCommand(id).IsChecked(); }

    CWinApp app;
    CMutantDocTemplate* viewer = nullptr;
    // These pointers turn null when the frame or document is destroyed, which the destructor's
    // check relies on.
    QPointer<CGroup3Doc> document;
    QPointer<NoticeFrame> frame;
    QPointer<COcrEditView> view;
    QPointer<CRtfEdit> edit;
};

} // namespace kvx::test
