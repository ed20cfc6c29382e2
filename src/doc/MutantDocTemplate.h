#pragma once

#include "platform/docview/DocTemplate.h"
#include "platform/window/Accelerators.h"
#include "res/StringId.h"
#include "support/PathOrList.h"

#include <kvxview/Templates.h>

#include <QPointer>

#include <memory>

namespace kvx {

class CBaseDoc;
class IOcrJob;

/// The keys of the frames of the template of `resource` (Str::ViewerTemplate and its siblings); none for the
/// miniature's.
[[nodiscard]] std::vector<Accelerator> TemplateAccelerators(StringId resource);

/// How well a file suits a template.
enum class DocMatch { AttemptForeign = 3, AttemptNative = 4, AlreadyOpen = 5 };

/// The template of each of the module's editors. It has one document in one frame, and reuses both for whatever it
/// opens next. <kvxview/Templates.h> finds the five.
class CMutantDocTemplate : public CDocTemplate {
public:
    /// `resource` is one of Str::ViewerTemplate and its four siblings. It decides on the accelerators, on whether
    /// the frame takes dropped files, and on the extensions.
    CMutantDocTemplate(StringId resource, DocClasses classes);

    /// Opens `source`, or without one makes a new document, after asking about unsaved changes.
    /// Null when the user cancels or it fails.
    CBaseDoc* OpenDocumentFile(const std::optional<PathOrList>& source, bool makeVisible = true);

    /// `document` is set to the one that has the file open, else to null.
    [[nodiscard]] DocMatch MatchDocType(const QString& path, CDocument*& document) const;

    /// The kept frame; null before the first open and from the moment that it closes.
    [[nodiscard]] CFrameWnd* GetFrameWnd() const;
    /// Makes a hidden frame for a document of this template, with its accelerators, and keeps it.
    /// When that fails the user is told and the document deleted.
    [[nodiscard]] CFrameWnd* CreateKeptFrame(CDocument& document);
    /// A hidden frame that floats above `parent`, and is not kept.
    [[nodiscard]] CFrameWnd* CreateNewChildFrame(CDocument& document, QWidget* parent) const
    {
        return CreateNewFrame(document, parent);
    }
    /// Gives the kept frame the focus.
    void FocusMe() const;

    /// These two give the command to the kept frame of a fax document, which runs it before they return. Print returns
    /// whether there was such a frame to give it to; OCR whether the frame took it, which it refuses while it is
    /// recognising.
    bool PrintDocumentFile() const;
    bool OcrDocumentFile() const;
    /// Gives `id` to the kept frame when it is a viewer's. Returns whether it ran.
    bool SendToFaxFrame(CommandId id) const;

    /// These three hand a stored result, or a finished run, to the kept frame when it is an IOcrFrame, and return its
    /// answer; 0 without such a frame. LoadOcrView leaves `job` with the caller unless the answer is 1.
    [[nodiscard]] int LoadOcredFile(const QString& path, bool parse) const;
    [[nodiscard]] int LoadOcredFile(const QString& textFile, const QString& resultFile, bool richTextTest,
                                    bool parse) const;
    [[nodiscard]] int LoadOcrView(std::unique_ptr<IOcrJob>& job) const;

private:
    [[nodiscard]] bool LoadContents(CBaseDoc& document, const std::optional<PathOrList>& source, bool isNew) const;
    [[nodiscard]] bool MakeUntitled(CBaseDoc& document) const;

    StringId m_resource;
    QPointer<CFrameWnd> m_pFrameWnd;
};

} // namespace kvx
