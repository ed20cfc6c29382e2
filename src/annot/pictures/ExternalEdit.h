#pragma once

#include "support/TempFile.h"

#include <QFileSystemWatcher>
#include <QTimer>

#include <functional>

namespace kvx {

/// A file that is handed to the desktop's program for its type, and watched for what that program saves.
class ExternalEdit {
public:
    struct Handlers {
        std::function<void(const QString& path)> fileChanged; ///< The file may have new contents.
        std::function<void()> userReturned;
    };

    /// Edits a user's file where it is.
    ExternalEdit(QString path, Handlers handlers);
    /// Edits a private copy, which goes with this object.
    ExternalEdit(TempFile copy, Handlers handlers);

    [[nodiscard]] const QString& GetPath() const { return m_path; }
    /// Has the desktop open the file. No shell sees its name.
    [[nodiscard]] bool Launch();
    /// From Launch() until this program is the active one again. Nobody tells us when the other one ends.
    [[nodiscard]] bool IsUserAway() const { return m_userAway; }

private:
    void OnSettled();
    void OnApplicationState(Qt::ApplicationState state);

    QString m_path;
    TempFile m_copy;
    Handlers m_handlers;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    bool m_userAway = false;
};

} // namespace kvx
