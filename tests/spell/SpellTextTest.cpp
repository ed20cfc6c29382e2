/*
 * Checks the adapter through which the speller reads and changes the text of a widget. One test
 * takes three kinds of editor through the same steps of selecting, replacing and locating, and the
 * other covers pointers and widgets that offer no text, including a widget destroyed before its
 * adapter.
 */
#include "spell/SpellText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <gmock/gmock.h>

#include <functional>

namespace kvx::test {
namespace {

// `make` returns a widget without a parent, which the caller has to own.
struct EditorCase {
    const char* name;
    std::function<QWidget*(const QString&)> make;
};

// Each editor counts positions alike: one per UTF-16 unit, a paragraph break being one.
TEST(SpellText, EveryEditorSelectsAndReplacesInItsOwnPositions)
{
    const EditorCase cases[] = {
        {"line", [](const QString& text) { return new QLineEdit(text); }},
        {"plain", [](const QString& text) { return new QPlainTextEdit(text); }},
        {"rich",
         [](const QString& text) {
             // The constructor of QTextEdit would read the text as HTML, so it is set as plain
             // text afterwards.
             auto* rich = new QTextEdit;
             rich->setPlainText(text);
             return rich;
         }},
    };
    for (const EditorCase& editor : cases) {
        SCOPED_TRACE(editor.name);
        // A QLineEdit holds a single line, so its text has no paragraph break. The string_view
        // makes this compare characters and not pointers.
        const bool lines = editor.name != std::string_view("line");
        const QString text = lines ? u"Dear \U0001F600\nI recieve it"_qs : u"\U0001F600 I recieve it"_qs;
        std::unique_ptr<QWidget> widget(editor.make(text));
        widget->move(40, 30);
        widget->show();
        const auto adapter = SpellTextOf(widget.get());
        ASSERT_TRUE(adapter);
        EXPECT_EQ(adapter->Widget(), widget.get());
        EXPECT_EQ(adapter->Text(), text);

        // The emoji takes two UTF-16 units, so the word starts at 10 in the two-line text and at 5
        // in the other. Counting whole characters would give 9 and 4.
        const int start = static_cast<int>(text.indexOf(u"recieve"));
        adapter->Select({start, start + 7});
        EXPECT_EQ(adapter->Selection(), (TextRange{start, start + 7}));
        adapter->ReplaceSelection(u"receive"_qs);
        EXPECT_EQ(adapter->Text(), QString(text).replace(u"recieve"_qs, u"receive"_qs));
        // The new text stays selected, so the next replacement acts on it without another Select.
        // With "get" the selection shrinks to 3 units.
        EXPECT_EQ(adapter->Selection(), (TextRange{start, start + 7}));
        adapter->ReplaceSelection(u"get"_qs);
        EXPECT_EQ(adapter->Selection(), (TextRange{start, start + 3}));
        EXPECT_TRUE(adapter->Text().endsWith(u"I get it"));

        const CRect screen = adapter->ScreenRect();
        // The widget was moved from the corner, which helps to tell screen coordinates from the
        // widget's own.
        const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(screen, CRect::FromSize({corner.x(), corner.y()}, {widget->width(), widget->height()}));
    }
}

TEST(SpellText, OnlyLiveWidgetsAreTakenAndOthersHaveNoText)
{
    EXPECT_FALSE(SpellTextOf(nullptr));
    auto* gone = new QLineEdit(u"Pleese"_qs);
    delete gone;
    // The pointer dangles, so SpellTextOf has to recognise live widgets without reading through
    // it.
    EXPECT_FALSE(SpellTextOf(gone));

    QWidget plain;
    const auto other = SpellTextOf(&plain);
    // A live widget that is no editor still gets an adapter, but its text is empty and replacing
    // does nothing.
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Text(), QString());
    other->ReplaceSelection(u"word"_qs);
    EXPECT_EQ(other->Text(), QString());

    // An adapter outlives its widget quietly.
    auto line = std::make_unique<QLineEdit>(u"Pleese"_qs);
    const auto adapter = SpellTextOf(line.get());
    line.reset();
    EXPECT_EQ(adapter->Widget(), nullptr);
    EXPECT_EQ(adapter->Text(), QString());
    // Has no result to compare: the call only has to return without touching the destroyed editor.
    adapter->ReplaceSelection(u"Please"_qs);
}

} // namespace
} // namespace kvx::test
