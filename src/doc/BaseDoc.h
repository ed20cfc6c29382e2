#pragma once

#include "annot/AnnotDocument.h"
#include "doc/DocAttributes.h"
#include "doc/DrawShape.h"
#include "doc/SpellerContext.h"
#include "doc/UpdateHint.h"
#include "doc/pages/BasePage.h"
#include "platform/docview/Document.h"
#include "platform/docview/FrameWnd.h"
#include "platform/window/MessageBox.h"
#include "res/StringId.h"
#include "support/PathOrList.h"

#include <memory>
#include <vector>

namespace kvx {

class CDrawItem;

/// The document of every editor: pages, of which one is current, and the commands that format their objects.
/// This class itself is the document of the cover page designer.
class CBaseDoc : public CDocument, public CDocAttributes, public IAnnotDocument {
    Q_OBJECT

public:
    using PageList = std::vector<std::unique_ptr<CBasePage>>;

    CBaseDoc() : CBaseDoc(IniSection::CoverPageDesigner, IniSection::DefaultCover) {}
    CBaseDoc(IniSection ownSection, IniSection defaultsSection);
    ~CBaseDoc() override;

    [[nodiscard]] IniSection GetIniSection() const { return m_ownSection; }
    [[nodiscard]] IniSection GetDefaultIniSection() const { return m_defaultsSection; }

    // Pages, counted from 0

    /// Null while there is none, as before the first open and while the pages are being replaced.
    [[nodiscard]] CBasePage* GetCurrentPage() const { return m_currentPage; }
    [[nodiscard]] int GetCurrentPageNumber() const { return m_currentIndex; }
    [[nodiscard]] int GetTotalPages() const { return static_cast<int>(m_pages.size()); }
    [[nodiscard]] const PageList& GetPageList() const { return m_pages; }
    /// Null for an index out of range.
    [[nodiscard]] CBasePage* GetPage(int index) const;
    /// The current page's size, or DefaultPageSize without one.
    [[nodiscard]] CSize GetDocSize() const;
    /// Whether no page is shown that could be edited. Most commands are disabled then.
    [[nodiscard]] bool IsEmpty() const { return m_empty; }

    // Spelling

    /// The speller context made for this document, or null before the first check. The document deletes it when
    /// it goes, which saves the speller's settings.
    [[nodiscard]] ISpellerContext* GetSpellerContext() const { return m_spellerContext.get(); }
    void SetSpellerContext(std::unique_ptr<ISpellerContext> context) { m_spellerContext = std::move(context); }

    // Windows

    /// The frame that shows the document, or null.
    [[nodiscard]] CFrameWnd* GetMyDangFrame() const;
    /// That frame as one of the interfaces of PageFrame.h, or null.
    template <class Interface>
    [[nodiscard]] Interface* FindFrame() const
    {
        return dynamic_cast<Interface*>(GetMyDangFrame());
    }

    // The current page's selection. All of these bear a document without a page.

    [[nodiscard]] bool HasSingleSelected() const { return Selection().GetCount() == 1; }
    [[nodiscard]] bool HasMultipleSelected() const { return Selection().GetCount() > 1; }
    [[nodiscard]] AnnotType GetSelectedObjectType() const { return Selection().GetObjectType(); }
    /// The item of an embedded or linked picture that is selected alone, or null.
    [[nodiscard]] CDrawItem* GetPrimarySelectedItem() const;
    /// Whether a selected text box is being edited in place.
    [[nodiscard]] bool IsTextWindowActive() const { return Selection().GetActiveTextBox() != nullptr; }
    [[nodiscard]] static ToolType GetCurrentToolType();

    // Changing the current page's objects. Every change ends in OnObjectModified(), which alone marks the page. The
    // editing operations of CAnnotList and the text controls call it by themselves; for all else there are these.

    /// Puts an object on top of the layer, as one of this document's, and has it painted.
    void AddObject(const AnnotPtr& object);
    /// To be called after objects have been changed through their own setters. Has them painted.
    void OnObjectsChanged(const CAnnotList& objects);

    void OnObjectModified(const CAnnot& object) override;
    void InvalidateObject(const CAnnot& object) override;
    [[nodiscard]] bool IsFaxDocument() const override { return false; }
    [[nodiscard]] QString GetDocumentPath() const override { return GetPathName(); }

    // Formatting: of the selection or, without one, of the objects to come

