#include "view/toolbars/FontToolBar.h"

#include "annot/AnnotList.h"
#include "annot/AnnotView.h"
#include "annot/text/TextBox.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "platform/docview/FrameWnd.h"
#include "platform/docview/View.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "support/IniFile.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidgetAction>

namespace kvx {
namespace {

constexpr int FacePosition = 8;
constexpr int SizePosition = 10;
constexpr int FaceWidth = 130;
constexpr int SizeWidth = 50;
constexpr int DefaultPointSize = 14;

/// A size as the list shows it: two characters, so that the sizes below 100 sort as numbers.
QString SizeText(int size)
{
    return QStringLiteral("%1").arg(size, 2);
}

/// The number in a text, 0 when it holds none.
int SizeNumber(const QString& text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : 0;
}

/// The frame's active document gets the choices, and its view or the text box in it the focus.
class FrameFontTarget : public IFontTarget {
public:
    explicit FrameFontTarget(QWidget& bar) : m_bar(bar) {}

    void ChangeFaceName(const QString& face) override
    {
        if (CBaseDoc* document = Document())
            document->ChangeFaceName(face);
    }
    void ChangePtSize(std::uint16_t size) override
    {
        if (CBaseDoc* document = Document())
            document->ChangePtSize(size);
    }
    void RestoreTextFocus() override
    {
        CFrameWnd* frame = Frame();
        CView* view = frame ? frame->GetActiveView() : nullptr;
        if (!view)
            return;
        view->setFocus(Qt::OtherFocusReason);
        CBaseDoc* document = Document();
        CBasePage* page = document ? document->GetCurrentPage() : nullptr;
        CTextBox* text = page ? page->GetSelectionList().GetActiveTextBox() : nullptr;
        if (auto* annotView = dynamic_cast<IAnnotView*>(view); text && annotView)
            text->BeginEdit(*annotView);
    }

private:
    CFrameWnd* Frame() const { return dynamic_cast<CFrameWnd*>(m_bar.window()); }
    CBaseDoc* Document() const
    {
        CFrameWnd* frame = Frame();
        return frame ? qobject_cast<CBaseDoc*>(frame->GetActiveDocument()) : nullptr;
    }

    QWidget& m_bar;
};

} // namespace

// The combos

CFontCombo::CFontCombo(CFontBar& bar, QWidget* parent) : QComboBox(parent), m_bar(bar)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_edited = true; });
    // Qt also reports an activation when the box loses the focus with the text of an item in it; only a choice
    // from the list counts.
    connect(this, &QComboBox::activated, this, [this] {
        if (!std::exchange(m_listClosed, false))
            return;
        m_edited = true;
        m_bar.Apply(*this);
    });
}

bool CFontCombo::HandleKey(QKeyEvent& key)
{
    const bool alt = key.modifiers() & Qt::AltModifier;
    const bool open = view()->isVisible();
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!alt && open)
            return false;
        if (open)
            hidePopup();
        else
            showPopup();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_bar.OnEnter(*this);
        return true;
    case Qt::Key_Escape:
        m_bar.OnEscape(*this);
        return true;
    default:
        return false;
    }
}

void CFontCombo::hidePopup()
{
    m_listClosed = true;
    QComboBox::hidePopup();
    // A list closed without a choice leaves no mark for later.
    QMetaObject::invokeMethod(
        this, [this] { m_listClosed = false; }, Qt::QueuedConnection);
}

void CFontCombo::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(*event))
        QComboBox::keyPressEvent(event);
}

bool CFontCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit()) {
        // The frame's accelerators do not take the keys that the box gives a meaning.
        if (event->type() == QEvent::ShortcutOverride && OwnKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

bool CFontCombo::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && OwnKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QComboBox::event(event);
}

bool CFontCombo::OwnKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

void CFontCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Leaving applies only what the user changed, and the list opening is no leaving.
    if (m_edited && event->reason() != Qt::PopupFocusReason)
        m_bar.Apply(*this);
}

