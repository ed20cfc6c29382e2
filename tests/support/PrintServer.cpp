/*
 * Runs a private CUPS server for the tests, in a temporary folder and on a socket inside it. The
 * static folder is made before main() and points CUPS clients at that socket; the first Get() then
 * forks cupsd and waits until it accepts connections. Tests add queues that print to PDF files in
 * the folder, wait for jobs and read the page log. A listener removes the queues after each test,
 * and the server is stopped when the program ends, before its folder is deleted.
 */
#include "tests/support/PrintServer.h"

#include "tests/support/Spawn.h"

#include <QDeadlineTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace kvx::test {
namespace {

constexpr const char* GenericPdfDriver = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
// The limit for the server to start, and again for it to stop before it is killed.
constexpr int StartMs = 20'000;
constexpr int JobsMs = 120'000;
constexpr int CommandMs = 60'000;
/// How long a wait for jobs may go without a change in the server's folders before it asks again.
constexpr int RecheckMs = 100;

/// The server's folder, made before main() so that CUPS_SERVER is set before any client reads it.
/// The filters run as the lp user, so the folder is readable by all.
class ServerFolder {
public:
    ServerFolder()
    {
        // mkdtemp writes the final name over the X's, so it needs a string of its own to change.
        // If it fails, m_path stays empty, which Start() reports and the destructor checks.
        std::string pattern = (std::filesystem::temp_directory_path() / "kvx-cups-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        m_path = pattern;
        // mkdtemp makes a folder that only its owner can enter. The folders below get their mode
        // by chmod as well, since the umask can take bits from a new folder.
        chmod(m_path.c_str(), 0755);
        for (const char* sub : {"log", "out", "spool", "cache", "state"}) {
            std::filesystem::create_directories(m_path / sub);
            chmod((m_path / sub).c_str(), 0755);
        }
        // The 1 replaces a value already in the environment, so the commands reach this server and
        // not the machine's own.
        setenv("CUPS_SERVER", Socket().c_str(), 1);
    }
    // A copy would delete the folder a second time, while the other was still in use.
    ServerFolder(const ServerFolder&) = delete;
    ServerFolder& operator=(const ServerFolder&) = delete;
    ~ServerFolder()
    {
        // With an error code remove_all does not throw on a failed removal, which would end the
        // program in a destructor.
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    [[nodiscard]] std::string Socket() const { return (m_path / "cups.sock").string(); }
    [[nodiscard]] QString File(const char* name = nullptr) const
    {
        return QString::fromStdString((name ? m_path / name : m_path).string());
    }

private:
    std::filesystem::path m_path;
};

// Built before the holder in Get(), so it is destroyed after it: cupsd has stopped by the time its
// folder goes.
const ServerFolder folder;

bool WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

struct Output {
    bool ok = false;
    QByteArray text;
};

/// Runs one of CUPS's own commands against the server.
Output RunCups(const QString& program, const QStringList& arguments)
{
    const SpawnResult process = Spawn(program, arguments, folder.File(), {}, CommandMs);
    // The default Output has ok false, so callers treat this like a command that failed.
    if (!process.finished) {
        ADD_FAILURE() << qPrintable(program) << ": missing or did not finish";
        return {};
    }
    const bool ok = process.exitCode == 0;
    // The failure is recorded here with the command's own errors, so callers need only pass on the
    // result.
    if (!ok)
        ADD_FAILURE() << qPrintable(program) << ' ' << qPrintable(arguments.join(' ')) << ": "
                      << process.errors.constData();
    return {ok, process.output};
}

/// The lines of lpstat's list of a queue's jobs: all, or only the finished ones.
int CountJobs(const QString& queue, const char* which)
{
    const Output listed = RunCups("lpstat", {"-W", which, "-o", queue});
    int count = 0;
    // A job is listed as queue-number. The dash in the prefix keeps a queue "fax" from counting
    // the jobs of "fax2".
    for (const QByteArray& line : listed.text.split('\n'))
        count += line.startsWith((queue + '-').toUtf8()) ? 1 : 0;
    return count;
}

bool Accepts(const std::string& socketPath)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy leaves out its last byte, so the path always ends in
    // a zero.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

/// Blocks until something changes in the server's log or output folder, or for a short while.
class FolderChanges {
public:
    // The watches are set on construction, and changes are queued from then on. One that comes
    // between a caller's check and its Wait() therefore ends that wait at once instead of being
    // missed.
    FolderChanges() : m_fd(inotify_init1(IN_CLOEXEC))
    {
        for (const char* sub : {"log", "out"})
            inotify_add_watch(m_fd, (folder.Path() / sub).c_str(), IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE);
    }
    FolderChanges(const FolderChanges&) = delete;
    FolderChanges& operator=(const FolderChanges&) = delete;
    ~FolderChanges() { close(m_fd); }

    void Wait(int milliseconds) const
    {
        pollfd ready{m_fd, POLLIN, 0};
        if (poll(&ready, 1, milliseconds) > 0) {
            // Reading takes the queued events away, or the next Wait() would return at once for
            // old ones. Their content does not matter, as callers check the state again.
            char events[4096];
            std::ignore = read(m_fd, events, sizeof events);
        }
    }

private:
    int m_fd;
};

/// Removes each test's queues when it ends.
class QueuesPerTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { PrintServer::Get().RemoveQueues(); }
};

} // namespace

/// Stops the server when the program ends, after every test.
struct PrintServerHolder {
    PrintServer server;
};

PrintServer& PrintServer::Get()
{
    static PrintServerHolder holder;
    // A start that failed leaves m_pid negative, so the next call tries again. The listener is
    // added only after a start that worked, and GoogleTest takes ownership of it.
    if (holder.server.m_pid < 0 && holder.server.Start())
        testing::UnitTest::GetInstance()->listeners().Append(new QueuesPerTest);
    return holder.server;
}

PrintServer::PrintServer() = default;

PrintServer::~PrintServer()
{
    Stop();
}

QString PrintServer::Folder() const
{
    return folder.File();
}

bool PrintServer::Start()
{
    if (folder.Path().empty()) {
        ADD_FAILURE() << "no folder for the print server";
        return false;
    }
    if (geteuid() != 0) {
        ADD_FAILURE() << "the print server runs cupsd, which needs root";
        return false;
    }
    const QString root = Folder();
    // Other parts of this class depend on these lines. PrintedJobs() parses the three fields of
    // PageLogFormat, and PreserveJobFiles keeps the spooled documents that SubmittedDocument()
    // names.
    const QByteArray config = "Listen " + QByteArray::fromStdString(folder.Socket()) +
                              "\n"
                              "LogLevel warn\n"
                              "Browsing No\n"
                              "WebInterface No\n"
                              "PageLogFormat %p %j %{job-name}\n"
                              "PreserveJobFiles Yes\n"
                              "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                              "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n";
    // FileDevice allows the file: addresses that AddQueue() prints to. The other settings keep
    // spool, cache, state and logs inside the server's folder.
    const QByteArray files = ("FileDevice Yes\n"
                              "ServerRoot " +
                              root +
                              "\n"
                              "RequestRoot " +
                              root +
                              "/spool\n"
                              "TempDir " +
                              root +
                              "/spool\n"
                              "CacheDir " +
                              root +
                              "/cache\n"
                              "StateDir " +
                              root +
                              "/state\n"
                              "ErrorLog " +
                              root +
                              "/log/error_log\n"
                              "AccessLog " +
                              root +
                              "/log/access_log\n"
                              "PageLog " +
                              root + "/log/page_log\n")
                                 .toUtf8();
    if (!WriteText(root + "/cupsd.conf", config) || !WriteText(root + "/cups-files.conf", files)) {
        ADD_FAILURE() << "cannot write the print server's configuration";
        return false;
    }

    // The argument list holds pointers into these strings, so they must live until execv. They are
    // made before the fork, which leaves the child little to do.
    const std::string configPath = (folder.Path() / "cupsd.conf").string();
    const std::string filesPath = (folder.Path() / "cups-files.conf").string();
    std::string program = "/usr/sbin/cupsd";
    // The -f keeps cupsd in the foreground, so m_pid is the server itself and waitpid sees when it
    // ends. execv needs the closing null.
    std::vector<char*> arguments{program.data(),
                                 const_cast<char*>("-f"),
                                 const_cast<char*>("-c"),
                                 const_cast<char*>(configPath.c_str()),
                                 const_cast<char*>("-s"),
                                 const_cast<char*>(filesPath.c_str()),
                                 nullptr};
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // A test program that is killed cannot stop its server, so the server goes with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal will come. The child then has
        // another parent already and leaves by itself.
        if (getppid() != parent)
            _exit(EXIT_FAILURE);
        const int nothing = open("/dev/null", O_RDWR);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(nothing, stream);
        execv(program.c_str(), arguments.data());
        // Reached only if execv fails. Unlike exit, _exit runs no static destructors, so the child
        // does not delete the folder that the parent is using.
        _exit(EXIT_FAILURE);
    }
    if (m_pid < 0) {
        ADD_FAILURE() << "cupsd does not start: " << std::strerror(errno);
        return false;
    }