    [[nodiscard]] bool AllowFontChanges() const { return m_allowFontChanges; }
    void SetAllowFontChanges(bool allow) { m_allowFontChanges = allow; }
    /// Reads the default text attributes from the settings again.
    void SetGlobalDefaults() { ReadGlobalDefaults(m_defaultsSection); }
    void ChangePtSize(std::uint16_t pointSize);
    void ChangeFaceName(const QString& faceName);
    void MoveToFrontOrBack(bool front);
    void OnSelectAll();
    /// Opens the property sheet of the selection on its graphic page.
    void OnGraphicAttribute();
    /// Inserts the field of that id (see LookupFieldToken) at the caret, or else as a new text box.
    void OnTokenInsert(int fieldId);

    // Contents. None of these asks about unsaved changes.

    [[nodiscard]] bool OnNewDocument() override;
    /// A new cover page of that size.
    [[nodiscard]] bool OnCustomDocument(int width, int height);
    /// Tells the user of a file that cannot be read, and succeeds all the same.
    [[nodiscard]] virtual bool OnOpenDocument(const PathOrList& source);

    // Saving. False means that the user has cancelled or has been told of a failure; the changes are then still there.

    /// Writes the current page to its file, asking for a name if it has none.
    [[nodiscard]] virtual bool SavePageToDisk();
    /// Writes the current page to `path`, which is its file from then on.
    [[nodiscard]] virtual bool OnSaveDocument(const QString& path);
    /// Save As: asks for a name if `path` is empty and, with `replace`, makes it the document's.
    [[nodiscard]] bool DoSave(const QString& path, bool replace = true);
    /// Asks whether to save the current page if it is modified, and does so. Returns whether the page may be left.
    /// `answer` is written only if the user was asked. Call FinishEdits() first.
    [[nodiscard]] virtual bool PromptForPageChange(BoxAnswer& answer);
    [[nodiscard]] bool SaveModified() override;

    /// Has the views do IPageView::FinishEdits.
    void FinishEdits();

    // Messages over the document's frame. The caption is the product's name unless the style has one.

    static inline const BoxStyle ErrorStyle{.icon = BoxIcon::Error};

    BoxAnswer DocMessageBox(const QString& text, BoxStyle style = ErrorStyle) const;
    /// What the result means, and below that the path, if one is given.
    BoxAnswer VERRErrorMessage(PageResult result, const QString& path = {}, const BoxStyle& style = ErrorStyle) const;
    /// The message, and below that the cause.
    BoxAnswer FileErrorMessage(FileError cause, StringId message, const BoxStyle& style = ErrorStyle) const;

    /// A text page is being loaded, but the frame has no text pane. Returns whether to count it as loaded, and blank.
    /// By default the user is told that it cannot be read.
    [[nodiscard]] virtual bool OnMissingTextPane();

protected:
    /// Leaves no current page. Temporary files go with their pages.
    void DeleteAllPages();
    void DeletePage(int index);
    template <class Page>
    Page& AppendPage(std::unique_ptr<Page> page)
    {
        return static_cast<Page&>(*m_pages.emplace_back(std::move(page)));
    }
    void SetCurrentPage(int index);
    /// Makes one cover page, not yet read, all that the document holds.
    CBasePage& SetupPage(const QString& path = {});
    void SetEmpty(bool empty) { m_empty = empty; }

    /// Has the views do IPageView::DropEdits, and ends the editing of text.
    void DropEdits();
    /// Asks a question of Yes, No and Cancel, and saves on Yes. Returns whether the page may be left.
    [[nodiscard]] bool AskToSave(StringId question, BoxAnswer& answer);

private:
    [[nodiscard]] const CAnnotList& Selection() const;
    /// Null when it is empty.
    [[nodiscard]] CAnnotList* SelectionToEdit() const;

    void MapFileCommands();
    void MapShapeCommands();
    void MapTextCommands();
    void MapObjectCommands();
    void MapTokenCommands();
    template <class Code>
    struct ShapeAttribute;
    template <class Code>
    void MapShapeCommands(const ShapeAttribute<Code>& attribute,
                          std::initializer_list<std::pair<CommandId, Code>> commands);
    template <class Change, class Apply>
    void FormatText(Change changeDefault, Apply applyToSelection);
    template <class Value>
    void ChangeFont(Value TextFormat::*attribute, const Value& value);

    void OnFileNew();
    void OnSetupPreferences();
    [[nodiscard]] QString ProposeFileName(bool replace) const;

    PageList m_pages;
    CBasePage* m_currentPage = nullptr;
    int m_currentIndex = 0;
    IniSection m_ownSection;
    IniSection m_defaultsSection;
    bool m_empty = false;
    bool m_allowFontChanges = true;
    std::unique_ptr<ISpellerContext> m_spellerContext;
};

} // namespace kvx
