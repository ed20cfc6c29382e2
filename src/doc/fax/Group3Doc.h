#pragma once

#include "doc/BaseDoc.h"
#include "doc/fax/ExportRequest.h"
#include "doc/fax/ItemConverter.h"
#include "doc/pages/Page.h"
#include "pagefile/image/BlockList.h"

#include <QPointer>

#include <functional>

namespace kvx {

class CTextPage;
class IMiniFrame;
class ITextPane;

/// Whether the path is longer than four characters and ends in "txt", in any case.
[[nodiscard]] bool IsTextFile(const QString& path);

/// The document of the viewer: the pages of one file, or of the files of a file-set list.
///
/// A page is read when it first becomes current, and is swapped out when it is left. Only the current page ever has
/// unsaved changes.
class CGroup3Doc : public CBaseDoc {
    Q_OBJECT

public:
    CGroup3Doc();
    ~CGroup3Doc() override;

    [[nodiscard]] bool IsFaxDocument() const override { return true; }
    /// The pool of band buffers for all pages.
    [[nodiscard]] CBlockList& GetBlockList() { return m_pool; }

    // Opening

    /// One blank page.
    [[nodiscard]] bool OnNewDocument() override;
    /// Shows the first page that can be read, and drops those before it. With none, the user has been told and the
    /// document is blank. Always succeeds.
    [[nodiscard]] bool OnOpenDocument(const PathOrList& source) override;
    /// For automation: opens without asking about changes, and keeps the document's path name.
    Q_INVOKABLE void StartDocument(const QString& path);
    /// What was opened last; empty while the document is blank.
    [[nodiscard]] const PathOrList& GetOpenedSource() const { return m_source; }

    // Pages

    [[nodiscard]] CPage* GetCurrentPage() const { return static_cast<CPage*>(CBaseDoc::GetCurrentPage()); }
    [[nodiscard]] CPage* GetPage(int index) const { return static_cast<CPage*>(CBaseDoc::GetPage(index)); }
    /// 0 by 0 without a page.
    [[nodiscard]] CSize GetCurrentPageSize() const;

    /// Goes to the page nearest to `index`, counted from 0, unless the user wants to stay with unsaved changes.
    void ChangeToPage(int index);
    /// Goes to a page, counted from 1, without asking: changes to the present one are lost.
    void SwitchToPage(int number);
    /// Has the current page's changes saved or dropped, as the user says. Returns whether it may be left.
    [[nodiscard]] bool UpdatePageBeforeChange();
    /// Reads the current page again, dropping its changes, and updates the views.
    void ReloadCurrentPage();

    /// Brings the page in, as a page change does, for `use`, and afterwards leaves it as it was: in memory, swapped
    /// out or not read, so that visiting every page of a long document holds no more of it in memory than before. A
    /// page that cannot be read has told the user so, and `use` finds it without an image; `complete` says whether
    /// image and layer were both read. The current page is used as it is, its unsaved changes included. Returns
    /// what `use` returns. User-interface thread only, since a failure is told in a message box.
    bool VisitPage(CPage& page, const std::function<bool(bool complete)>& use);

    void RotateCurrentPage(PageTurn::Angle angle);
    /// Turns and saves page after page without asking, up to the first that cannot be saved.
    void OnOptionsRotateAll(PageTurn::Angle angle);

    // Saving

    [[nodiscard]] bool PromptForPageChange(BoxAnswer& answer) override;
    /// A page without changes counts as saved.
    [[nodiscard]] bool SavePageToDisk() override;
    /// Writes the whole file of the current page to `path`, with that page as it is now.
    [[nodiscard]] bool OnSaveDocument(const QString& path) override;
    /// Copies the current page's file, as it is stored, to `path`, where its pages belong from then on.
    [[nodiscard]] bool CopyPageFileTo(const QString& path);
    /// Gives every page that file name.
    void ChangeAllFileNames(const QString& path);
    /// Burns the objects into the current page and saves it. A failure to write changes nothing and is the caller's to
    /// report; once written, the page is merged, and a failure to read it back has been told to the user.
    [[nodiscard]] bool MergeCurrentPage();

    /// File Export: has the page's changes saved or dropped as the user says, then asks what to export and does it.
    void OnFileExport();
    /// Asks before it overwrites a file, passes over a page that cannot be read, and stops at the first failure to
    /// write. Tells the user of each; true when every page of the range was written or kept by the user.
    bool Export(const ExportRequest& request);

    // Views

    /// The view that shows the page image, or null.
    [[nodiscard]] CView* GetBitView() const;
    /// The text pane while it is shown, else null.
    [[nodiscard]] ITextPane* GetTextView() const;
    void GoToBitView();
    void GoToTextView();
    /// Shows the pane that suits the current page, and enables editing if it has an image.
    void ShowCurrentPane();
    /// Shows "selected / total" in the frame's status bar.
    void ShowSelectionToStatBar(int total, int selected) const;

    // Miniature

    /// Opens the miniature at a position of the screen.
    void AddMiniView(int x, int y);
    /// Whether the miniature is open, even if hidden for the while.
    [[nodiscard]] bool MiniViewVisible() const { return Miniature() != nullptr; }
    // These four do nothing without a miniature.
    void MakeMiniatureVisible();
    void HideMiniature();
    /// Has it mark the part of the page that the view shows now.
    void UpdateMiniFrame();
    /// Has it draw the page again, as after an edit of the image.
    void RedrawMiniature();

private:
    void MapPageCommands();
    void MapRotateCommands();

    // Each of these appends pages that are not read yet.
    void NewPagesOfList(const FileSet& items);
    void NewConvertedPages(const QString& prefix, const FileSetItem& item);
    /// Gives the first page of the file, or null.
    CPage* NewPage(const QString& path);
    void NewTextPage(const QString& path, FileSetType type);

    [[nodiscard]] bool LoadFirstReadablePage();
    /// Reads the page, or swaps it in. Returns whether both image and layer are there.
    bool BringIn(CPage& page);
    void EnterPage(int index);
    /// Before a text page takes the frame, the frame leaves recognised text or regions; false when the user stays.
    [[nodiscard]] bool FrameLetsTextPageIn(int index) const;
    void ShowPageCount(int count);
    void ShowPageFromTop();
    void ShowPageTab();
    void ShowNewPageSize();

    /// Tells the user if `path` holds pages of the document other than those of `exceptFile`.
    [[nodiscard]] bool CheckNotInUse(const QString& path, const QString& exceptFile = {}) const;
    void RepointPages(const QString& oldPath, const QString& newPath);

    enum class PageExport { Written, Unreadable, Failed };
    [[nodiscard]] PageExport ExportPage(CPage& page, const ExportRequest& request, const QString& path);
    [[nodiscard]] bool CheckExported(PageResult result, const QString& path) const;

    void OnFileRevert();
    void OnPageGotopage();
    [[nodiscard]] IMiniFrame* Miniature() const;
    void CloseMiniature();

    CBlockList m_pool;
    std::unique_ptr<IItemConverter> m_converter = MakeFaxItemConverter();
    PathOrList m_source;
    bool m_textPaneShown = false;
    QPointer<CFrameWnd> m_miniFrame;
};

} // namespace kvx
