#pragma once

#include "platform/window/Dialog.h"
#include "spell/SpellText.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace kvx {

class CBaseDoc;
class CBasePage;
class CSpellContext;
class CTextBox;
class IAnnotView;

/// What a spelling dialog walks.
enum class SpellScope {
    /// Every text box of the current page; also the recognised text.
    EntirePage = 1,
    /// The text boxes among the page's selected objects.
    SelectedObjects = 2,
    /// One widget of a host's, or of the module's.
    TextControl = 3,
    /// The selected text of the box being edited.
    SelectedText = 4,
};

/// The Spelling dialog: it walks a text word by word through a speller context, shows each word that the speller
/// flags and lets the user ignore, replace or add it, or ask for suggestions. Offsets in the block that it checks
/// are positions in the widget, one byte for each UTF-16 unit.
class RCheckReplace : public CDialog {
    Q_OBJECT

public:
    /// The text boxes of the document's current page in `scope`: EntirePage, SelectedObjects or SelectedText.
    RCheckReplace(QWidget* owner, CBaseDoc& document, IAnnotView& view, SpellScope scope);
    /// The recognised text, whose widget is the recognised-text view's editor.
    RCheckReplace(QWidget* owner, CBaseDoc& document, QTextEdit& text);
    /// A text widget of a host's, on a context that the caller owns.
    RCheckReplace(QWidget* owner, QWidget* textWidget, CSpellContext& context);
    ~RCheckReplace() override;

    /// Shows nothing when the check ends before a word is flagged, and then says so and returns true.
    [[nodiscard]] bool DoModal() override;

    // The controls, for the user's part in tests.
    [[nodiscard]] QLabel& WordLabel() const { return *m_word; }
    [[nodiscard]] QLabel& StatusLine() const { return *m_status; }
    [[nodiscard]] QLineEdit& ChangeTo() const { return *m_changeTo; }
    [[nodiscard]] QListWidget& Suggestions() const { return *m_suggestions; }
    [[nodiscard]] QCheckBox& AlwaysSuggest() const { return *m_alwaysSuggest; }
    /// The button labelled `text`, mnemonic included, such as "C&hange All"; null when there is none.
    [[nodiscard]] QPushButton* Button(const QString& text) const;

private:
    void BuildControls();
    void Start();
    /// Opens the document's context when it is not open, and Spelling Options when that fails.
    void PrepareContext();

    // Loading
    /// Takes the widget's text as it now is, from its start; in SelectedText, the first time, from the selection.
    void LoadText();

    // Checking
    void RunCheck();
    [[nodiscard]] std::int32_t CheckNextWord();
    [[nodiscard]] int CanContinue(int mode);
    void ShowResult(std::int32_t code);
    void ShowCompletion();
    void SelectWord();
    void ReplaceWord();
    [[nodiscard]] bool ApplyChangeAll();
    /// Whether the last step flagged a word that is shown, unknown or repeated, and so can be replaced.
    [[nodiscard]] bool IsWordShown() const;
    [[nodiscard]] QString FlaggedWord() const;

    // The walk over the page's text boxes
    [[nodiscard]] bool NextBlock();
    [[nodiscard]] bool NextPage();
    [[nodiscard]] bool NextObject();
    void EndEditingOfWalkedBox();
    void MoveOutOfTheWay();
    /// Watches the windows that the check works in: should one go while the dialog runs, the check ends.
    void WatchWindows();
    /// The document, the view or the text widget has gone: nothing of the check is touched again, and it ends.
    void OnWindowGone();

    // Commands
    void OnIgnore();
    void OnIgnoreAll();
    void OnChange();
    void OnChangeAll();
    void OnAdd();
    void OnCheck();
    void OnSuggest();
    void OnAlwaysSuggest();
    void OnOptions();

    QLabel* m_word = nullptr;
    QLabel* m_status = nullptr;
    QLineEdit* m_changeTo = nullptr;
    QListWidget* m_suggestions = nullptr;
    QCheckBox* m_alwaysSuggest = nullptr;
    std::vector<QPushButton*> m_buttons;

    // The document, the view and the text widget can go while the dialog runs, so each is watched.
    QPointer<CBaseDoc> m_document;
    IAnnotView* m_view = nullptr;
    QPointer<QWidget> m_viewWindow;
    bool m_fromDocument = false;
    CBasePage* m_page = nullptr;
    CSpellContext* m_context = nullptr;
    SpellScope m_scope;
    bool m_recognised = false;

    // The walk: the boxes of the scope and the next one's index, the box shown and the one edited before.
    std::vector<CTextBox*> m_boxes;
    std::size_t m_nextBox = 0;
    bool m_boxesTaken = false;
    bool m_pageTaken = false;
    CTextBox* m_current = nullptr;
    CTextBox* m_editedBefore = nullptr;

    QPointer<QWidget> m_textWidget;
    std::unique_ptr<ISpellText> m_text;
    QByteArray m_block;
    int m_position = 0;
    std::int32_t m_wordOffset = 0;
    std::int32_t m_wordLength = 0;
    /// In SelectedText, the selection's end; -1 until read.
    int m_selectionEnd = -1;

    bool m_done = false;
    std::int32_t m_lastCode = -1;
    bool m_completionShown = false;
    bool m_started = false;

    QStringList m_changeAllWords;
    QStringList m_changeAllReplacements;
};

/// Checks the text of `control`, one of the widgets that SpellTextOf takes, on a context of its own, as
/// SpellCheckRtfCtl does for a host. Nothing is shown for a widget that is not alive.
void CheckTextWidget(QWidget* control);

} // namespace kvx
