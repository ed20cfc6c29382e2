#include <algorithm>

#include "view/tools/AreaTool.h"
#include "view/tools/EllipseTool.h"
#include "view/tools/EraserTool.h"
#include "view/tools/FlexiTextTool.h"
#include "view/tools/FreeHandTool.h"
#include "view/tools/GraphicTool.h"
#include "view/tools/LineTool.h"
#include "view/tools/PencilTool.h"
#include "view/tools/PolygonTool.h"
#include "view/tools/StampTool.h"
#include "view/tools/TextBoxTool.h"
#include "view/tools/ZoomTool.h"

namespace kvx {

namespace {

/// The tools of the annotation editor, one for each shape that has one. They live as long as the module.
struct Tools {
    CSelectTool select;
    CLineTool line;
    CBoxTool box;
    CEllipseTool ellipse;
    CFreeHandTool freeHand;
    CPolygonTool polygon;
    CGraphicTool graphic;
    CTextBoxTool textBox;
    CFillBoxTool fillBox;
    CStampTool stamp;
    CZoomTool zoom;
    CFlexiTextTool flexiText;
    CBitBoxTool bitBox;
    CPencilTool pencil;
    CEraserTool eraser;
};

} // namespace

CAnnotTool* CAnnotTool::FromId(DrawShape id)
{
    static Tools tools;
    const auto& list = ToolList();
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const CAnnotTool* tool) { return tool->GetId() == id; });
    return found == list.end() ? nullptr : *found;
}

} // namespace kvx
