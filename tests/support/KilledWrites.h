#pragma once

#include "platform/memory/Bytes.h"

#include <QString>

#include <functional>
#include <vector>

namespace kvx::test {

/// A way of changing the files in a folder, to be tried with the process killed at each point of it.
struct KilledWrite {
    /// Names the case in failures, and to the child process that carries it out.
    QString name;
    /// Lays out the old files in `folder`.
    std::function<void(const QString& folder)> prepare;
    /// Changes the files in `folder`, calling `startDying` once, just before the change.
    std::function<void(const QString& folder, const std::function<void()>& startDying)> write;
    /// The parts of a file that are written whole, one after the other: the whole file unless told otherwise.
    std::function<std::vector<Bytes>(const QString& path)> parts = {};
};

/// For each point n = 1, 2, ... at which `write` writes, flushes or renames a file, lays out the old files, runs the
/// running test again in a child process that carries out `write` and dies at that point, and checks what is left:
/// each file, and each part of it, is the old one or the new one, and any other file is a hidden draft that is not
/// taken for one of them. This ends with the child that runs to its end, which leaves the new files.
///
/// In that child, this carries out `write` if it is the child's case, and ends the process.
void ExpectOldOrNewWhereverKilled(const KilledWrite& write);

} // namespace kvx::test