    const QDeadlineTimer deadline(StartMs);
    while (!Accepts(folder.Socket())) {
        int status = 0;
        // A server that has already exited, for example over its configuration, ends the wait at
        // once rather than after the full 20 seconds.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid || deadline.hasExpired()) {
            ADD_FAILURE() << "cupsd does not listen; see " << qPrintable(root) << "/log/error_log";
            // Lets a later Get() try again and makes Stop() do nothing.
            m_pid = -1;
            return false;
        }
        // These watches are new on each round, so this is a pause of at most 10 ms that a change
        // in the folders cuts short.
        FolderChanges().Wait(RecheckMs / 10);
    }
    return true;
}

void PrintServer::Stop()
{
    // Covers a server that never started and a second call.
    if (m_pid < 0)
        return;
    kill(m_pid, SIGTERM);
    const QDeadlineTimer deadline(StartMs);
    int status = 0;
    // Zero means that the child is still running. SIGTERM gets 20 seconds to work before SIGKILL,
    // and the waitpid after that collects the ended process.
    while (waitpid(m_pid, &status, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
            break;
        }
        FolderChanges().Wait(RecheckMs / 10);
    }
    m_pid = -1;
}

bool PrintServer::AddQueue(const QString& queue, const QString& paper)
{
    const QString uri = "file://" + OutputPdf(queue);
    // After -p, the -E enables the queue and lets it accept jobs. A queue goes on the list for
    // RemoveQueues() only once lpadmin has made it.
    if (!RunCups("lpadmin", {"-p", queue, "-E", "-v", uri, "-P", GenericPdfDriver, "-o", "PageSize=" + paper}).ok)
        return false;
    m_queues.append(queue);
    return true;
}

