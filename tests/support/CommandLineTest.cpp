/*
 * Checks how a command line becomes a switch code and a list of typed file names. Parse flattens
 * both into one string, so each case is a line and the text expected for it.
 */
#include "support/CommandLine.h"
#include "support/PathOrList.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// The switch code (-1 when untouched), then "type:name" for each item.
std::string Parse(const QString& line)
{
    int code = -1;
    HGLOBAL list = 0;
    const bool succeeded = ProcessCommandLine(qUtf8Printable(line), &code, &list);
    // A list has to come back exactly when the call reports success.
    EXPECT_EQ(succeeded, list != 0);

    QString result = QString::number(code);
    for (const FileSetItem& item : PathOrList::FromBlock(list).value_or(PathOrList()).Items())
        result += '|' + QString::number(static_cast<int>(item.type)) + ':' + item.name;
    FSHandleDelete(list);
    return result.toStdString();
}

} // namespace

TEST(CommandLine, SwitchesNamesAndTypes)
{
    // The blank after a switch matters: "/pt a.fxs" is code 1, but "/pt" alone is code 2 with a
    // file named "t", and "/p" is 255 where "/p " is 2. Quotes keep a leading slash from being
    // read as a switch, and an empty pair ends the list.
    const std::pair<QString, const char*> cases[] = {
        {"/pt a.fxs", "1|14:a.fxs"},
        {"  -pa.fxs", "2|14:a.fxs"},
        {"/pt", "2|14:t"},
        {"/v x.cvr y.cvr", "0|10:x.cvr|14:y.cvr"},
        {"/8 notes.txt b.fxs", "8|11:notes.txt|14:b.fxs"},
        {"/9 notes.Txt", "9|12:notes.Txt"},
        {"/x notes.txt", "10|13:notes.txt"},
        {".TXT", "0|14:.TXT"},
        {R"("/my fax.fxs"b.fxs "open end)", "0|14:/my fax.fxs|14:b.fxs|14:open end"},
        {R"(a "" b)", "0|14:a"},
        {"/P a.fxs", "255"},
        {"/p", "255"},
        {"/p ", "2"},
        {"/", "-1"},
        {"  ", "-1"},
        {"", "-1"},
        {"@", "0"},
        {"\"", "0"},
        {"a.fxs " + QString(260, 'n'), "0"},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(Parse(line), expected) << qPrintable(line);
}

TEST(CommandLine, AListFileTakesThePlaceOfTheRest)
{
    for (const char* lineEnd : {"\r\n", "\n"}) {
        // Each "$" becomes the line end under test. The line "xy" yields no item, and the types
        // still follow the switch ahead of the "@".
        const QString path = WriteTextFile("my list", QByteArray("a.txt$xy$\"b c.fxs\"$d.fxs").replace("$", lineEnd));
        EXPECT_EQ(Parse("/8 @\"" + path + "\" ignored"), "8|11:a.txt|14:b c.fxs|14:d.fxs");
    }
    // A list file that cannot be found gives an empty list; the rest of the line does not step in
    // for it.
    EXPECT_EQ(Parse("@" + ScratchPath("missing") + " ignored"), "0");
}

} // namespace kvx::test
