#pragma once

#include "platform/memory/Bytes.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace kvx::test {

/// The parts of a file that are written whole, one after the other.
using FileParts = std::function<std::vector<Bytes>(const QString& path)>;

/// A way of changing the files in a folder, to be tried with the process killed at each point of it.
struct KilledWrite {
    /// Names the case in failures, and to the child process that carries it out.
    QString name;
    /// Lays out the old files in `folder`.
    std::function<void(const QString& folder)> prepare;
    /// Changes the files in `folder`, calling `startDying` once, just before the change.
    std::function<void(const QString& folder, const std::function<void()>& startDying)> write;
    /// The whole file unless told otherwise.
    FileParts parts = {};
};

/// The parts of each file under a folder, by its name there. The drafts of unfinished writes are left out.
using FolderState = std::map<QString, std::vector<Bytes>>;

[[nodiscard]] FolderState Snapshot(const QString& folder, const FileParts& parts = {});

/// Fails the test for each file that is now neither as it was nor as it was made, in one of its parts.
void ExpectOldOrNew(const FolderState& now, const FolderState& old, const FolderState& made, const QString& when);

/// For each point n = 1, 2, ... at which `write` writes, flushes or renames a file, lays out the old files, runs the
/// running test again in a child process that carries out `write` and dies at that point, and checks what is left:
/// each file, and each part of it, is the old one or the new one, and any other file is a hidden draft that is not
/// taken for one of them. This ends with the child that runs to its end, which leaves the new files.
///
/// In that child, this carries out `write` if it is the child's case, and ends the process.
void ExpectOldOrNewWhereverKilled(const KilledWrite& write);

} // namespace kvx::test
