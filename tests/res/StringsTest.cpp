/*
 * Checks the text formatting and the tables of numbered strings and commands. The formatting tests
 * compare finished texts, the uniqueness test reads the declarations from the source headers, and
 * the last test goes through the command table itself.
 */
#include "res/Strings.h"
#include "res/Commands.h"
#include "tests/support/ProjectPaths.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace kvx {
namespace {

TEST(Strings, PlaceholdersAreFilled)
{
    EXPECT_EQ(Str::TotalPages.Format(12), "Total pages: 12");
    // The 5 becomes 05, and signed, unsigned and long arguments may be mixed.
    EXPECT_EQ(Str::GraphicSize.Format(8, 5, 11U, 50L), "width: 8.05  height: 11.50 ");
    EXPECT_EQ(Str::CouldNotCreateImage.Format(Str::CannotMakeStamp),
              "Could not create image for file\nCannot make stamp.");
    EXPECT_EQ(FormatText("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(FormatText("[%6.2f|%2u]", {1.5, 9}), "[  1.50| 9]");
}

TEST(Strings, PercentSignsThatAreNoPlaceholdersSurvive)
{
    // Inserted text is not scanned again. If it were, the path's own %s would swallow "more".
    EXPECT_EQ(FormatText("%s and %s", {"/tmp/50%s%1.fxs", "more"}), "/tmp/50%s%1.fxs and more");
    // A placeholder without an argument stays as written.
    EXPECT_EQ(FormatText("%d% done, %s", {50}), "50% done, %s");
    EXPECT_EQ(Str::MenuView100.Format(1), "&100%");
}

/// The constants are in no table, so their declarations are read.
void ExpectEachNumberOnce(const QString& type)
{
    // Captures the name and the number. The number may stand on the line after the brace, since \s
    // also matches a line break.
    const QRegularExpression declaration("constexpr " + type + R"( (\w+)\{\s*(\d+))");
    std::map<int, QString> names;
    for (QDirIterator files(test::SourcePath("src/res"), {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& match : declaration.globalMatch(QString::fromUtf8(file.readAll()))) {
            // emplace keeps the first entry when the number is taken, so the message can name both
            // constants. The map spans all headers, which catches clashes between files.
            const auto [first, added] = names.emplace(match.captured(2).toInt(), match.captured(1));
            EXPECT_TRUE(added) << qPrintable(match.captured(1) + " has the number of " + first->second);
        }
    }
    // Without this, a moved folder or another style of declaration would match nothing and pass.
    EXPECT_FALSE(names.empty());
}

TEST(Ids, NoNumberIsGivenTwice)
{
    ExpectEachNumberOnce("StringId");
    ExpectEachNumberOnce("CommandId");
}

TEST(Commands, EachRowIsFoundByItsIdAndHasAPrompt)
{
    for (const CommandInfo& command : AllCommands()) {
        // Comparing addresses also catches a repeated id, as the search can return only one of the
        // two rows.
        EXPECT_EQ(FindCommand(command.id), &command) << command.id.Value();
        EXPECT_STRNE(command.prompt, "") << command.id.Value();
    }
    EXPECT_EQ(FindCommand(CommandId()), nullptr);
}

} // namespace
} // namespace kvx
