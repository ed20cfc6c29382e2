/*
 * Runs a child process with its three standard streams on pipes, feeding its input and collecting
 * its output in one poll loop. The loop runs until both output pipes have closed or the deadline
 * passes; only then is the child reaped and its status read. Closing the pipe ends at the right
 * moment carries the control flow, since an end of file is what tells either side that the other
 * is done.
 */
#include "tests/support/Spawn.h"

#include "platform/files/Paths.h"

#include <QDeadlineTimer>

#include <array>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kvx::test {
namespace {

/// Both ends of a pipe, closed when it goes.
class Pipe {
public:
    Pipe()
    {
        // Close-on-exec keeps the original descriptors out of the child, which gets only the dup2
        // copies. Otherwise the child would hold the write end of its own input and never see that
        // input end.
        if (pipe2(m_ends.data(), O_CLOEXEC) != 0)
            m_ends = {-1, -1};
    }
    ~Pipe()
    {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    [[nodiscard]] bool IsOpen() const { return m_ends[0] >= 0; }
    [[nodiscard]] int Read() const { return m_ends[0]; }
    [[nodiscard]] int Write() const { return m_ends[1]; }
    void CloseRead() { Close(m_ends[0]); }
    void CloseWrite() { Close(m_ends[1]); }

private:
    static void Close(int& end)
    {
        if (end >= 0)
            close(end);
        // The -1 makes a second close do nothing, so the destructor can follow an explicit close.
        // It also makes poll() skip the entry.
        end = -1;
    }

    std::array<int, 2> m_ends{};
};

} // namespace

SpawnResult Spawn(const QString& program, const QStringList& arguments, const QString& folder, const QByteArray& input,
                  int timeoutMs)
{
    Pipe in;
    Pipe out;
    Pipe err;
    if (!in.IsOpen() || !out.IsOpen() || !err.IsOpen())
        return {};

    std::vector<QByteArray> words{PathToNative(program)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    // The pointers are taken once all words are in place, and they point into `words`, which must
    // outlive the spawn call.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.Read(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.Write(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.Write(), STDERR_FILENO);
    const QByteArray directory = PathToNative(folder);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.constData());
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copies of the child's ends. While it held a write end of an output
    // pipe, reading that pipe would never reach the end of file.
    in.CloseRead();
    out.CloseWrite();
    err.CloseWrite();
    if (spawned != 0)
        return {};

    // A program that ignores its input must not stop the rest, so the input goes in as the output comes out.
    SpawnResult result;
    qsizetype written = 0;
    if (input.isEmpty())
        in.CloseWrite();
    else
        fcntl(in.Write(), F_SETFL, O_NONBLOCK);
    const QDeadlineTimer deadline(timeoutMs);
    // Unwritten input does not keep the loop going, since a program may finish without reading it.
    while ((out.Read() >= 0 || err.Read() >= 0) && !deadline.hasExpired()) {
        std::array<pollfd, 3> ends{{{out.Read(), POLLIN, 0}, {err.Read(), POLLIN, 0}, {in.Write(), POLLOUT, 0}}};
        // Nothing ready and an interrupted call both come back here, and the loop condition then
        // checks the deadline again.
        if (poll(ends.data(), ends.size(), static_cast<int>(deadline.remainingTime())) <= 0)
            continue;
        if (ends[2].revents != 0) {
            const ssize_t count = write(in.Write(), input.constData() + written, input.size() - written);
            written += count > 0 ? count : 0;
            if (count < 0 || written == input.size())
                in.CloseWrite();
        }
        for (auto [pipe, text] : {std::pair{&out, &result.output}, std::pair{&err, &result.errors}}) {
            const pollfd& end = pipe == &out ? ends[0] : ends[1];
            // A hang-up counts as an event too: the read then returns what is left and, after
            // that, 0, which closes the pipe.
            if (end.revents == 0)
                continue;
            std::array<char, 65536> buffer;
            const ssize_t count = read(pipe->Read(), buffer.data(), buffer.size());
            if (count > 0)
                text->append(buffer.data(), count);
            else
                pipe->CloseRead();
        }
    }
    // A pipe still open after the loop means that the deadline ended it.
    const bool timedOut = out.Read() >= 0 || err.Read() >= 0;
    if (timedOut)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // After a timeout the output collected so far is still returned, with `finished` false.
    result.finished = !timedOut;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace kvx::test
