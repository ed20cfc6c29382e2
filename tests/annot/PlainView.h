/*
 * Provides a document and a view for tests, with public fields in place of real state. The
 * document owns the two lists, and the view paints them and refers to the document, which has to
 * outlive it. Calls from the objects leave their mark in flags, pointers and event strings, which
 * a test reads and may reset.
 */
#pragma once

#include "annot/AnnotDocument.h"
#include "annot/AnnotList.h"
#include "annot/AnnotView.h"
#include "platform/gdi/DC.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace kvx::test {

/// A document of one page, which notes what its objects tell it.
class PlainDocument : public IAnnotDocument {
public:
    PlainDocument() = default;
    // Both lists are given this document's address, so it must stay where it is. Declaring the
    // move also rules out copying.
    PlainDocument(PlainDocument&&) = delete;
    virtual ~PlainDocument() = default;

    bool IsFaxDocument() const override { return isFax; }
    QString GetDocumentPath() const override { return path; }
    void InvalidateObject(const CAnnot& object) override { invalidated.push_back(&object); }
    void OnObjectModified(const CAnnot&) override { modified = true; }

    bool isFax = true;
    QString path;
    bool modified = false;
    // Bare pointers in the order of the calls, duplicates included. They may outlast their
    // objects, so they are fit for comparing only.
    std::vector<const CAnnot*> invalidated;
    // The lists come last, so the fields above exist before them and are destroyed after them.
    CAnnotList layer{this};
    CAnnotList selection{this};
};

/// Shows a PlainDocument in an image, repainting only what has been invalidated, and notes what it is told.
class PlainView : public IAnnotView {
public:
    static constexpr CSize Size{400, 300};

    explicit PlainView(PlainDocument& document);
    virtual ~PlainView() = default;

    /// What a full repaint would show.
    [[nodiscard]] QImage FreshPicture();
    void Repaint();

    QWidget* GetPageWindow() override { return &window; }
    void WithPageDC(const std::function<void(CDC&)>& use) override;
    void InvalObj(const CAnnot* object) override;
    void InvalOrigObj(const CAnnot* object) override;
    void PaintNow() override;
    void SnapPoint(CPoint& point) const override;
    bool ScrollIfOffScreen(CPoint clientPoint) override;
    void ScrollPageBy(CSize pixels) override;
    // Not a real rectangle: the first pair is the size in page units, the second in pixels. A
    // reduction of 2 gives 800, 600, 400, 300.
    CRect SetupEditExtents() const override { return {Size.cx * reduction, Size.cy * reduction, Size.cx, Size.cy}; }
    void OnRtfChange() override { events.emplace_back("text changed"); }
    bool OnFieldTab(bool backwards) override;
    void OnTextDeselected() override { events.emplace_back("text deselected"); }
    void OnSelectionEmptied() override { events.emplace_back("selection emptied"); }
    void ShowObjectProperties(int startPage) override { events.push_back("properties " + std::to_string(startPage)); }
    void ShowObjectMenu(const CAnnot&, const AllowFlags& allowed, CPoint) override { menu = allowed; }

    int reduction = 1; ///< Page units to a pixel.
    CSize scroll;      ///< In pixels.
    // Must be at least 1, since SnapPoint divides by it.
    int grid = 1;
    // The answer OnFieldTab gives; while it is false, no event is noted either.
    bool takesTab = false;

    QWidget window;
    QImage picture{Size.cx, Size.cy, QImage::Format_RGB32};
    std::vector<std::string> events;
    // Empty until a menu is asked for, then the flags of the latest request.
    std::optional<AllowFlags> menu;

private:
    void Prepare(CDC& dc) const;
    void Paint(QImage& image, const QRegion& area);
    void Invalidate(const CRect& pageRect);

    PlainDocument& m_document;
    // In pixels of the picture, with the current scroll and reduction already applied, so it has
    // to be painted before either changes.
    QRegion m_invalid;
};

} // namespace kvx::test
