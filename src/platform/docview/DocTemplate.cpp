/*
 * Keeps the documents of one kind in the order they were made and builds a hidden frame with a
 * view around one on request. Deletion first lets the document take down its own frames, then
 * drops it from the list, which destroys it.
 */
#include "platform/docview/DocTemplate.h"

#include <algorithm>
#include <utility>

namespace kvx {

CDocTemplate::CDocTemplate(const QString& docString, DocClasses classes)
    : m_docStrings(docString.split(u'\n')), m_classes(std::move(classes))
{
}

CDocTemplate::~CDocTemplate()
{
    CloseAllDocuments();
}

QString CDocTemplate::GetDocString(DocString field) const
{
    return m_docStrings.value(static_cast<int>(field));
}

CDocument* CDocTemplate::GetFirstDocument() const
{
    return m_documents.empty() ? nullptr : m_documents.front().get();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CDocument* document = m_documents.emplace_back(m_classes.makeDocument()).get();
    document->m_template = this;
    return document;
}

void CDocTemplate::DeleteDocument(CDocument& document)
{
    // With auto-delete left on, OnCloseDocument would release the document itself, and the Release
    // below would get a dangling reference.
    document.SetAutoDelete(false);
    document.OnCloseDocument();
    Release(document);
}

void CDocTemplate::CloseAllDocuments()
{
    while (!m_documents.empty())
        DeleteDocument(*m_documents.back());
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument& document, QWidget* parent) const
{
    // No smart pointer holds the frame, since it deletes itself after DestroyWindow; LoadFrame has
    // already called that when it returns false.
    CFrameWnd* frame = m_classes.makeFrame().release();
    const bool loaded = frame->LoadFrame(GetDocString(DocString::WindowTitle), m_classes.makeView(), document, parent);
    return loaded ? frame : nullptr;
}

void CDocTemplate::Release(CDocument& document)
{
    const auto found = std::ranges::find(m_documents, &document, &std::unique_ptr<CDocument>::get);
    if (found == m_documents.end())
        return;
    // The list is in order again before the document's destructor can look at it.
    const std::unique_ptr<CDocument> released = std::move(*found);
    m_documents.erase(found);
}

} // namespace kvx
