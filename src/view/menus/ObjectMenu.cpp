/*
 * Builds the context menu of an annotation object from flags that say which attributes it offers,
 * and shows it. BuildObjectMenu appends the sections in display order, leaving out those the flags
 * do not allow, so the sequence of its statements is the sequence on screen. TrackObjectMenu
 * builds a menu for a single showing and destroys it afterwards.
 */
#include "view/menus/ObjectMenu.h"

#include "annot/Annot.h"
#include "platform/window/Menu.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/frames/PickerMenu.h"

namespace kvx {

std::unique_ptr<CMenu> BuildObjectMenu(QWidget* owner, const CAnnot& object, const AllowFlags& allowed)
{
    auto menu = std::make_unique<CMenu>(owner);
    menu->AppendCommand(Cmd::FormatProperties, Str::MenuProperties);
    menu->addSeparator();
    // The items take their check marks from the document, which reads them from the selection.
    if (allowed.shade) {
        // A description with a text and items but no command of its own makes a submenu; the
        // border, scaling and font sections follow the same pattern.
        menu->AppendItems(std::vector<MenuItem>{{.text = Str::MenuShade,
                                                 .items = {{Cmd::ShadeWhiteTransparent, Str::MenuShadeWhiteTransparent},
                                                           {Cmd::ShadeWhiteOpaque, Str::MenuShadeWhiteOpaque},
                                                           {Cmd::ShadeBlack, Str::MenuShadeBlack},
                                                           {Cmd::ShadeGray, Str::MenuShadeGray}}}});
    }
    if (allowed.border) {
        menu->AppendItems(std::vector<MenuItem>{{.text = Str::MenuBorder,
                                                 .items = {{Cmd::BorderNone, Str::MenuBorderNone},
                                                           {Cmd::BorderSquare, Str::MenuBorderSquare},
                                                           {Cmd::BorderRound, Str::MenuBorderRound}}}});
    }
    if (allowed.line) {
        // The picker starts out with this menu as its owner. The plain Line item has to be
        // appended before AttachAsPopup, which finds it by its command and puts the picker in its
        // place.
        auto* picker = new CPickerMenu(menu.get());
        picker->BuildLineStyleMenu(allowed.arrows);
        menu->AppendCommand(Cmd::FormatLine, Str::MenuLine);
        picker->AttachAsPopup(*menu, Cmd::FormatLine);
    }
    if (allowed.scaling) {
        menu->AppendItems(std::vector<MenuItem>{{.text = Str::MenuScaling,
                                                 .items = {{Cmd::ScalingNone, Str::MenuScalingNone},
                                                           {Cmd::ScalingFit, Str::MenuScalingFit},
                                                           {Cmd::ScalingAspect, Str::MenuScalingAspect}}}});
    }
    // Text brings a font submenu, in which empty entries part colours, justification and style,
    // and also the effects and spelling items.
    if (allowed.text) {
        menu->addSeparator();
        menu->AppendItems(std::vector<MenuItem>{{.text = Str::MenuFont,
                                                 .items = {{Cmd::TextWhite, Str::MenuWhiteText},
                                                           {Cmd::TextBlack, Str::MenuBlackText},
                                                           {},
                                                           {Cmd::TextLeft, Str::MenuLeftJustify},
                                                           {Cmd::TextCenter, Str::MenuCenterJustify},
                                                           {Cmd::TextRight, Str::MenuRightJustify},
                                                           {},
                                                           {Cmd::TextBold, Str::MenuBold},
                                                           {Cmd::TextItalic, Str::MenuItalic},
                                                           {Cmd::TextUnderline, Str::MenuUnderline},
                                                           {Cmd::TextNormal, Str::MenuNormal}}}});
        menu->AppendCommand(Cmd::FormatEffects, Str::MenuEffects);
        menu->AppendCommand(Cmd::Spelling, Str::MenuSpelling);
    } else if (allowed.shade && object.GetType() != AnnotType::Polygon) {
        // Objects without text still get the effects item if they can be shaded, except polygons.
        // The else keeps the item from appearing twice for an object that allows both text and
        // shade.
        menu->AppendCommand(Cmd::FormatEffects, Str::MenuEffects);
    }
    // Both send the same command; the view groups or ungroups by what is selected.
    if (object.IsOneOfSeveral())
        menu->AppendCommand(Cmd::MakeGroup, Str::MenuMakeGroup);
    else if (object.GetType() == AnnotType::Group)
        menu->AppendCommand(Cmd::MakeGroup, Str::MenuUngroup);
    // Cut, copy and delete do not depend on the flags, so they are offered for every object. The
    // separator also closes the grouping section, where being one of several selected objects is
    // tested first: a group selected along with others is offered grouping, and a group on its own
    // ungrouping.
    menu->addSeparator();
    menu->AppendCommand(Cmd::EditCut, Str::MenuCut);
    menu->AppendCommand(Cmd::EditCopy, Str::MenuCopy);
    menu->AppendCommand(Cmd::EditClear, Str::MenuDelete);
    return menu;
}

void TrackObjectMenu(QWidget& owner, const CAnnot& object, const AllowFlags& allowed, QPoint screenPoint)
{
    // The unique_ptr keeps the menu alive while TrackPopupMenu runs and frees it on return, along
    // with the picker that it may own.
    const std::unique_ptr<CMenu> menu = BuildObjectMenu(&owner, object, allowed);
    menu->TrackPopupMenu(screenPoint);
}

} // namespace kvx
