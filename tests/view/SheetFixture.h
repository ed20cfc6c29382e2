#pragma once

#include "annot/AnnotDocument.h"
#include "annot/AnnotList.h"
#include "annot/AnnotView.h"
#include "annot/shapes/Box.h"
#include "view/sheets/ObjectPropertySheet.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace kvx::test {

/// A page of objects in a view that notes what it is told, for the property sheets to work on.
class SheetFixture : public ::testing::Test, public IAnnotDocument, public IAnnotView {
protected:
    template <class Kind = CBox>
    Kind& Add(const CRect& rect = {20, 20, 120, 90}, Shade shade = Shade::Transparent)
    {
        auto& object = layer.Emplace<Kind>(rect, this, LineCode::Single, Border::Square, shade);
        selection.AddTail(object);
        return object;
    }

    /// Answers the next sheet with `use`, which must close it, and runs the exchange.
    template <class Use>
    bool Exchange(Use use, int firstPage = 0)
    {
        ExpectSheet(std::move(use));
        return ExchangeObjectProperties(selection, *this, firstPage);
    }
    static void ExpectSheet(std::function<void(CObjPropSheet&)> use);

    template <class Page>
    static Page& PageOf(CObjPropSheet& sheet, PageKind kind)
    {
        auto* page = dynamic_cast<Page*>(sheet.GetPageOfKind(kind));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    /// The tab titles, in order.
    static QStringList Tabs(const CObjPropSheet& sheet);

    /// The layer as it draws on a white page.
    [[nodiscard]] QImage Drawn() const;
    /// The layer after its records have been written and read back.
    [[nodiscard]] CAnnotList Reloaded() const;

    // IAnnotDocument
    bool IsFaxDocument() const override { return true; }
    QString GetDocumentPath() const override { return {}; }
    void InvalidateObject(const CAnnot&) override {}
    void OnObjectModified(const CAnnot&) override { ++modifiedCount; }

    // IAnnotView
    QWidget* GetPageWindow() override { return &window; }
    void WithPageDC(const std::function<void(CDC&)>& use) override;
    void InvalObj(const CAnnot* object) override { invalidated.push_back(object); }
    void InvalOrigObj(const CAnnot*) override {}
    void PaintNow() override { ++paintCount; }
    void SnapPoint(CPoint&) const override {}
    bool ScrollIfOffScreen(CPoint) override { return false; }
    void ScrollPageBy(CSize) override {}
    CRect SetupEditExtents() const override { return {1, 1, 1, 1}; }
    void OnRtfChange() override {}
    bool OnFieldTab(bool) override { return false; }
    void OnTextDeselected() override {}
    void OnSelectionEmptied() override {}
    void ShowObjectProperties(int) override {}
    void ShowObjectMenu(const CAnnot&, const AllowFlags&, CPoint) override {}

    static constexpr CSize PageSize{200, 150};

    QWidget window;
    CAnnotList layer{this};
    CAnnotList selection{this};
    int modifiedCount = 0;
    int paintCount = 0;
    std::vector<const CAnnot*> invalidated;
};

} // namespace kvx::test
