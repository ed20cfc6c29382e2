#pragma once

#include "bench/Bench.h"
#include "tests/support/FaxFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

// The fax files that benchmarks read, in a folder of their own.
namespace kvx::bench {

/// Writes a native file of these pages beside the benchmark's others and returns its path.
inline QString WriteBenchFax(const QString& name, const std::vector<test::FaxPage>& pages)
{
    static const QTemporaryDir folder;
    QFile file(folder.filePath(name));
    const Bytes bytes = test::BuildFax(pages);
    Require(file.open(QIODevice::WriteOnly) &&
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
                static_cast<qint64>(bytes.size()));
    return file.fileName();
}

} // namespace kvx::bench
