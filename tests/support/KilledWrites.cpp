#include "tests/support/KilledWrites.h"

#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

namespace kvx::test {
namespace {

constexpr const char* CaseVariable = "KVX_KILLED_CASE";
constexpr const char* PointVariable = "KVX_KILLED_AT";
constexpr const char* FolderVariable = "KVX_KILLED_FOLDER";
constexpr int ChildFailed = 3;
constexpr int MostPoints = 500;
constexpr int ChildTimeout = 120'000;

/// The name that SafeFile gives a draft: hidden, and with no extension to be taken for a fax, picture or list by.
bool IsDraft(const QString& name)
{
    static const QRegularExpression draft(R"(^\.kvx-[0-9a-f]+$)");
    return draft.match(QFileInfo(name).fileName()).hasMatch();
}

void Prepare(const QString& folder, const KilledWrite& write)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    write.prepare(folder);
}

struct Outcome {
    bool killed = false;
    int exitCode = 0;
    QByteArray output;
};

Outcome RunChild(const KilledWrite& write, const QString& folder, int point)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(CaseVariable, write.name);
    environment.insert(PointVariable, QString::number(point));
    environment.insert(FolderVariable, folder);
    // A killed child removes none of its temporary files, so they go where this test's own are removed.
    const QString temporary = ScratchPath("temporary");
    QDir().mkpath(temporary);
    environment.insert("TMPDIR", temporary);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    if (!child.waitForFinished(ChildTimeout))
        child.kill();
    child.waitForFinished();
    return {child.exitStatus() == QProcess::CrashExit, child.exitCode(), child.readAll()};
}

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
        if (qEnvironmentVariable(CaseVariable) == write.name)
            CarryOutInChild(write);
        return;
    }

    const QString folder = ScratchPath("killed/" + write.name);
    Prepare(folder, write);
    const FolderState old = Snapshot(folder, write.parts);

    std::vector<std::pair<int, FolderState>> leftovers;
    std::optional<FolderState> made;
    for (int point = 1; point <= MostPoints && !made; ++point) {
        Prepare(folder, write);
        const Outcome outcome = RunChild(write, folder, point);
        if (!outcome.killed && outcome.exitCode != 0) {
            ADD_FAILURE() << qPrintable(write.name) << ": the child ended with " << outcome.exitCode << "\n"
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
    EXPECT_NE(*made, old) << qPrintable(write.name) << " changed nothing";
    EXPECT_FALSE(leftovers.empty()) << qPrintable(write.name) << " wrote nothing";

    for (const auto& [point, now] : leftovers)
        ExpectOldOrNew(now, old, *made, QStringLiteral("%1, killed at point %2").arg(write.name).arg(point));
}

} // namespace kvx::test
