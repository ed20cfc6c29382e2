#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace kvx::test {

/// While it lives, files that are handed to the desktop are noted and no program is started.
class Desktop : public QObject {
    Q_OBJECT

public:
    Desktop();
    ~Desktop() override;

    QStringList opened;

private slots:
    void Open(const QUrl& url) { opened.append(url.toLocalFile()); }
};

} // namespace kvx::test
