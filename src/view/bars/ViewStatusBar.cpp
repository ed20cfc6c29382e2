/*
 * Fills a status bar with fixed panes and a progress bar that comes and goes, driven by the
 * messages mapped in the constructor. SwitchLayout decides which group of panes is seen, while the
 * lock key panes stay in every layout; the handlers for rectangles and page text ignore messages
 * meant for another layout. Lengths arrive in page units and are written in m_units. The lock keys
 * are read again on show, on release of such a key and on activation of the window. m_progress is
 * null between runs, and the progress handlers test it.
 */
#include "view/bars/ViewStatusBar.h"

#include "res/Commands.h"
#include "res/Icons.h"
#include "res/Strings.h"
#include "support/MessageBoxes.h"
#include "view/bars/LockKeys.h"
#include "view/bars/StatusPane.h"
#include "view/frames/FrameMessages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>

#include <cmath>

namespace kvx {
namespace {

constexpr int DefaultProgressWidth = 200;
constexpr int DefaultProgressStep = 20;
/// Page units per inch.
constexpr double PageResolution = 196.0;

/// The abbreviation of the units: the first letters of their name.
QString UnitsAbbreviation(Units units)
{
    // The names Pixels and Picas begin alike, so two letters would not tell them apart.
    const int kept = units == Units::Pixels || units == Units::Picas ? 3 : 2;
    return Str::UnitNames[static_cast<std::size_t>(units)].Text().left(kept);
}

} // namespace

CViewStatusBar::CViewStatusBar(QWidget* frame) : QStatusBar(frame)
{
    setObjectName("CViewStatusBar");
    AddPanes();
    MapProgressMessages();
    MapMessage(WM_DRAWSELECTIONRECT, &CViewStatusBar::ShowObjectRect);
    MapMessage(WM_SETSTATUSUNITS, &CViewStatusBar::OnSetUnits);
    // A null text asks for the standard one; a text that is merely empty blanks the pane.
    MapMessage(WM_SETSELECTINGOBJTEXT, [this](const QString& text) {
        m_selection->SetText(text.isNull() ? Str::StatusSelecting.Text() : text);
    });
    MapMessage(WM_SETSTATUSTOOL, [this](const QString& name) { m_tool->SetText(name); });
    MapMessage(WM_SHOWSELECTIONTOSTATBAR, [this](const QString& text) {
        if (m_layout == Layout::PageCount)
            m_pagePosition->SetText(text);
    });
    MapMessage(WM_SETFIRSTPANETEXT, [this](const QString& text) {
        if (m_progress)
            showMessage(text);
    });

    // SwitchLayout returns at once when nothing changes, so m_layout is first given another value;
    // the call then really hides the object and page panes. AddPanes must have run by now.
    m_layout = Layout::Object;
    SwitchLayout(Layout::KeyState);
    OnSetUnits(Units::Inches);
    // Watches the whole application, since key releases go to whichever widget has the focus and
    // not to this bar.
    qApp->installEventFilter(this);
}

void CViewStatusBar::AddPanes()
{
    const auto add = [this](CommandId id, const QStringList& samples, Qt::Alignment alignment) {
        auto* pane = new CStatusPane(id, samples, alignment, this);
        addPermanentWidget(pane);
        return pane;
    };
    const auto texts = [](auto ids) {
        QStringList all;
        for (const StringId& id : ids)
            all << id.Text();
        return all;
    };
    // Every abbreviation is a sample, so the pane keeps its width when the units change.
    QStringList unitNames;
    for (std::size_t units = 0; units < Str::UnitNames.size(); ++units)
        unitNames << UnitsAbbreviation(static_cast<Units>(units));
    // The samples are all the texts that each pane shows.
    m_selection = add(Cmd::PaneSelection,
                      texts(std::array{Str::StatusNoSelection, Str::StatusObjectSize, Str::StatusSelecting,
                                       Str::StatusResizing, Str::StatusCreating, Str::StatusGroupSize}),
                      Qt::AlignRight);
    m_pageLabel = add(Cmd::PaneSelection, {Str::StatusCurrentPage.Text()}, Qt::AlignRight);
    m_position = add(Cmd::PanePosition, {"0000.00,0000.00"}, Qt::AlignRight);
    m_position->SetMarker(LoadIcon("kvx-position"));
    m_pagePosition = add(Cmd::PanePosition, {"9999 / 9999"}, Qt::AlignCenter);
    m_size = add(Cmd::PaneSize, {"0000.00x0000.00"}, Qt::AlignRight);
    m_size->SetMarker(LoadIcon("kvx-size"));
    m_unitsName = add(Cmd::PaneUnits, unitNames, Qt::AlignCenter);
    m_tool = add(Cmd::PaneTool, texts(Str::ToolNames), Qt::AlignCenter);
    const std::array<StringId, 3> locks{Str::CapsLockIndicator, Str::NumLockIndicator, Str::ScrollLockIndicator};
    const std::array<CommandId, 3> lockPanes{Cmd::PaneCapsLock, Cmd::PaneNumLock, Cmd::PaneScrollLock};
    for (std::size_t key = 0; key < locks.size(); ++key) {
        m_lockKeys[key] = add(lockPanes[key], {locks[key].Text()}, Qt::AlignCenter);
        m_lockKeys[key]->SetText(locks[key]);
        m_lockKeys[key]->SetDimmed(true);
    }
}

void CViewStatusBar::SwitchLayout(Layout layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;

    const bool object = layout == Layout::Object;
    const bool pages = layout == Layout::PageCount;
    m_selection->setVisible(object);
    m_position->setVisible(object);
    m_size->setVisible(object);
    m_unitsName->setVisible(object);
    m_tool->setVisible(object);
    m_pageLabel->setVisible(pages);
    m_pagePosition->setVisible(pages);

    m_selection->SetText(object ? Str::StatusNoSelection.Text() : QString());
    m_pageLabel->SetText(pages ? Str::StatusCurrentPage.Text() : QString());
    // Left-over values go too, so a layout that returns starts blank.
    m_position->SetText({});
    m_size->SetText({});
    m_pagePosition->SetText({});
    if (layout == Layout::KeyState)
        ShowLockKeys();
    // Else the panes just hidden would still take their room until the bar is next shown.
    reformat();
}

void CViewStatusBar::ShowObjectRect(std::optional<CRect> rect)
{
    if (m_layout != Layout::Object)
        return;
    // A rectangle that is being dragged open may still be upside down.
    const CRect shown = rect.value_or(CRect{}).Normalized();
    // No rectangle, or one without area, clears both panes. In inches, a left edge of 98 and a top
    // of 196 read 0.50 and 1.00.
    if (shown.IsEmpty()) {
        m_position->SetText({});
        m_size->SetText({});
    } else {
        m_position->SetText(FormatLength(shown.left) + ',' + FormatLength(shown.top));
        m_size->SetText(FormatLength(shown.Width()) + 'x' + FormatLength(shown.Height()));
    }
    m_objectRect = shown;
}

// 196 page units make an inch: a length of 98 is 0.5 inches, 12.7 mm, 1.27 cm or 3 picas, at six
// to the inch. Pixels are page units unchanged.
double CViewStatusBar::PixelsToUnits(int length) const
{
    switch (m_units) {
    case Units::Inches:
        return length / PageResolution;
    case Units::Millimetres:
        return length * 25.4 / PageResolution;
    case Units::Centimetres:
        return length * 2.54 / PageResolution;
    case Units::Pixels:
        return length;
    case Units::Picas:
        return length * 6 / PageResolution;
    }
    return length;
}

QString CViewStatusBar::FormatLength(int length) const
{
    const double value = PixelsToUnits(length);
    // Pixels take at least four places without decimals, the other units at least six with two
    // decimals, padded with blanks on the left.
    if (m_units == Units::Pixels)
        return QString("%1").arg(static_cast<long long>(std::trunc(value)), 4);
    return QString("%1").arg(value, 6, 'f', 2);
}

void CViewStatusBar::OnSetUnits(Units units)
{
    // The value comes with a message and indexes Str::UnitNames, so a code outside the table is
    // dropped and the old units stay.
    const int code = static_cast<int>(units);
    if (code < 0 || code >= static_cast<int>(Str::UnitNames.size()))
        return;
    m_units = units;
    m_unitsName->SetText(UnitsAbbreviation(units));
}

// The lock keys

void CViewStatusBar::ShowLockKeys()
{
    const std::optional<LockKeyState> state = QueryLockKeys();
    // When the state cannot be asked for, all three count as off and are dimmed.
    const std::array<bool, 3> on{state && state->capsLock, state && state->numLock, state && state->scrollLock};
    for (std::size_t key = 0; key < on.size(); ++key)
        m_lockKeys[key]->SetDimmed(!on[key]);
}

void CViewStatusBar::showEvent(QShowEvent* event)
{
    ShowLockKeys();
    QStatusBar::showEvent(event);
}

bool CViewStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    // A lock key changes its light on release; a window that comes to the front may find it changed elsewhere.
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            ShowLockKeys();
    } else if (event->type() == QEvent::WindowActivate && watched == window()) {
        ShowLockKeys();
    }
    // The event is only observed, and the base class decides what becomes of it.
    return QStatusBar::eventFilter(watched, event);
}