// The font bar

CFontBar::CFontBar(int id, const QString& name, QWidget* frame)
    : CStyleBar(id, name, frame), m_font(ControlFont()), m_faceCombo(new CFontCombo(*this, this)),
      m_sizeCombo(new CFontCombo(*this, this)), m_faceAction(MakeControlAction(m_faceCombo)),
      m_sizeAction(MakeControlAction(m_sizeCombo))
{
    m_faceCombo->setObjectName(QStringLiteral("face"));
    m_sizeCombo->setObjectName(QStringLiteral("size"));
    m_faceCombo->setFixedWidth(FaceWidth);
    m_sizeCombo->setFixedWidth(SizeWidth);
    m_faceCombo->setMaxVisibleItems(8);
    m_sizeCombo->setMaxVisibleItems(8);
    // A size is taken as typed, never completed to the first size that begins with it.
    m_sizeCombo->setCompleter(nullptr);
    SetPrompt(*m_faceCombo, Cmd::FontFace);
    SetPrompt(*m_sizeCombo, Cmd::FontSize);
}

void CFontBar::PlaceControls(std::vector<CommandId>& ids)
{
    ReservePosition(ids, FacePosition, Cmd::FontFace);
    ReservePosition(ids, SizePosition, Cmd::FontSize);
}

QWidgetAction* CFontBar::ControlAt(int position) const
{
    if (position == FacePosition)
        return m_faceAction;
    if (position == SizePosition)
        return m_sizeAction;
    return nullptr;
}

IFontTarget& CFontBar::Target()
{
    if (m_target)
        return *m_target;
    if (!m_frameTarget)
        m_frameTarget = std::make_unique<FrameFontTarget>(*this);
    return *m_frameTarget;
}

bool CFontBar::InitControls(IniSection defaults)
{
    m_strFaceName = g_IniFile.GetString(defaults, IniKey::FaceName, Str::DefaultFaceName.Text());
    m_nPointSize = g_IniFile.GetInt(defaults, IniKey::PtSize, DefaultPointSize);
    if (m_strFaceName.isEmpty())
        m_strFaceName = Str::DefaultFaceName.Text();
    if (m_nPointSize < 1)
        m_nPointSize = DefaultPointSize;

    const QSignalBlocker blockFaces(m_faceCombo);
    m_faceCombo->setFont(m_font);
    m_faceCombo->clear();
    QStringList faces;
    const int count = m_fontList.LoadFaceNames();
    for (int index = 0; index < count; ++index)
        faces.append(m_fontList.GetFaceName(index));
    // A remembered face that this display lacks stays offered, so that the text keeps the face it names.
    if (!faces.contains(m_strFaceName, Qt::CaseInsensitive))
        faces.append(m_strFaceName);
    faces.sort(Qt::CaseInsensitive);
    m_faceCombo->addItems(faces);
    // The box keeps its width; its list is as wide as the longest name beside the list's scroll bar.
    QAbstractItemView* list = m_faceCombo->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                          2 * list->frameWidth());
    const int face = m_faceCombo->findText(m_strFaceName, Qt::MatchFixedString);
    m_faceCombo->setCurrentIndex(std::max(face, 0));

    m_sizeCombo->setFont(m_font);
    FillPointSizes(m_strFaceName);
    m_faceCombo->SetEdited(false);
    m_sizeCombo->SetEdited(false);
    return true;
}

void CFontBar::FillPointSizes(const QString& face)
{
    const int count = m_fontList.LoadPointSizes(face);
    if (count == 0)
        return;
    const QSignalBlocker block(m_sizeCombo);
    if (m_sizeCombo->currentIndex() >= 0)
        m_nPointSize = SizeNumber(m_sizeCombo->currentText());
    m_sizeCombo->clear();
    for (const int size : m_fontList.GetPointSizes())
        m_sizeCombo->addItem(SizeText(size));
    const int nearest = FindSizeIndex(m_nPointSize);
    m_sizeCombo->setCurrentIndex(nearest);
    m_nPointSize = SizeNumber(m_sizeCombo->itemText(nearest));
}

