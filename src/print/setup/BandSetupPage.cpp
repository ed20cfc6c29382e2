/*
 * Swaps three views in one contents area and carries their state to and from the page's public
 * members. The first OnSetActive fills the controls from those members and enters the stored mode;
 * after that, a click on a mode button enters another. EnterMode gets the view it needs, shows it
 * and hides the others, so text typed in the custom edit outlasts a change of mode. OnKillActive
 * writes the mode's text and the alignment back to the members.
 */
#include "print/setup/BandSetupPage.h"

#include "res/strings/Print.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <functional>
#include <utility>

namespace kvx {
namespace {

// The contents area is as large as the text of 55 average characters across and six lines down.
constexpr int ContentColumns = 55;
constexpr int ContentLines = 6;

/// Keeps every widget placed in it covering it whole, as the frame, the fields and the custom edit do by turns.
class CoveredArea : public QWidget {
public:
    explicit CoveredArea(std::function<void()> onResized) : m_onResized(std::move(onResized))
    {
        const QFontMetrics metrics = fontMetrics();
        setMinimumSize(ContentColumns * metrics.averageCharWidth(), ContentLines * metrics.height());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // Direct children only: the inner widgets of a view, such as an edit's scroll bars, are
        // laid out by that view.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setGeometry(rect());
        // Called last, so that the callback finds the views at their new size.
        m_onResized();
    }

private:
    std::function<void()> m_onResized;
};

// Any unknown number becomes None, so 7 gives 0 and EnterMode always finds a button with that id.
BandMode ModeOf(int stored)
{
    switch (stored) {
    case static_cast<int>(BandMode::Fields):
        return BandMode::Fields;
    case static_cast<int>(BandMode::Custom):
        return BandMode::Custom;
    default:
        return BandMode::None;
    }
}

/// Makes `child` one of the widgets that cover `area`.
void Cover(QWidget& area, QWidget& child)
{
    // Qt hides a widget when its parent is set, so EnterMode sets the visibility after this.
    if (child.parentWidget() != &area)
        child.setParent(&area);
    child.setGeometry(area.rect());
}

} // namespace

CBandSetupPage::CBandSetupPage(const QString& title, const std::array<QString, 3>& modeLabels)
    : CPropertyPage(title), m_content(new CoveredArea([this] { OnContentResized(); })), m_frame(new QFrame),
      m_options(new QGridLayout), m_alignmentList(new QComboBox), m_modeButtons(new QButtonGroup(this))
{
    // The frame stands for the contents while there are none.
    m_frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    Cover(*m_content, *m_frame);

    auto* alignmentLabel = new QLabel(QStringLiteral("&Alignment:"));
    alignmentLabel->setBuddy(m_alignmentList);
    for (const StringId alignment : {Str::AlignmentLeft, Str::AlignmentCenter, Str::AlignmentRight})
        m_alignmentList->addItem(alignment);
    m_options->addWidget(alignmentLabel, 0, 0);
    // A column span of -1 reaches the grid's last column, however many columns other rows add.
    m_options->addWidget(m_alignmentList, 0, 1, 1, -1);

    auto* buttons = new QVBoxLayout;
    for (int mode = 0; mode < static_cast<int>(modeLabels.size()); ++mode) {
        auto* button = new QRadioButton(modeLabels[static_cast<std::size_t>(mode)]);
        // The button's id is the BandMode value, which lets a click and m_nMode be used as ids
        // directly.
        m_modeButtons->addButton(button, mode);
        buttons->addWidget(button);
    }
    connect(m_modeButtons, &QButtonGroup::idClicked, this, [this](int mode) { EnterMode(ModeOf(mode)); });

    auto* lower = new QHBoxLayout;
    lower->addLayout(m_options);
    lower->setAlignment(m_options, Qt::AlignTop);
    lower->addStretch();
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Contents:")));
    layout->addWidget(m_content, 1);
    layout->addLayout(lower);
}

void CBandSetupPage::OnSetActive()
{
    if (std::exchange(m_initialised, true))
        return;
    // Filling the controls is no edit of the user's.
    const QSignalBlocker quietAlignment(m_alignmentList);
    InitialiseControls();
    // An index outside the list, such as 5 among three entries, selects nothing, and OnKillActive
    // then stores -1.
    m_alignmentList->setCurrentIndex(m_nAlignment >= 0 && m_nAlignment < m_alignmentList->count() ? m_nAlignment : -1);
    EnterMode(ModeOf(m_nMode));
}

void CBandSetupPage::EnterMode(BandMode mode)
{
    m_nMode = static_cast<int>(mode);
    QWidget* shown = m_frame;
    if (mode == BandMode::Fields) {
        m_fieldsView = FieldsView();
        if (m_fieldsView)
            Cover(*m_content, *m_fieldsView);
        // With no fields view, shown is null and every view is hidden, yet the mode stays Fields
        // and its button is checked.
        shown = m_fieldsView;
    } else if (mode == BandMode::Custom) {
        shown = &MakeCustomEdit();
    }
    for (QWidget* view :
         {static_cast<QWidget*>(m_frame), static_cast<QWidget*>(m_fieldsView), static_cast<QWidget*>(m_customEdit)}) {
        if (view)
            view->setVisible(view == shown);
    }
    QAbstractButton* button = m_modeButtons->button(m_nMode);
    const QSignalBlocker quiet(button);
    // Checking a button from code emits no idClicked, so this does not enter the mode again.
    button->setChecked(true);
}

// Reads m_strText only when the edit is first made. If the page was left in mode None before that,
// the text has been cleared and the edit starts empty.
QPlainTextEdit& CBandSetupPage::MakeCustomEdit()
{
    if (m_customEdit)
        return *m_customEdit;
    m_customEdit = new QPlainTextEdit;
    // A text of several lines: Enter makes a new line, and Tab goes on to the next control.
    m_customEdit->setTabChangesFocus(true);
    m_customEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (IsCustomText(m_strText))
        m_customEdit->setPlainText(m_strText);
    Cover(*m_content, *m_customEdit);
    return *m_customEdit;
}

// The members are updated before the base class gives its answer, whatever that is.
bool CBandSetupPage::OnKillActive()
{
    switch (ModeOf(m_nMode)) {
    case BandMode::None:
        m_strText.clear();
        break;
    case BandMode::Fields:
        m_strText = FieldsText();
        break;
    case BandMode::Custom:
        m_strText = MakeCustomEdit().toPlainText();
        break;
    }
    m_nAlignment = m_alignmentList->currentIndex();
    return CPropertyPage::OnKillActive();
}

} // namespace kvx