// The progress bar

void CViewStatusBar::MapProgressMessages()
{
    MapMessage(WM_SHOWPROGRESSBAR, &CViewStatusBar::OnShowProgress);
    // A step must be above 0 and below the maximum: with a width of 200, 50 is taken, while 0 and
    // 200 fall back to 20.
    MapMessage(WM_SETSTEPPROGRESSBAR, [this](int step) {
        if (m_progress)
            m_progressStep = step > 0 && step < m_progress->maximum() ? step : DefaultProgressStep;
    });
    MapMessage(WM_STEPITPROGRESSBAR, [this] {
        if (m_progress)
            m_progress->setValue(std::min(m_progress->value() + m_progressStep, m_progress->maximum()));
    });
    MapMessage(WM_SETPOSPROGRESSBAR, &CViewStatusBar::OnSetProgressPosition);
    MapMessage(WM_DESTROYPROGRESSBAR, &CViewStatusBar::OnDestroyProgress);
}

void CViewStatusBar::OnShowProgress(int width)
{
    // One run at a time: a second request warns and leaves the running bar untouched.
    if (m_progress) {
        HwndMessageBox(window(), Str::AnotherProcessInProgress, {.icon = BoxIcon::Warning});
        return;
    }
    if (width <= 0)
        width = DefaultProgressWidth;
    m_progress = new QProgressBar(this);
    // The range equals the width in pixels, so positions and steps count pixels: 50 of 200 fills a
    // quarter.
    m_progress->setRange(0, width);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(width);
    m_progress->setMaximumHeight(fontMetrics().height());
    m_progressStep = DefaultProgressStep;
    // Index 0 puts it left of all panes.
    insertPermanentWidget(0, m_progress);
    m_progress->show();
    clearMessage();
}

void CViewStatusBar::OnSetProgressPosition(int position)
{
    // Within one run the bar never moves back.
    m_progressPosition = std::max(m_progressPosition, position);
    if (m_progress)
        m_progress->setValue(std::min(m_progressPosition, m_progress->maximum()));
}

void CViewStatusBar::OnDestroyProgress()
{
    if (!m_progress)
        return;
    // Reset for the next run, whose first position would otherwise jump to the furthest one of
    // this run.
    m_progressPosition = 0;
    removeWidget(m_progress);
    // removeWidget only hides the bar, so it is deleted here; m_progress turns null, which lets
    // the next WM_SHOWPROGRESSBAR through.
    delete std::exchange(m_progress, nullptr);
}

} // namespace kvx