int CFontBar::FindSizeIndex(int size) const
{
    if (m_sizeCombo->count() == 1)
        return 0;
    int best = 0;
    int bestDistance = 100;
    for (int index = 0; index < m_sizeCombo->count(); ++index) {
        const int distance = std::abs(size - SizeNumber(m_sizeCombo->itemText(index)));
        if (distance == 0)
            return index;
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

void CFontBar::SetFontName(const QString& face)
{
    if (face.isEmpty() || face == m_strFaceName)
        return;
    const int index = m_faceCombo->findText(face, Qt::MatchFixedString);
    if (index < 0)
        return;
    {
        const QSignalBlocker block(m_faceCombo);
        m_faceCombo->setCurrentIndex(index);
        // A name longer than the box shows its start.
        if (QLineEdit* text = m_faceCombo->lineEdit())
            text->setCursorPosition(0);
    }
    m_faceCombo->SetEdited(false);
    m_strFaceName = face;
    FillPointSizes(face);
}

void CFontBar::SetPointSize(int size)
{
    if (size == m_nPointSize)
        return;
    m_nPointSize = size;
    const QSignalBlocker block(m_sizeCombo);
    m_sizeCombo->setEditText(SizeText(size));
    m_sizeCombo->SetEdited(false);
}

QString CFontBar::GetFontName() const
{
    const int index = m_faceCombo->currentIndex();
    return index >= 0 ? m_faceCombo->itemText(index) : m_strFaceName;
}

int CFontBar::GetPointSize()
{
    // The box shows the size; the list's selection may be older than what the box was set to. A box that holds no
    // number gives 0, which no text takes, rather than the size before.
    m_nPointSize = SizeNumber(m_sizeCombo->currentText());
    return m_nPointSize;
}

void CFontBar::ApplyFaceSelection()
{
    const QString typed = m_faceCombo->currentText();
    int index = m_faceCombo->findText(typed, Qt::MatchFixedString);
    if (index < 0)
        index = m_faceCombo->findText(typed, Qt::MatchStartsWith);
    if (index < 0)
        index = m_faceCombo->findText(m_strFaceName, Qt::MatchFixedString);
    if (index < 0)
        return;
    {
        const QSignalBlocker block(m_faceCombo);
        m_faceCombo->setCurrentIndex(index);
    }
    if (m_faceCombo->itemText(index) != m_strFaceName) {
        m_strFaceName = m_faceCombo->itemText(index);
        FillPointSizes(m_strFaceName);
    }
}

void CFontBar::Apply(CFontCombo& combo)
{
    combo.SetEdited(false);
    if (&combo == m_faceCombo) {
        ApplyFaceSelection();
        if (const QString face = GetFontName(); !face.isEmpty())
            Target().ChangeFaceName(face);
        return;
    }
    // Sizes outside 3 to 998 never reach the text.
    if (const int size = GetPointSize(); size > 2 && size < 999)
        Target().ChangePtSize(static_cast<std::uint16_t>(size));
}

void CFontBar::OnEnter(CFontCombo& combo)
{
    Apply(combo);
    combo.hidePopup();
    Target().RestoreTextFocus();
}

void CFontBar::OnEscape(CFontCombo& combo)
{
    // What was typed is given up: the box shows the text's value again.
    combo.SetEdited(false);
    {
        const QSignalBlocker block(combo);
        if (&combo == m_faceCombo)
            combo.setEditText(m_strFaceName);
        else
            combo.setEditText(SizeText(m_nPointSize));
    }
    combo.hidePopup();
    Target().RestoreTextFocus();
}

void CFontBar::EnableFontCombos(bool enable)
{
    m_faceCombo->setEnabled(enable);
    m_sizeCombo->setEnabled(enable);
}

} // namespace kvx
