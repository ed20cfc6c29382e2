#pragma once

#include "platform/docview/ScrollView.h"
#include "platform/gdi/Bitmap.h"

#include <QPointer>

#include <vector>

class QToolBar;

namespace kvx {

class CGroup3Doc;
class CGroup3View;

/// One page's thumbnail in the all-pages view. Its slot is sized from the page's header; the picture is read, or
/// made, the first time that the slot is drawn.
struct CFileIcon {
    QString path;
    int fileIndex = 0;
    /// The size of the picture, as the header promises it.
    CSize size;
    /// Where it lies, in view pixels.
    CRect position;
    CBitmap bitmap;
    bool loaded = false;
};

/// Every page of a fax document as a thumbnail, in the place of the page view. The user picks one with the mouse or
/// Tab; Enter, a double click or the Return button goes back to the page view on that page. It never writes a file.
class CMultiView : public CScrollView {
    Q_OBJECT

public:
    static constexpr int Margin = 10;
    static constexpr int ScrollMargin = 20;
    /// The red frame lies this far outside the selected thumbnail.
    static constexpr int HighlightGap = 5;

    explicit CMultiView(CGroup3View& pageView);

    /// Shows the thumbnails of the page view's document in its frame. False when that cannot be done; the page view
    /// then stays.
    static bool EnterMultiView(CGroup3View& pageView);
    /// Back to the page view, on the selected page.
    void OnMultiviewClose();

    [[nodiscard]] int GetSelectedIndex() const { return m_selected; }
    [[nodiscard]] const std::vector<CFileIcon>& GetIcons() const { return m_icons; }
    /// How many thumbnails have been read or made so far.
    [[nodiscard]] int LoadedCount() const;

    /// Lays the slots out in rows across the client area.
    void PositionIcons();
    /// Selects the thumbnail under the point of the client area. False, with nothing changed, between thumbnails.
    bool SelectPageFromMousePoint(CPoint point);

protected:
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, const std::any& hint) override;
    void OnDraw(CDC& dc) override;
    void OnSize(CSize size) override;
    bool OnKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) override;
    void OnLButtonDown(MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(MouseKeys keys, CPoint point) override;
    void OnRButtonDown(MouseKeys, CPoint) override {}
    void OnLButtonUp(MouseKeys, CPoint) override {}

private:
    [[nodiscard]] CGroup3Doc* Document() const;
    /// Reads the slots' sizes from the headers, one pass over each file.
    void LoadIcons();
    void LoadBitmap(CFileIcon& icon) const;
    void DrawIcon(CDC& dc, CFileIcon& icon) const;
    void Select(int index);
    /// Scrolls just enough to show the thumbnail with its margin.
    void ScrollIntoView(int index);
    void InvalidateIcon(int index);
    void ShowSelection() const;

    std::vector<CFileIcon> m_icons;
    int m_selected = -1;
    QPointer<CGroup3View> m_pageView;
    QPointer<QToolBar> m_bar;
};

/// Has the page view's View / All Pages command open the thumbnails.
void MapAllPagesCommand(CGroup3View& pageView);

} // namespace kvx
