/*
 * Runs one file change over and over in child processes, each told to die one file operation later
 * than the last, and compares what each leaves with the folder before and after a complete change.
 * Parent and child run the same test body: environment variables give the child its case, point
 * and folder, and the case variable marks a process as a child. The parent lays the folder out
 * afresh before each child and takes a snapshot after it. It judges the snapshots only once a
 * child has survived, since the new contents are not known before.
 */
#include "tests/support/KilledWrites.h"

#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvx::test {
namespace {

constexpr const char* CaseVariable = "KVX_KILLED_CASE";
constexpr const char* PointVariable = "KVX_KILLED_AT";
constexpr const char* FolderVariable = "KVX_KILLED_FOLDER";
constexpr int ChildFailed = 3;
// Bounds the search, so that a writer still being killed at this point fails the test instead of
// looping on.
constexpr int MostPoints = 500;

/// The name that SafeFile gives a draft: hidden, and with no extension to be taken for a fax, picture or list by.
bool IsDraft(const QString& name)
{
    static const QRegularExpression draft(R"(^\.kvx-[0-9a-f]+$)");
    return draft.match(QFileInfo(name).fileName()).hasMatch();
}

// Starting from an empty folder keeps drafts and half-changed files of one child from reaching the
// next.
void Prepare(const QString& folder, const KilledWrite& write)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    write.prepare(folder);
}

struct Outcome {
    bool killed = false; ///< By the SIGKILL that it was to die of; any other signal is a crash.
    int status = 0;      ///< The exit code, or the signal that ended it.
    QByteArray output;
};

Outcome RunChild(const KilledWrite& write, const QString& folder, int point)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // A killed child removes none of its temporary files, so they go where this test's own are removed.
    const QString temporary = ScratchPath("temporary");
    QDir().mkpath(temporary);
    // These arrays own the text that `environment` points into, so they must stay alive and
    // unchanged until posix_spawn returns.
    std::vector<QByteArray> settings{
        QByteArray(CaseVariable) + '=' + write.name.toUtf8(),
        QByteArray(PointVariable) + '=' + QByteArray::number(point),
        QByteArray(FolderVariable) + '=' + QFile::encodeName(folder),
        "TMPDIR=" + QFile::encodeName(temporary),
    };
    std::vector<char*> environment(settings.size());
    std::ranges::transform(settings, environment.begin(), [](QByteArray& setting) { return setting.data(); });
    // The inherited TMPDIR is dropped so that the name does not occur twice. The seven characters
    // compared include the equals sign, so a variable called TMPDIRX would be kept.
    for (char** inherited = environ; *inherited; ++inherited) {
        if (std::strncmp(*inherited, "TMPDIR=", 7) != 0)
            environment.push_back(*inherited);
    }
    environment.push_back(nullptr);

    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    // The exact suite and test name bring the child back to the same call of
    // ExpectOldOrNewWhereverKilled, where it takes the child's branch.
    QByteArray filter = "--gtest_filter=" + QByteArray(test.test_suite_name()) + '.' + test.name();
    char* arguments[] = {const_cast<char*>(program.constData()), filter.data(), nullptr};
    const QByteArray log = QFile::encodeName(ScratchPath("child.log"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions are carried out in the order they were added, so standard error follows standard
    // output into the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {false, -1, "cannot start the child"};

    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    QFile output(QFile::decodeName(log));
    const QByteArray said = output.open(QIODevice::ReadOnly) ? output.readAll() : QByteArray();
    // Death by another signal gives killed = false with a nonzero status, such as 11 for SIGSEGV,
    // which the caller reports as a failure.
    if (WIFSIGNALED(status))
        return {WTERMSIG(status) == SIGKILL, WTERMSIG(status), said};
    return {false, WEXITSTATUS(status), said};
}

// An absent file is nullopt and equals another absent one, so a file not yet created or already
// removed passes. Parts may be mixed when all three states have the same number of them: with old
// {A, B} and new {C, D}, both {C, B} and {A, D} pass, and {C, X} does not.
bool IsOldOrNew(const std::optional<std::vector<Bytes>>& now, const std::optional<std::vector<Bytes>>& old,
                const std::optional<std::vector<Bytes>>& made)
{
    if (now == old || now == made)
        return true;
    if (!now || !old || !made || now->size() != old->size() || now->size() != made->size())
        return false;
    for (std::size_t part = 0; part < now->size(); ++part) {
        if ((*now)[part] != (*old)[part] && (*now)[part] != (*made)[part])
            return false;
    }
    return true;
}

std::optional<std::vector<Bytes>> Find(const FolderState& state, const QString& name)
{
    const auto found = state.find(name);
    return found == state.end() ? std::nullopt : std::optional(found->second);
}

// Returns to no caller: _Exit skips destructors and exit handlers, so the streams are flushed
// first to get failure messages into the log. An exit code of 0 tells the parent that the point
// lies beyond the last file operation.
void CarryOutInChild(const KilledWrite& write)
{
    const int point = qEnvironmentVariableIntValue(PointVariable);
    write.write(qEnvironmentVariable(FolderVariable), [point] { DieAtFileOperation(point); });
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? ChildFailed : 0);
}

} // namespace

