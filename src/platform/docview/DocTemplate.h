#pragma once

#include "platform/docview/Document.h"
#include "platform/docview/FrameWnd.h"
#include "platform/docview/View.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace kvx {

/// Makers of the three objects that a template ties together.
struct DocClasses {
    std::function<std::unique_ptr<CDocument>()> makeDocument;
    std::function<std::unique_ptr<CFrameWnd>()> makeFrame;
    std::function<std::unique_ptr<CView>()> makeView;

    template <class Document, class Frame, class View>
    [[nodiscard]] static DocClasses Of()
    {
        return {[] { return std::make_unique<Document>(); }, [] { return std::make_unique<Frame>(); },
                [] { return std::make_unique<View>(); }};
    }
};

/// The lines of a template's document string, in order.
enum class DocString { WindowTitle, DocName, FileNewName, FilterName, FilterExt };

/// Makes the documents of one kind with their frames and views, and owns the documents.
class CDocTemplate {
public:
    CDocTemplate(const QString& docString, DocClasses classes);
    /// Closes the documents that are left, without asking.
    virtual ~CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    /// Empty when the document string has no such line.
    [[nodiscard]] QString GetDocString(DocString field) const;

    /// The oldest document; null when there is none.
    [[nodiscard]] CDocument* GetFirstDocument() const;

    [[nodiscard]] CDocument* CreateNewDocument();
    /// Destroys the document's frames without asking and deletes it, whether or not it is set to auto-delete.
    void DeleteDocument(CDocument& document);
    /// Does that to every document.
    void CloseAllDocuments();

    /// A hidden frame with one view of `document`; see CFrameWnd::LoadFrame. Null when it cannot be made.
    [[nodiscard]] CFrameWnd* CreateNewFrame(CDocument& document, QWidget* parent = nullptr) const;

private:
    friend class CDocument;

    void Release(CDocument& document);

    QStringList m_docStrings;
    DocClasses m_classes;
    std::vector<std::unique_ptr<CDocument>> m_documents;
};

} // namespace kvx
