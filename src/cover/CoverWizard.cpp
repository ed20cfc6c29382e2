/*
 * Builds the pages that ask for a new cover's size, style, language and border. CWizOptionPage
 * lays out the sample, tip, question and radio buttons from a list of options, and the derived
 * pages supply the texts and the list. The button group holds the live choice; m_nSelection takes
 * it only when Validate runs, so it should be read after that. CWizPageSize adds a length field
 * that counts only while its last option is chosen.
 */
#include "cover/CoverWizard.h"

#include "platform/gdi/DC.h"
#include "platform/window/Dialog.h"
#include "res/Strings.h"
#include "support/Pens.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace kvx {
namespace {

/// The page's sample: a white sheet with a thin frame, whatever is chosen.
class CWizSample : public QWidget {
public:
    CWizSample()
    {
        // About a third of a letter page across, in proportion.
        const int width = fontMetrics().averageCharWidth() * 22;
        // Multiplying before dividing keeps the fraction in whole numbers: an average character 8
        // pixels wide gives 176 by 242.
        setMinimumSize(width, width * 11 / 8);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // The fixed size policy holds the widget to its hint, which is the minimum set in the
    // constructor.
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CDC dc(painter);
        // Keeps the pen that SelectPen hands back, to be selected again once the frame is drawn.
        const CPen pen = oPens::SelectPen(dc, LineCode::Single);
        dc.SelectBrush(CBrush::Solid(Color::White));
        dc.Rectangle(CRect{0, 0, width(), height()});
        dc.SelectPen(pen);
    }
};

} // namespace

CVPWizard::CVPWizard(QWidget* owner) : GDWizard(Str::NewCoverTemplateTitle, owner) {}

CWizOptionPage::CWizOptionPage(const QString& title, const QString& prompt, std::initializer_list<Option> options)
    : CWizardPage(title), m_options(new QButtonGroup(this)), m_optionLayout(new QVBoxLayout)
{
    auto* sample = new CWizSample;
    sample->setObjectName(QStringLiteral("14301"));
    auto* left = new QVBoxLayout;
    left->addWidget(sample);
    left->addWidget(new QLabel(tr("Sample")), 0, Qt::AlignHCenter);
    left->addStretch(1);

    auto* tip = new QGroupBox(tr("Tip"));
    auto* tipLayout = new QVBoxLayout(tip);
    auto* tipText = new QLabel(tr("Tip Sample Text"));
    tipText->setObjectName(QStringLiteral("14300"));
    tipText->setWordWrap(true);
    tipLayout->addWidget(tipText);
    auto* question = new QLabel(prompt);
    question->setObjectName(QStringLiteral("14178"));
    question->setWordWrap(true);

    auto* group = new QGroupBox;
    // The layout was made without a parent and gets its owner here; derived constructors can then
    // add rows below the options.
    group->setLayout(m_optionLayout);
    int index = 0;
    for (const auto& [label, id] : options) {
        auto* button = new QRadioButton(tr(label));
        button->setObjectName(QString::number(id));
        // The group's id is the position in the list, not the control id: "Le&gal" is the third
        // page size, so it gets 2 while its object name is 14327.
        m_options->addButton(button, index++);
        m_optionLayout->addWidget(button);
    }
    // m_nSelection is still 0 here, so the first option starts checked; an empty list has no such
    // button and is passed over.
    if (QAbstractButton* first = m_options->button(m_nSelection))
        first->setChecked(true);
    connect(m_options, &QButtonGroup::idToggled, sample, qOverload<>(&QWidget::update));

    auto* right = new QVBoxLayout;
    right->addWidget(tip);
    right->addWidget(question);
    right->addWidget(group);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

bool CWizOptionPage::Validate()
{
    // checkedId gives -1 when no button is checked, which becomes 0 so that the selection is never
    // negative.
    m_nSelection = std::max(m_options->checkedId(), 0);
    return true;
}

CWizPageSize::CWizPageSize()
    : CWizOptionPage(tr(" Page Size"), tr("Select the page size for the cover."),
                     {{"&Letter", 14325},
                      {"&Half Height", 14326},
                      {"Le&gal", 14327},
                      {"&A4", 14328},
                      {"&B4", 14329},
                      {"B&5", 14330},
                      {"&Custom", 14331}}),
      m_length(new QLineEdit(QString::number(m_nLength)))
{
    m_length->setObjectName(QStringLiteral("14332"));
    // An empty field still counts as unfinished typing for the validator, so Validate has to read
    // the number again.
    m_length->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), m_length));
    auto* label = new QLabel(tr("&Length"));
    label->setBuddy(m_length);
    auto* row = new QHBoxLayout;
    row->addSpacing(fontMetrics().averageCharWidth() * 3);
    row->addWidget(label);
    row->addWidget(m_length, 1);
    OptionLayout().addLayout(row);
    // The first option is already checked and toggled fires only on a change, so the starting
    // state must be set by hand.
    m_length->setEnabled(false);
    // The button must exist at this index, so Custom has to stay seventh in the list as long as
    // CustomOption is 6.
    connect(Options().button(CustomOption), &QAbstractButton::toggled, m_length, &QWidget::setEnabled);
}

bool CWizPageSize::Validate()
{
    // Asks the group because m_nSelection is not updated until the base class runs. A length that
    // fails leaves both stored values as they were; with another option chosen, m_nLength keeps
    // its earlier value.
    if (Options().checkedId() == CustomOption) {
        const std::optional<int> length =
            ReadInteger(*m_length, 0, std::numeric_limits<int>::max(), Str::MessageCaption);
        if (!length)
            return false;
        m_nLength = *length;
    }
    return CWizOptionPage::Validate();
}

CWizStyle::CWizStyle()
    : CWizOptionPage(
          tr("Page Style"), tr("Select the overall style for the page."),
          {{"&Classic", 14320}, {"&Modern", 14321}, {"Jazzy", 14322}, {"&Personal", 14323}, {"&Ornate", 14324}})
{
}

// The control ids do not follow the list's order, so only the position tells the choice: Spanish
// has id 14310 but gives m_nSelection 5.
CWizLanguage::CWizLanguage()
    : CWizOptionPage(tr("Language Selection"), tr("Select the language for page captions."),
                     {{"&English", 14307},
                      {"&French", 14308},
                      {"&German", 14309},
                      {"&Italian", 14312},
                      {"&Norwegian", 14313},
                      {"&Spanish", 14310},
                      {"S&wedish", 14314}})
{
}

CWizBorder::CWizBorder()
    : CWizOptionPage(
          tr("Border Selection"), tr("Select the border to go around the page."),
          {{"&None", 14315}, {"&Single Line", 14316}, {"Moons", 14317}, {"&Palms", 14318}, {"&Jazzy", 14319}})
{
}

} // namespace kvx