FolderState Snapshot(const QString& folder, const FileParts& parts)
{
    FolderState state;
    const QDir root(folder);
    // Hidden files are listed too, so a leftover whose name is not a draft's is judged like any
    // other file.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = root.relativeFilePath(path);
        if (!IsDraft(name))
            state[name] = parts ? parts(path) : std::vector<Bytes>{ReadFile(path)};
    }
    return state;
}

void ExpectOldOrNew(const FolderState& now, const FolderState& old, const FolderState& made, const QString& when)
{
    // Names come from all three states, so a vanished file and a stray one are both judged. A
    // stray one has neither an old nor a new state to match, and fails.
    std::set<QString> names;
    for (const FolderState* state : std::initializer_list<const FolderState*>{&old, &made, &now}) {
        for (const auto& [name, parts] : *state)
            names.insert(name);
    }
    for (const QString& name : names) {
        EXPECT_TRUE(IsOldOrNew(Find(now, name), Find(old, name), Find(made, name)))
            << qPrintable(when) << ": " << qPrintable(name) << " is neither the old file nor the new one";
    }
}

void ExpectOldOrNewWhereverKilled(const KilledWrite& write)
{
    if (qEnvironmentVariableIsSet(CaseVariable)) {
        // A test may try several writes in turn, so a child passes over the cases that are not its
        // own.
        if (qEnvironmentVariable(CaseVariable) == write.name)
            CarryOutInChild(write);
        return;
    }

    const QString folder = ScratchPath("killed/" + write.name);
    Prepare(folder, write);
    const FolderState old = Snapshot(folder, write.parts);

    std::vector<std::pair<int, FolderState>> leftovers;
    std::optional<FolderState> made;
    // A writer with three file operations is killed at points 1, 2 and 3; the child for point 4
    // runs to its end and supplies `made`, which stops the loop.
    for (int point = 1; point <= MostPoints && !made; ++point) {
        Prepare(folder, write);
        const Outcome outcome = RunChild(write, folder, point);
        if (!outcome.killed && outcome.status != 0) {
            ADD_FAILURE() << qPrintable(write.name) << ", killed at point " << point << ": the child ended with "
                          << outcome.status << "\n"
                          << outcome.output.constData();
            return;
        }
        const FolderState now = Snapshot(folder, write.parts);
        if (outcome.killed)
            leftovers.emplace_back(point, now);
        else
            made = now;
    }
    ASSERT_TRUE(made) << qPrintable(write.name) << " was still writing at point " << MostPoints;
    // Were both states equal, or no child killed, the comparisons below would prove nothing.
    EXPECT_NE(*made, old) << qPrintable(write.name) << " changed nothing";
    EXPECT_FALSE(leftovers.empty()) << qPrintable(write.name) << " wrote nothing";

    for (const auto& [point, now] : leftovers)
        ExpectOldOrNew(now, old, *made, QStringLiteral("%1, killed at point %2").arg(write.name).arg(point));
}

} // namespace kvx::test
