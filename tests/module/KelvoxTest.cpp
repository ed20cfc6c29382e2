/*
 * Runs the built kelvox program as a child process and checks its exit status, standard output and
 * standard error for help, for version and for bad arguments.
 */
#include "tests/support/ProjectPaths.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

struct Outcome {
    int status;
    QString out;
    QString error;
};

Outcome Kelvox(const QStringList& arguments)
{
    QProcess kelvox;
    kelvox.start(BuildPath("kelvox"), arguments);
    // A wait that fails or passes 60 seconds is reported, yet the function goes on: ASSERT_TRUE
    // returns without a value and cannot stand in a function that gives back an Outcome.
    EXPECT_TRUE(kelvox.waitForFinished(60000));
    return {kelvox.exitCode(), kelvox.readAllStandardOutput(), kelvox.readAllStandardError()};
}

TEST(Kelvox, AnswersHelpAndVersion)
{
    const Outcome help = Kelvox({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: kelvox [FILE...]")) << qPrintable(help.out);

    const Outcome version = Kelvox({"a.fxs", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QString("kelvox %1\n").arg(KVX_VERSION));
}

TEST(Kelvox, RefusesABadArgumentInOneLine)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"-x"}, "unknown option: -x"},        {{"a.fxs", "--preveiw"}, "unknown option: --preveiw"},
        {{"--preview"}, "no file to preview"}, {{"say \"hi\".fxs"}, "not a usable file name"},
        {{""}, "not a usable file name"},      {{QString(300, 'n')}, "cannot read the file names"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome run = Kelvox(arguments);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_TRUE(run.error.startsWith("kelvox: ")) << qPrintable(run.error);
        EXPECT_TRUE(run.error.contains(message)) << qPrintable(run.error);
        // Exactly one newline means the whole refusal is that one message, with no usage text
        // after it.
        EXPECT_EQ(run.error.count('\n'), 1) << qPrintable(run.error);
        EXPECT_TRUE(run.out.isEmpty());
    }
}

} // namespace
} // namespace kvx::test
