#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kvx::test {

/// A job that CUPS has finished, as its page log tells it.
struct PrintedJob {
    int id = 0;
    QString name;
};

/// The test program's own CUPS server, which no test shares with the machine: a cupsd run as root in a folder of its
/// own, reached through a local socket. Every CUPS client of the program, Qt's included, is pointed at it before
/// main() starts, so even a test that never asks for the server cannot reach the machine's queues.
///
/// The server starts at the first Get(), which belongs on the main thread, and stops, by its process id, when the
/// program ends, or when the program is killed. Queues belong to the test that added them and are removed when it
/// ends; so is the default queue.
///
/// Each queue prints on the Generic PDF Printer driver to a PDF file of its own, which holds the queue's last job.
class PrintServer {
public:
    /// The server, started if it is not running yet. Fails the test when it cannot start.
    static PrintServer& Get();

    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    /// Adds a queue whose default paper is `paper`, a name from the driver's list such as "A4" or "Letter".
    /// Returns whether CUPS took it.
    bool AddQueue(const QString& queue, const QString& paper = QStringLiteral("A4"));
    bool SetDefault(const QString& queue);
    /// Makes the queue refuse every job from now on.
    bool RejectJobs(const QString& queue);

    /// Waits until the queue has finished `count` jobs and holds none waiting. False after a deadline.
    [[nodiscard]] bool WaitForJobs(const QString& queue, int count);
    /// The jobs that the queue was ever given, finished or not.
    [[nodiscard]] int JobCount(const QString& queue) const;
    /// The queue's finished jobs, oldest first.
    [[nodiscard]] std::vector<PrintedJob> PrintedJobs(const QString& queue) const;
    /// The file that holds the queue's last PDF, as CUPS printed it.
    [[nodiscard]] QString OutputPdf(const QString& queue) const;
    /// The document of a job as it was handed to CUPS, which keeps it.
    [[nodiscard]] QString SubmittedDocument(int job) const;

    /// The queues that the tests have added and not yet removed.
    [[nodiscard]] QStringList Queues() const;
    void RemoveQueues();

    /// The folder of the server's own files.
    [[nodiscard]] QString Folder() const;

private:
    PrintServer();
    ~PrintServer();
    friend struct PrintServerHolder;

    [[nodiscard]] bool Start();
    void Stop();

    int m_pid = -1;
    QStringList m_queues;
};

} // namespace kvx::test
