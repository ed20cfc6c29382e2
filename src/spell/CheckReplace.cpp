/*
 * Runs an interactive spell check over the text boxes of a document's current page, over
 * recognised text or over a single text control. DoModal starts the check before the dialog opens;
 * the check runs until a word is flagged, and the buttons act on that word and mostly resume it.
 * The shared state is m_block, the current text in the speller's encoding, with m_position as the
 * point checking began from and m_wordOffset and m_wordLength locating the flagged word after it.
 * When a page's box is used up, the walk loads the next one and the same loop goes on. The end of
 * the walk, or the loss of a watched window, sets m_done, which stops the loop.
 */
#include "spell/CheckReplace.h"

#include "annot/AnnotView.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/MessageBox.h"
#include "res/Strings.h"
#include "spell/OutOfTheWay.h"
#include "spell/SpellContext.h"
#include "spell/SpellOptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTextEdit>

namespace kvx {
namespace {

const QString SpellChecking = QStringLiteral("Spell Checking");

void SpellMessage(const QString& text, QWidget* owner)
{
    MessageBox(text, {.icon = BoxIcon::Information, .title = SpellChecking, .owner = owner});
}

} // namespace

// Checks boxes on the page. The box active now is remembered in m_editedBefore, so that the end of
// the walk does not close an editing session that the check did not begin.
RCheckReplace::RCheckReplace(QWidget* owner, CBaseDoc& document, IAnnotView& view, SpellScope scope)
    : CDialog(QStringLiteral("Spelling"), owner), m_document(&document), m_view(&view),
      m_viewWindow(view.GetPageWindow()), m_fromDocument(true), m_scope(scope)
{
    BuildControls();
    if (const CBasePage* page = document.GetCurrentPage())
        m_editedBefore = page->GetAnnotList().GetActiveTextBox();
}

// Checks one widget of recognised text. m_recognised makes Start load that widget directly and
// makes NextPage refuse, so the page's boxes are not walked; the dictionary context still comes
// from the document.
RCheckReplace::RCheckReplace(QWidget* owner, CBaseDoc& document, QTextEdit& text)
    : CDialog(QStringLiteral("Spelling"), owner), m_document(&document), m_fromDocument(true),
      m_scope(SpellScope::EntirePage), m_recognised(true), m_textWidget(&text)
{
    BuildControls();
}

// Checks a control without a document. The context is borrowed from the caller and must outlive
// the dialog; PrepareContext leaves it as it is.
RCheckReplace::RCheckReplace(QWidget* owner, QWidget* textWidget, CSpellContext& context)
    : CDialog(QStringLiteral("Spelling"), owner), m_context(&context), m_scope(SpellScope::TextControl),
      m_textWidget(textWidget)
{
    BuildControls();
}

// Needed when the dialog is closed in the middle of a walk, before NextBlock has reached its end
// and closed the last box.
RCheckReplace::~RCheckReplace()
{
    EndEditingOfWalkedBox();
}

void RCheckReplace::BuildControls()
{
    // The dialog's own buttons stand beside the word, so the base's row is not used.
    Buttons().hide();

    auto* grid = new QGridLayout;
    // The buddy gives the label's access key a target: Alt with the marked letter moves the focus
    // to the field beside it.
    const auto label = [](const char* text, QWidget* buddy) {
        auto* made = new QLabel(QString::fromLatin1(text));
        made->setBuddy(buddy);
        return made;
    };
    m_word = new QLabel;
    // Document text goes into this label, so a word that looks like markup must be shown
    // literally.
    m_word->setTextFormat(Qt::PlainText);
    m_word->setMinimumWidth(130);
    m_changeTo = new QLineEdit;
    m_suggestions = new QListWidget;
    m_status = new QLabel(QStringLiteral("Getting selection..."));
    m_status->setWordWrap(true);
    m_status->setMinimumWidth(150);
    m_alwaysSuggest = new QCheckBox(QStringLiteral("A&lways suggest"));

    grid->addWidget(new QLabel(QStringLiteral("Original word:")), 0, 0);
    grid->addWidget(m_word, 0, 1);
    grid->addWidget(m_status, 0, 2, 1, 2);
    grid->addWidget(label("Chan&ge to:", m_changeTo), 1, 0);
    grid->addWidget(m_changeTo, 1, 1);
    grid->addWidget(label("Suggestio&ns:", m_suggestions), 2, 0, Qt::AlignTop);
    grid->addWidget(m_suggestions, 2, 1, 6, 1);

    struct DialogButton {
        const char* text;
        void (RCheckReplace::*handler)();
    };
    const DialogButton buttons[] = {
        {"&Ignore", &RCheckReplace::OnIgnore},   {"Ignore &All", &RCheckReplace::OnIgnoreAll},
        {"&Change", &RCheckReplace::OnChange},   {"C&hange All", &RCheckReplace::OnChangeAll},
        {"A&dd", &RCheckReplace::OnAdd},         {"Chec&k", &RCheckReplace::OnCheck},
        {"&Suggest", &RCheckReplace::OnSuggest}, {"&Options", &RCheckReplace::OnOptions},
    };
    int index = 0;
    for (const DialogButton& entry : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(entry.text));
        // A push button in a dialog is otherwise auto-default and would take Enter while it has
        // the focus, in place of Change.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, entry.handler);
        // Two buttons to a row, starting at row 2 and column 2. Add has index 4 and lands in row
        // 4, column 2; the eight entries end in row 5, which leaves row 6 for Done.
        grid->addWidget(button, 2 + index / 2, 2 + index % 2);
        m_buttons.push_back(button);
        ++index;
    }
    // Enter changes the word, as in every spelling dialog.
    Button(QStringLiteral("&Change"))->setDefault(true);
    auto* done = new QPushButton(QStringLiteral("Done"));
    done->setAutoDefault(false);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(done, 6, 2, 1, 2);
    m_buttons.push_back(done);
    grid->addWidget(m_alwaysSuggest, 7, 2, 1, 2);
    // Uses clicked, not toggled, because Start sets the box from the context by code. That must
    // not write the setting back or ask for suggestions before a word is there.
    connect(m_alwaysSuggest, &QCheckBox::clicked, this, &RCheckReplace::OnAlwaysSuggest);
    // Clearing the list also reports a change, with an empty text. The test keeps that from wiping
    // what stands in Change to.
    connect(m_suggestions, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            m_changeTo->setText(text);
    });
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, &RCheckReplace::OnChange);
    Content().addLayout(grid);
}

