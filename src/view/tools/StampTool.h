#pragma once

#include "pagefile/graphic/GrphImage.h"
#include "view/tools/BoxTool.h"

#include <QPointer>

#include <memory>

namespace kvx {

/// Places a stamp, a picture at its own size, with its top left corner where the page is clicked. Until then the
/// outline of the picture follows the pointer.
class CStampTool : public CBoxTool {
public:
    /// Stands for the last position of the pointer in TrackOutline.
    static constexpr CPoint LastPosition{-2, -2};

    CStampTool() : CBoxTool(DrawShape::Stamp) {}

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint /*point*/) override {}
    void OnLButtonUp(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint /*point*/) override {}
    void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point) override;

    void SetStampFile(const QString& path) { m_strStampFile = path; }
    /// Opens the stamp file's picture; tells the user, over `owner`, when it cannot be read.
    bool LoadStampImage(QWidget* owner);
    /// In page units: a pixel of the picture is one of the page.
    [[nodiscard]] CSize GetImageSize() const;
    /// Moves the outline to a client point.
    void TrackOutline(CBaseView& view, MouseKeys keys, CPoint point);
    /// Takes the outline away, as while the view has no focus.
    void HideOutline(CBaseView& view);

private:
    QString m_strStampFile;
    std::unique_ptr<CGrphImage> m_pImage;
    QPointer<QWidget> m_owner;
    /// In client pixels; empty while none is shown.
    CRect m_rectOutline;
    CPoint m_lastPoint{-1, -1};
};

} // namespace kvx
