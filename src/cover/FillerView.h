#pragma once

#include "view/views/BaseView.h"

namespace kvx {

class CFillBox;
class CFillerDoc;
class CFillerPage;
class CRtfCtl;

/// Where a field command goes, in the order of the fields in the layer.
enum class FieldStep { First, Last, Next, Previous };

/// Scrolls the view so that the box's top-left corner is in sight, with a little room around it, unless the whole
/// page is shown. At page width only the vertical position changes.
void ScrollBoxIntoView(CBaseView& view, const CAnnot& box);

/// The view of the cover page filler. It always shows the layer, and the user only types into the fields: the edit
/// commands act on the text control of the field being edited, and Tab goes from field to field.
class CFillerView : public CBaseView {
    Q_OBJECT

public:
    CFillerView();

    /// Makes `box` the page's current field, the only object selected, edits it and scrolls it into sight.
    void EditField(CFillBox& box);
    /// Goes from the field being edited, or else from the page's current field, to another.
    void GoToField(FieldStep step);

    bool OnFieldTab(bool backwards) override;

protected:
    void LoadViewIniSettings() override;

    /// Nothing is dropped on a cover that is being filled in.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    [[nodiscard]] CFillerPage* FillerPage() const;
    /// The text control of the field being edited, or null.
    [[nodiscard]] CRtfCtl* ActiveTextControl() const;
    void MapEditCommands();
    void MapFieldCommands();
};

} // namespace kvx