// Compares the whole caption with its ampersand, and gives null when none matches. BuildControls
// uses the result for the default button directly, so the caption there must equal the one in the
// table.
QPushButton* RCheckReplace::Button(const QString& text) const
{
    for (QPushButton* button : m_buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

bool RCheckReplace::DoModal()
{
    // Comes before Start, because Start can open messages and the options dialog, and a watched
    // window may be destroyed while one of them is up.
    WatchWindows();
    // Runs the check up to the first flag. If nothing is flagged, the completion message has
    // already been given and the dialog is not opened at all.
    Start();
    if (m_completionShown)
        return true;
    return CDialog::DoModal();
}

void RCheckReplace::WatchWindows()
{
    for (QObject* watched : {static_cast<QObject*>(m_document.data()), static_cast<QObject*>(m_viewWindow.data()),
                             static_cast<QObject*>(m_textWidget.data())}) {
        // The unique connection keeps a second DoModal from attaching the same handler twice.
        if (watched)
            connect(watched, &QObject::destroyed, this, &RCheckReplace::OnWindowGone, Qt::UniqueConnection);
    }
}

void RCheckReplace::OnWindowGone()
{
    // Ends the loop in RunCheck, which may still be on the stack below this call.
    m_done = true;
    // The check was cut short: it is not complete, and says nothing.
    m_completionShown = true;
    // The boxes, the page and the view may have gone with the window, so these pointers are
    // dropped without being used. With m_current null, the destructor does not touch a box either.
    m_boxes.clear();
    m_nextBox = 0;
    m_current = nullptr;
    m_editedBefore = nullptr;
    m_page = nullptr;
    m_view = nullptr;
    m_text.reset();
    m_block.clear();
    m_position = 0;
    m_wordOffset = 0;
    m_wordLength = 0;
    // The document's context goes with the document.
    if (m_fromDocument && !m_document)
        m_context = nullptr;
    // If the dialog is not visible yet, there is nothing to close; DoModal sees m_completionShown
    // and returns by itself.
    if (isVisible())
        reject();
}

void RCheckReplace::PrepareContext()
{
    if (!m_document)
        return;
    m_context = &CSpellContext::OfDocument(*m_document, parentWidget());
    // A dictionary that fails to open leads to the options dialog. If the user leaves it without
    // one, CanContinue asks again when the check begins.
    if (!m_context->IsOpen() && m_context->Open() != SPELLER_OK)
        OnOptions();
}

void RCheckReplace::Start()
{
    if (m_started)
        return;
    m_started = true;
    PrepareContext();
    m_alwaysSuggest->setChecked(m_context && m_context->GetAlwaysSuggest());
    // Fixes the size first, since the placement away from the text depends on the dialog's frame.
    adjustSize();

    if (m_document && !m_recognised) {
        // A false result means that no box with text was found, and NextBlock has then already
        // reported completion.
        if (NextBlock())
            RunCheck();
        return;
    }
    m_text = SpellTextOf(m_textWidget);
    LoadText();
    if (m_block.isEmpty() && !m_recognised)
        m_done = true;
    else
        RunCheck();
    MoveOutOfTheWay();
}

void RCheckReplace::LoadText()
{
    const QString text = m_text ? m_text->Text() : QString();
    // Positions in this block are handed to the control as text positions by SelectWord, so the
    // conversion must keep one byte for each character position.
    m_block = ToSpellerText(text);
    m_position = 0;
    m_wordOffset = 0;
    m_wordLength = 0;
    // A negative end means the selection has not been read. It is read once only: ReplaceWord
    // reloads the text later, when the control's selection is no longer the user's range.
    if (m_scope == SpellScope::SelectedText && m_selectionEnd < 0 && m_text) {
        const TextRange selection = m_text->Selection();
        m_position = std::clamp(selection.start, 0, static_cast<int>(m_block.size()));
        m_selectionEnd = std::clamp(selection.end, m_position, static_cast<int>(m_block.size()));
    }
}

void RCheckReplace::RunCheck()
{
    // CheckNextWord also returns SPELLER_OK after a block is used up or a word is changed
    // automatically, so one loop carries the check across boxes. ShowResult then takes m_lastCode,
    // not the returned value.
    while (CheckNextWord() == SPELLER_OK && !m_done) {
    }
    ShowResult(m_lastCode);
}

std::int32_t RCheckReplace::CheckNextWord()
{
    // Until the speller answers, no word counts as shown, so an early return cannot leave Change
    // acting on the previous flag.
    m_lastCode = -1;
    // Steps past the last flagged word. With position 10, offset 4 and length 5 the next check
    // starts at 19.
    m_position += m_wordOffset + m_wordLength;
    m_wordOffset = 0;
    m_wordLength = 0;
    if (CanContinue(1) == 0)
        return SPELLER_WORD_NOT_FOUND;

    std::int32_t offset = 0;
    std::int32_t length = 0;
    std::int32_t third = 0;
    // The block's length is known: a long text is not measured again at each step.
    std::int32_t code = m_context->CheckText(QByteArrayView(m_block).sliced(m_position), &offset, &length, &third);
    // A flag beyond the selection is outside the check.
    if (m_scope == SpellScope::SelectedText && m_position + offset >= m_selectionEnd)
        code = SPELLER_OK;
    m_lastCode = code;
    if (code == SPELLER_OK || code == -1) {
        // Both codes mean the rest of this block has nothing to show. If NextBlock loads another
        // box, LoadText sets the position back to 0.
        m_position = static_cast<int>(m_block.size());
        if (m_scope == SpellScope::SelectedText) {
            m_done = true;
            return SPELLER_OK;
        }
        // The next box starts afresh; without one the walk is done.
        (void)NextBlock();
        return SPELLER_OK;
    }
    m_wordOffset = offset;
    m_wordLength = length;
    // A word covered by an earlier Change All is replaced here and reported as SPELLER_OK, so the
    // loop goes on without stopping for the user.
    if ((code == SPELLER_WORD_NOT_FOUND || code == SPELLER_REPEATED_WORD) && ApplyChangeAll())
        return SPELLER_OK;
    return code;
}

// Returns 0 when the check cannot go on, 1 when a dictionary is available and 2 when a user
// dictionary is open. Mode 0 asks the user nothing, mode 1 asks for a missing dictionary, and mode
// 2 asks for a missing user dictionary too.
int RCheckReplace::CanContinue(int mode)
{
    // The spaces are skipped before CheckText measures its offset, so m_position and m_wordOffset
    // count from the same place.
    while (m_position < m_block.size() && m_block[m_position] == ' ')
        ++m_position;
    const bool pastSelection = m_scope == SpellScope::SelectedText && m_position >= m_selectionEnd;
    if (m_block.isEmpty() || pastSelection) {
        m_done = true;
        return 0;
    }
    if (!m_context)
        return 0;
    bool offered = false;
    int result = 1;
    if (!m_context->IsOpen()) {
        if (mode == 0)
            return 0;
        SpellMessage(Str::SelectValidDictionary.Text(), this);
        OnOptions();
        // Keeps one call from opening the options dialog a second time for the user dictionary.
        offered = true;
        result = m_context->IsOpen() ? 1 : 0;
    }
    if (m_context->CountOpenUserDictionaries() > 0)
        return 2;
    if (mode == 2) {
        if (!offered) {
            SpellMessage(QStringLiteral("Use Options dialog to select a user dictionary."), this);
            OnOptions();
        }
        if (m_context->CountOpenUserDictionaries() > 0)
            return 2;
    }
    return result;
}

QString RCheckReplace::FlaggedWord() const
{
    // A word is made of characters that the block holds as they are, so it comes from there, not from a copy of the
    // widget's whole text at each flag.
    const qsizetype start = std::clamp<qsizetype>(m_position + m_wordOffset, 0, m_block.size());
    // Start and length are both held within the block, as sliced requires; a word beyond the end
    // comes out empty.
    const qsizetype length = std::clamp<qsizetype>(m_wordLength, 0, m_block.size() - start);
    QStringDecoder decoder("windows-1252");
    return decoder(QByteArrayView(m_block).sliced(start, length));
}

void RCheckReplace::ShowCompletion()
{
    m_suggestions->clear();
    if (m_completionShown)
        return;
    // Set before the message is shown, because the message runs its own event loop and this must
    // not be entered again from there.
    m_completionShown = true;
    // The dialog goes before the message, which stands over the window the check was started from: a message over a
    // dialog that closes as soon as the message does leaves no window with the keyboard once both are gone.
    const bool shown = isVisible();
    if (shown)
        hide();
    SpellMessage(QStringLiteral("The spell check is complete."), parentWidget());
    if (shown)
        accept();
}

void RCheckReplace::ShowResult(std::int32_t code)
{
    // A finished walk takes precedence over the code, which may be left over from the last block.
    if (m_done && !m_completionShown) {
        ShowCompletion();
        return;
    }
    switch (code) {
    case SPELLER_OK:
        ShowCompletion();
        return;
    case SPELLER_WORD_NOT_FOUND:
    case SPELLER_REPEATED_WORD: {
        const QString word = FlaggedWord();
        m_word->setText(word);
        m_changeTo->setText(word);
        m_status->setText(code == SPELLER_REPEATED_WORD ? QStringLiteral("Repeated word.")
                                                        : QStringLiteral("Unknown word."));
        break;
    }
    case SPELLER_WORD_TOO_LONG:
        m_word->clear();
        m_changeTo->clear();
        m_status->setText(QStringLiteral("The word is too long."));
        return;
    default:
        m_word->clear();
        m_changeTo->clear();
        m_status->setText(CSpellContext::GetErrorText(code));
        return;
    }
    // Suggesting comes after Change to has been filled, since it works on that field, and it then
    // replaces the field with the first suggestion.
    if (m_alwaysSuggest->isChecked())
        OnSuggest();
    SelectWord();
}

void RCheckReplace::SelectWord()
{
    if (m_text) {
        const int start = m_position + m_wordOffset;
        m_text->Select({start, start + m_wordLength});
    }
}

// Puts the text of Change to in place of the flagged word and keeps the walk's place. LoadText
// resets the positions, so they are saved first and restored after it.
void RCheckReplace::ReplaceWord()
{
    if (!m_text)
        return;
    const QString replacement = m_changeTo->text();
    const std::int32_t offset = m_wordOffset;
    const int position = m_position;
    const auto oldLength = static_cast<int>(m_block.size());
    const std::int32_t oldWordLength = m_wordLength;
    const int selectionEnd = m_selectionEnd;
    SelectWord();
    m_text->ReplaceSelection(replacement);
    LoadText();
    // The control keeps what it can store of the replacement, so its length comes from the text as it now is.
    const int growth = static_cast<int>(m_block.size()) - oldLength;
    // If a word of 3 becomes one of 5, growth is 2: the word length becomes 5 and a selection end
    // of 30 becomes 32. The next check then starts after the replacement and does not examine it
    // again.
    m_position = position;
    m_wordOffset = offset;
    m_wordLength = std::max(0, oldWordLength + growth);
    if (selectionEnd >= 0)
        m_selectionEnd = selectionEnd + growth;
    SelectWord();
}

bool RCheckReplace::ApplyChangeAll()
{
    if (m_changeAllWords.isEmpty())
        return false;
    const QString word = FlaggedWord();
    // The match is exact, including case, so a pair stored for "teh" leaves "Teh" to be flagged.
    // The index found also picks the replacement, so the two lists must grow together.
    const auto found = m_changeAllWords.indexOf(word);
    if (found < 0)
        return false;
    // ReplaceWord takes its text from this field, so the stored replacement has to be put there
    // first.
    m_changeTo->setText(m_changeAllReplacements[found]);
    ReplaceWord();
    return true;
}

// Moves to the next box that has text, passing over empty ones. On the first call no page is set,
// so NextObject fails and NextPage takes the current page; later calls go through that page's
// remaining boxes.
bool RCheckReplace::NextBlock()
{
    while (NextObject()) {
        if (!m_block.isEmpty()) {
            MoveOutOfTheWay();
            return true;
        }
    }
    if (NextPage()) {
        MoveOutOfTheWay();
        return true;
    }
    // Must be set before ShowResult, which reports completion because of it.
    m_done = true;
    ShowResult(SPELLER_OK);
    EndEditingOfWalkedBox();
    return false;
}

bool RCheckReplace::NextPage()
{
    // Only the current page is checked, once.
    if (m_done || !m_document || m_recognised || m_pageTaken)
        return false;
    m_pageTaken = true;
    m_page = m_document->GetCurrentPage();
    if (!m_page)
        return false;
    while (NextObject()) {
        if (!m_block.isEmpty())
            return true;
    }
    return false;
}

bool RCheckReplace::NextObject()
{
    if (m_done || !m_page || !m_view)
        return false;
    CAnnotList& layer = m_page->GetAnnotList();
    if (!m_boxesTaken) {
        // The list is gathered once per check, so boxes selected or activated during the walk do
        // not alter it.
        m_boxesTaken = true;
        if (m_scope == SpellScope::SelectedText) {
            if (CTextBox* edited = layer.GetActiveTextBox())
                m_boxes = {edited};
        } else {
            const CAnnotList& walked = m_scope == SpellScope::SelectedObjects ? m_page->GetSelectionList() : layer;
            m_boxes = walked.FindAllKindOf<CTextBox>();
        }
    }
    if (m_nextBox >= m_boxes.size())
        return false;
    // Closes the previous box's control before the next one opens.
    if (m_current && m_current != m_boxes[m_nextBox])
        m_current->HideTextControl();
    m_current = m_boxes[m_nextBox++];
    // A box has its control only once it has been edited, so the walk edits each one.
    if (!m_current->IsEditing())
        m_current->BeginEdit(*m_view);
    m_text = SpellTextOf(m_current->GetTextControl());
    LoadText();
    return true;
}

void RCheckReplace::EndEditingOfWalkedBox()
{
    // The box that was being edited before the check goes on being edited; the view resumes it.
    if (m_current && m_current != m_editedBefore)
        m_current->HideTextControl();
    // Makes a second call, such as the one from the destructor, do nothing.
    m_current = nullptr;
}

void RCheckReplace::MoveOutOfTheWay()
{
    if (!m_text || !m_text->Widget())
        return;
    const CRect control = m_text->ScreenRect();
    QScreen* screen = m_text->Widget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->geometry();
    QRect frame = frameGeometry();
    // Before it is first shown the dialog would be centred over its owner's window, so that is where it starts from.
    if (!isVisible() && !testAttribute(Qt::WA_Moved)) {
        const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
        frame.moveCenter(over ? QRect(over->mapToGlobal(QPoint(0, 0)), over->size()).center()
                              : screen->availableGeometry().center());
    }
    const auto rect = [](const QRect& from) {
        // QRect's right and bottom are one less than left plus width and top plus height, so the
        // edges are computed from the size. A rectangle at 0 with width 100 gives 100, not 99.
        return CRect{from.left(), from.top(), from.left() + from.width(), from.top() + from.height()};
    };
    const CRect dialog = rect(frame);
    const CPoint place = PlaceOutOfTheWay(dialog, control, rect(desktop));
    // Moving even to the same place marks the dialog as positioned, which keeps Qt from choosing
    // its own place when it is first shown.
    if (place != dialog.TopLeft() || !testAttribute(Qt::WA_Moved))
        move(place.x, place.y);
}

void RCheckReplace::OnIgnore()
{
    // Nothing has to be marked: CheckNextWord steps over the flagged word by itself.
    RunCheck();
}

void RCheckReplace::OnIgnoreAll()
{
    // Skipping needs an open user dictionary. If the user does not choose one, the check stays at
    // this word.
    if (CanContinue(2) != 2)
        return;
    (void)m_context->AddToSkipList(ToSpellerText(m_word->text()).constData());
    RunCheck();
}

bool RCheckReplace::IsWordShown() const
{
    return m_lastCode == SPELLER_WORD_NOT_FOUND || m_lastCode == SPELLER_REPEATED_WORD;
}

void RCheckReplace::OnChange()
{
    // Only a word that is shown has a replacement: a word too long, or a code's message, leaves the word field and
    // Change to empty, and replacing would take the user's text away.
    if (IsWordShown())
        ReplaceWord();
    RunCheck();
}

void RCheckReplace::OnChangeAll()
{
    if (!IsWordShown()) {
        RunCheck();
        return;
    }
    // Tested before the text is touched, so a refusal leaves the word unchanged.
    if (CanContinue(2) != 2)
        return;
    const QString word = m_word->text();
    const QString replacement = m_changeTo->text();
    ReplaceWord();
    (void)m_context->AddChangePair(ToSpellerText(word).constData(), ToSpellerText(replacement).constData());
    if (!word.isEmpty()) {
        // Later occurrences are replaced from these lists by ApplyChangeAll. An empty word is not
        // stored.
        m_changeAllWords.append(word);
        m_changeAllReplacements.append(replacement);
    }
    RunCheck();
}

void RCheckReplace::OnAdd()
{
    // Adds the original word, not the text of Change to, and does not resume the check. Only a
    // failure is reported.
    const QString word = m_word->text();
    if (word.isEmpty() || !m_context)
        return;
    const std::int32_t code =
        m_context->AddUserWordAt(CSpellContext::UserListSlot, ToSpellerText(word).constData(), 0, 1, nullptr);
    if (code != SPELLER_OK)
        MessageBox(CSpellContext::GetErrorText(code), {.icon = BoxIcon::Warning, .owner = this});
}

// Tests the text in Change to and reports in the status line only. The position and m_lastCode
// stay as they are, so the flagged word can still be changed.
void RCheckReplace::OnCheck()
{
    if (CanContinue(1) == 0)
        return;
    m_status->setText(QStringLiteral("Checking spelling..."));
    std::int32_t offset = 0;
    std::int32_t length = 0;
    std::int32_t third = 0;
    m_status->setText(
        CheckStatusText(m_context->CheckText(ToSpellerText(m_changeTo->text()).constData(), &offset, &length, &third)));
}

void RCheckReplace::OnSuggest()
{
    if (CanContinue(1) == 0)
        return;
    m_suggestions->clear();
    const QByteArray word = ToSpellerText(m_changeTo->text());
    if (word.isEmpty())
        return;
    m_status->setText(QStringLiteral("Suggesting..."));
    QStringList found;
    // The first call starts the series and the next ones continue it; a code other than
    // SPELLER_ALTERNATE_RETURNED ends it, so an error simply leaves fewer suggestions.
    for (std::int32_t code = m_context->GetFirstAlternate(word.constData()); code == SPELLER_ALTERNATE_RETURNED;
         code = m_context->GetNextAlternate(word.constData()))
        found.append(m_context->GetAlternate());
    // The list's signals are held back while it is filled, and Change to is set directly below.
    const QSignalBlocker quiet(m_suggestions);
    m_suggestions->addItems(found);
    if (!found.isEmpty()) {
        m_changeTo->setText(found.first());
        m_suggestions->setCurrentRow(0);
    }
    const auto count = static_cast<int>(found.size());
    m_status->setText(count == 1 ? QStringLiteral("%1 word suggested").arg(count)
                                 : QStringLiteral("%1 words suggested").arg(count));
}

void RCheckReplace::OnAlwaysSuggest()
{
    if (m_context)
        m_context->SetAlwaysSuggest(m_alwaysSuggest->isChecked());
    if (m_alwaysSuggest->isChecked())
        OnSuggest();
    else
        m_suggestions->clear();
}

void RCheckReplace::OnOptions()
{
    // The text in Change to goes along to the options dialog; without a context nothing opens.
    if (m_context)
        RunSpellingOptions(this, *m_context, m_changeTo->text());
}

} // namespace kvx
