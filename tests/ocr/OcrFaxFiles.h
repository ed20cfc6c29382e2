#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Fax files of rendered text, for runs that read pages from files as a host's request does.
namespace kvx::test {

/// A native fax file at `path` (in the scratch folder when relative) with one fine page of 1728 by 2200 pixels for
/// each entry of `pages`: the entry's lines in 14-point Helvetica, an inch apart from the top. Returns the full path.
QString WriteTextFax(const QString& path, const std::vector<QStringList>& pages);

} // namespace kvx::test
