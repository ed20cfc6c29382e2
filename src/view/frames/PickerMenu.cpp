/*
 * Builds menus whose entries show small drawings instead of words. The Build methods pass each
 * command through AddPickerItem, which gives its action an icon backed by a PictureEngine. When
 * the menu is measured and painted, PickerStyle reserves room for that icon and has it drawn where
 * the text would be, choosing the mode from which the engine picks its ink. AttachAsPopup finally
 * puts the finished menu in the place of a plain command item.
 */
#include "view/frames/PickerMenu.h"

#include "res/Commands.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace kvx {
namespace {

using Picture = CPickerMenu::Picture;

/// The pictures are drawn at this size, in Qt's pixels, and as sharp on any screen.
constexpr QSize PictureSize{58, 12};

/// Draws one picture in the palette's colours of the moment, so that it reads in a dark palette too.
class PictureEngine final : public QIconEngine {
public:
    explicit PictureEngine(Picture picture) : m_picture(picture) {}

    QIconEngine* clone() const override { return new PictureEngine(m_picture); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap has undefined contents, and whatever the drawing does not cover must let
        // the background through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        QColor ink = palette.color(QPalette::Active, QPalette::Text);
        if (mode == QIcon::Selected)
            ink = palette.color(QPalette::Active, QPalette::HighlightedText);
        else if (mode == QIcon::Disabled)
            ink = palette.color(QPalette::Disabled, QPalette::Text);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        Draw(*painter, QRectF(rect).adjusted(2, 0, -2, 0), ink);
        painter->restore();
    }

private:
    void Draw(QPainter& painter, const QRectF& box, const QColor& ink) const
    {
        const qreal middle = box.center().y();
        const auto line = [&](qreal y, qreal width, Qt::PenStyle style = Qt::SolidLine) {
            // Flat caps end a line exactly at the box. Qt's default square cap would lengthen a
            // line of width 4 by 2 at both ends.
            QPen pen(ink, width, style, Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        };
        switch (m_picture) {
        case Picture::Single:
        case Picture::Thin:
            line(middle, 1);
            break;
        case Picture::Double:
        case Picture::Triple:
        case Picture::Quadruple: {
            // The count is computed from the enumerators, so Double, Triple and Quadruple must
            // stay consecutive to give 2, 3 and 4.
            const int count = 2 + static_cast<int>(m_picture) - static_cast<int>(Picture::Double);
            const qreal step = 3;
            // The lines are spread evenly about the middle: two lie at -1.5 and 1.5, three at -3,
            // 0 and 3, and four at -4.5, -1.5, 1.5 and 4.5, which still fits a height of 12.
            for (int each = 0; each < count; ++each)
                line(middle + (each - (count - 1) / 2.0) * step, 1);
            break;
        }
        case Picture::Dashed:
            line(middle, 1.5, Qt::DashLine);
            break;
        case Picture::Dotted:
            line(middle, 1.5, Qt::DotLine);
            break;
        case Picture::DottedThin:
            line(middle, 1, Qt::DotLine);
            break;
        case Picture::DashDot:
            line(middle, 1.5, Qt::DashDotLine);
            break;
        case Picture::ArrowStart:
        case Picture::ArrowEnd:
        case Picture::ArrowBoth:
            line(middle, 1);
            // Each test rules out the one picture without a head at that end, so ArrowBoth passes
            // both.
            if (m_picture != Picture::ArrowEnd)
                Arrowhead(painter, {box.left(), middle}, 1, ink);
            if (m_picture != Picture::ArrowStart)
                Arrowhead(painter, {box.right(), middle}, -1, ink);
            break;
        case Picture::Medium:
            line(middle, 2);
            break;
        case Picture::Thick:
            line(middle, 4);
            break;
        case Picture::Eraser2:
        case Picture::Eraser4:
        case Picture::Eraser6:
        case Picture::Eraser8: {
            // With the four enumerators consecutive, the sides come to 3, 5, 7 and 9, so the
            // largest square still fits a height of 12.
            const qreal side = 2.0 * (1 + static_cast<int>(m_picture) - static_cast<int>(Picture::Eraser2)) + 1;
            const QRectF square(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
            painter.setPen(QPen(ink, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(square);
            break;
        }
        }
    }

    /// `towards` is 1 for a head that points left, -1 for one that points right.
    static void Arrowhead(QPainter& painter, QPointF tip, int towards, const QColor& ink)
    {
        QPainterPath head;
        head.moveTo(tip);
        // The base lies 7 from the tip on the side given by the sign: a tip at x = 2 with
        // `towards` 1 has its base at x = 9 and so points left.
        head.lineTo(tip + QPointF(7 * towards, -3.5));
        head.lineTo(tip + QPointF(7 * towards, 3.5));
        head.closeSubpath();
        painter.fillPath(head, ink);
    }

    Picture m_picture;
};

/// Draws the items of a picker as their pictures, where a menu shows texts; all else is the style's own.
class PickerStyle final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Separators, submenu entries and other controls keep their usual look.
        if (element != CE_MenuItem || !item || item->menuItemType != QStyleOptionMenuItem::Normal) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The option is const, so a copy loses its text and icon. The base style then draws the
        // rest of the item, such as the highlight, and the picture goes on top.
        QStyleOptionMenuItem plain = *item;
        plain.text.clear();
        plain.icon = {};
        QProxyStyle::drawControl(element, &plain, painter, widget);

        const bool enabled = item->state.testFlag(State_Enabled);
        // A disabled item can also be the selected one; it must keep the disabled ink.
        const bool selected = item->state.testFlag(State_Selected) && enabled;
        const QSize size = item->icon.actualSize(PictureSize);
        // The picture starts 8 past the icon column, which counts as at least 16 wide.
        // sizeFromContents uses the same sum, so both must change together.
        const int left = item->rect.left() + std::max(item->maxIconWidth, 16) + 8;
        const QRect picture(QPoint(left, item->rect.center().y() - size.height() / 2), size);
        item->icon.paint(painter, picture, Qt::AlignCenter,
                         !enabled   ? QIcon::Disabled
                         : selected ? QIcon::Selected
                                    : QIcon::Normal);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize fitted = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Normal) {
            const QSize picture = item->icon.actualSize(PictureSize);
            // With no wider icon column this is 16 + 8 + 58 + 16 = 98, where the last 16 is the
            // margin right of the picture. The base style's width is dropped because it allows for
            // the text, which is not drawn.
            fitted.setWidth(std::max(item->maxIconWidth, 16) + 8 + picture.width() + 16);
            fitted.setHeight(std::max(fitted.height(), picture.height() + 8));
        }
        return fitted;
    }
};

} // namespace

CPickerMenu::CPickerMenu(QWidget* owner) : CMenu(owner)
{
    auto* style = new PickerStyle;
    // setStyle does not take ownership, so the menu becomes the style's parent and deletes it.
    style->setParent(this);
    setStyle(style);
}

void CPickerMenu::AddPickerItem(CommandId id, Picture picture)
{
    CCommandAction* action = AppendCommand(id);
    // The text stays for screen readers; the style draws the picture in its place.
    action->setIcon(QIcon(new PictureEngine(picture)));
    // Set on the action itself, this overrides an application-wide choice to hide icons in menus,
    // which would leave the item blank.
    action->setIconVisibleInMenu(true);
}

void CPickerMenu::BuildLineStyleMenu(bool withArrows)
{
    AddPickerItem(Cmd::LineSingle, Picture::Single);
    AddPickerItem(Cmd::LineDouble, Picture::Double);
    AddPickerItem(Cmd::LineTriple, Picture::Triple);
    AddPickerItem(Cmd::LineQuadruple, Picture::Quadruple);
    AddPickerItem(Cmd::LineDashed, Picture::Dashed);
    AddPickerItem(Cmd::LineDotted, Picture::Dotted);
    AddPickerItem(Cmd::LineDashDot, Picture::DashDot);
    if (!withArrows)
        return;
    addSeparator();
    AddPickerItem(Cmd::ArrowBeginning, Picture::ArrowStart);
    AddPickerItem(Cmd::ArrowEnd, Picture::ArrowEnd);
    AddPickerItem(Cmd::ArrowBoth, Picture::ArrowBoth);
    // No arrows shows the plain line.
    AddPickerItem(Cmd::ArrowNone, Picture::Single);
}

void CPickerMenu::BuildLineWidthMenu()
{
    AddPickerItem(Cmd::PencilWidth1, Picture::Thin);
    AddPickerItem(Cmd::PencilWidth2, Picture::Medium);
    AddPickerItem(Cmd::PencilWidth3, Picture::Thick);
    AddPickerItem(Cmd::PencilDotted, Picture::DottedThin);
}

void CPickerMenu::BuildEraserWidthMenu()
{
    AddPickerItem(Cmd::EraserWidth2, Picture::Eraser2);
    AddPickerItem(Cmd::EraserWidth4, Picture::Eraser4);
    AddPickerItem(Cmd::EraserWidth6, Picture::Eraser6);
    AddPickerItem(Cmd::EraserWidth8, Picture::Eraser8);
}

// Swaps the command's plain item for this menu at the same position. It returns false, with
// nothing changed, when the command has no item there or no widget holds that item.
bool CPickerMenu::AttachAsPopup(QWidget& menuOrBar, CommandId id)
{
    CCommandAction* item = FindCommandAction(menuOrBar, id);
    if (!item)
        return false;
    QWidget* holder = nullptr;
    // An action can be associated with several objects; the last widget that lists it becomes the
    // holder.
    for (QObject* object : item->associatedObjects()) {
        if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->actions().contains(item))
            holder = widget;
    }
    if (!holder)
        return false;
    // Only the part before the tab becomes the title, so a text like "Width\tCtrl+W" gives
    // "Width".
    setTitle(item->text().section(u'\t', 0, 0));
    menuAction()->setStatusTip(item->statusTip());
    // Without the flags, setParent would clear the popup window type and embed the menu in the
    // holder as an ordinary child.
    setParent(holder, windowFlags());
    // The old item marks the position, so it can be removed and deleted only after the insertion.
    holder->insertAction(item, menuAction());
    holder->removeAction(item);
    delete item;
    return true;
}

} // namespace kvx
