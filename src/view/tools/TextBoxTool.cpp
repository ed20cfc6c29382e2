#include "view/tools/TextBoxTool.h"

#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "view/views/BaseView.h"

namespace kvx {

AnnotPtr CTextBoxTool::MakeObject() const
{
    return std::make_shared<CTextBox>();
}

void CTextBoxTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CPoint p;
    CBasePage* page = BeginPress(view, point, p);
    if (!page)
        return;
    const AnnotPtr object = MakeObject();
    PrepareBox(static_cast<CTextBox&>(*object), page->GetAnnotList());
    StartObject(view, *object, p);
}

void CTextBoxTool::OnLButtonUp(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    if (!view.HasCapture())
        return;
    if (point == g_DownPoint) {
        DropObject(view);
        ReleasePress(view, point);
        return;
    }
    CBasePage& page = *view.CurrentPage();
    CAnnotList& selection = page.GetSelectionList();
    selection.NormalizeChangedObjs();
    EndSelectDrag(view, point);
    if (auto* box = dynamic_cast<CTextBox*>(selection.GetHead()))
        box->BeginEditAt(view, point);
    EndSelectDrag(view, point);
}

AnnotPtr CFillBoxTool::MakeObject() const
{
    return std::make_shared<CFillBox>();
}

void CFillBoxTool::PrepareBox(CTextBox& box, CAnnotList& layer) const
{
    AssignFieldName(static_cast<CFillBox&>(box), layer);
}

void CFillBoxTool::AssignFieldName(CFillBox& box, const CAnnotList& layer)
{
    const auto taken = [&layer, &box](const QString& name) {
        for (int index = layer.GetCount() - 1; index >= 0; --index) {
            const auto* other = dynamic_cast<const CFillBox*>(&layer.GetAt(index));
            if (other && other != &box && other->GetFieldName().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    // Only the last letter varies; past Z it starts again at A with one more A before it.
    QString candidate = QStringLiteral("A");
    while (taken(candidate)) {
        if (candidate.back() == u'Z') {
            if (candidate.size() == MaxNameLength) {
                box.SetFieldName(QString::fromLatin1(NamesExhausted));
                return;
            }
            candidate.back() = u'A';
            candidate.append(u'A');
        } else {
            candidate.back() = QChar(candidate.back().unicode() + 1);
        }
    }
    box.SetFieldName(candidate);
}

} // namespace kvx
