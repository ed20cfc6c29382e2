#pragma once

#include "platform/Geometry.h"
#include "platform/window/Command.h"
#include "platform/window/Wnd.h"
#include "view/embed/ChildFrameWnd.h"

#include <kvxview/EmbeddedViewer.h>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kvx {

class CBaseDoc;
class CBaseView;
class CDocTemplate;
class CGroup3View;

/// What a viewer in cover mode shows its covers with: a document and a view of the editors, which only the module
/// can name.
struct EmbeddedCoverClasses {
    std::function<std::unique_ptr<CBaseDoc>()> makeDocument;
    std::function<std::unique_ptr<CBaseView>()> makeView;
};

/// A viewer that a host puts inside a widget of its own: one file of a list at a time. Of faxes, with the page view's
/// zoom, invert, enhance and annotation switches; in cover mode, of cover pages, with the zoom alone. It has its own
/// template, document and frame, apart from the module's. Double clicks and right-button presses go to the host
/// widget as messages (<kvxview/HostMessages.h>).
class CViewFxs : public QWidget {
    Q_OBJECT

public:
    /// A fax viewer. `doubleClickId` is the command that a double click reports to the host. No window is made yet.
    CViewFxs(std::uint32_t doubleClickId, std::uint32_t secondValue);
    /// A viewer of cover pages, shown with `cover`'s classes.
    CViewFxs(std::uint32_t doubleClickId, std::uint32_t secondValue, EmbeddedCoverClasses cover);
    ~CViewFxs() override;

    /// Becomes a child of `parent` at `rect`, in its client pixels, with an empty document. Does nothing a second time.
    void ShowFile(QWidget* parent, const CRect& rect);
    [[nodiscard]] bool IsShown() const { return m_frame != nullptr; }

    /// A copy of the host's names. Until there is one the view commands do nothing.
    void SetFilenames(const QStringList& names);
    void ClearFilenames();

    /// Opens the file of that index in the list, at the embedded zoom code. Without a list the document is emptied;
    /// an index outside the list changes nothing.
    void ChangeFile(int index, int zoomCode, int unused);
    void NextFile();
    void PrevFile();
    /// The index in the file list, not a page number.
    [[nodiscard]] int GetCurrentPage() const { return m_index; }

    /// Stores and applies the code: 1 50%, 2 25%, 3 the whole page, 4 the page width, any other 100%.
    void SetCurrentDisplayResolution(int code);
    /// Only stores it, for the next file.
    void StoreDisplayResolution(int code) { m_zoomCode = code; }
    [[nodiscard]] int GetCurrentDisplayResolution() const { return m_zoomCode; }

    [[nodiscard]] bool IsCoverMode() const { return m_cover.has_value(); }

    // The fax page view's switches. A cover view has none of them: in cover mode they do nothing, and the status is
    // false.
    void InvertDisplay();
    [[nodiscard]] bool GetInvertedStatus() const;
    void EnhanceDisplay();
    [[nodiscard]] bool GetEnhancedStatus() const;
    void FlipAnnotationVisibility();
    [[nodiscard]] bool IsAnnotationVisible() const;

    /// Kept for the host; the viewer does not use it.
    void SetHostChild(QWidget* child) { m_hostChild = child; }
    /// The page or cover view, or null before ShowFile.
    [[nodiscard]] CBaseView* GetView() const;

    /// Tell the host.
    void OnLButtonDblClk();
    void OnRButtonDown(MouseKeys keys, CPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// The page view's zoom command for an embedded zoom code.
    [[nodiscard]] static CommandId TranslateResolution(int code);
    [[nodiscard]] bool HasList() const { return m_files.has_value(); }
    /// The view when it is the fax page view, which has the switches.
    [[nodiscard]] CGroup3View* GetPageView() const;

    std::uint32_t m_doubleClickId;
    std::uint32_t m_secondValue;
    std::optional<EmbeddedCoverClasses> m_cover;
    QPointer<QWidget> m_hostChild;
    QString m_fileName;
    int m_zoomCode = KVX_ZOOM_PAGE_WIDTH;
    std::optional<QStringList> m_files;
    int m_index = -1;
    std::unique_ptr<CDocTemplate> m_template;
    QPointer<CBaseDoc> m_document;
    QPointer<CChildFrameWnd> m_frame;
};

} // namespace kvx