bool PrintServer::SetDefault(const QString& queue)
{
    return RunCups("lpadmin", {"-d", queue}).ok;
}

bool PrintServer::RejectJobs(const QString& queue)
{
    return RunCups("cupsreject", {queue}).ok;
}

bool PrintServer::WaitForJobs(const QString& queue, int count)
{
    // Made before the first count, so that a job that ends while lpstat runs still wakes the wait.
    const FolderChanges changes;
    const QDeadlineTimer deadline(JobsMs);
    // Both counts are needed: nothing is pending before the first job arrives, and enough jobs may
    // be done while another still prints. The count is of all the queue's finished jobs, not just
    // those since this call.
    while (CountJobs(queue, "not-completed") > 0 || CountJobs(queue, "completed") < count) {
        if (deadline.hasExpired())
            return false;
        // Asks again after 100 ms even without an event, since a job's state can change with no
        // write to the watched folders.
        changes.Wait(RecheckMs);
    }
    return true;
}

int PrintServer::JobCount(const QString& queue) const
{
    return CountJobs(queue, "all");
}

std::vector<PrintedJob> PrintServer::PrintedJobs(const QString& queue) const
{
    // Each line is "queue id name"; a filter that counts pages writes one line a page.
    QFile log(folder.File("log/page_log"));
    std::vector<PrintedJob> jobs;
    std::set<int> seen;
    if (!log.open(QIODevice::ReadOnly))
        return jobs;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        // In "fax 12 My cover" the spaces are at 3 and 6, which gives the id 12 and the name "My
        // cover". The name is the rest of the line, so it may hold spaces.
        const qsizetype afterQueue = text.indexOf(' ');
        const qsizetype afterId = text.indexOf(' ', afterQueue + 1);
        if (afterQueue < 0 || afterId < 0 || text.left(afterQueue) != queue)
            continue;
        const int id = text.mid(afterQueue + 1, afterId - afterQueue - 1).toInt();
        // Only the first line of an id adds a job, so jobs stay in the order in which the log
        // first names them.
        if (seen.insert(id).second)
            jobs.push_back({id, text.mid(afterId + 1)});
    }
    return jobs;
}

QString PrintServer::OutputPdf(const QString& queue) const
{
    return folder.File("out") + '/' + queue + ".pdf";
}

QString PrintServer::SubmittedDocument(int job) const
{
    // The job number is padded to five digits: job 42 is d00042-001, the first document of that
    // job.
    return folder.File("spool") + QStringLiteral("/d%1-001").arg(job, 5, 10, QLatin1Char('0'));
}

QStringList PrintServer::Queues() const
{
    return m_queues;
}

void PrintServer::RemoveQueues()
{
    // The list is emptied before the commands run, so a queue that cannot be removed is not tried
    // again after the next test.
    for (const QString& queue : std::exchange(m_queues, {})) {
        std::ignore = RunCups("lpadmin", {"-x", queue});
        // Without this, a later test with a queue of the same name could find the old PDF and take
        // it for its own.
        QFile::remove(OutputPdf(queue));
    }
}

} // namespace kvx::test
