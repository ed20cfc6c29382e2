#include "tests/e2e/XDisplay.h"

#include "tests/support/ProjectPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <algorithm>
#include <csignal>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kvx::e2e {
namespace {

constexpr int StartMs = 30000;

/// How long the server may take to announce its test keyboard.
constexpr int AnnounceMs = 5000;

/// The time between two looks at what is waited for.
constexpr int PollMs = 25;

/// Ends a process that the test started with the test program, should that crash before it can tear them down.
void EndWithTest(QProcess& process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

/// A window that went away between finding and reading it is no reason to end the test program.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

QProcessEnvironment DisplayEnvironment(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    return environment;
}

/// Whether a window manager has said on the root window that it runs.
bool WindowManagerRuns(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                          &type, &format, &count, &after, &data);
    const bool runs = status == Success && count == 1;
    if (data)
        XFree(data);
    return runs;
}

} // namespace

int ScaleFactor()
{
    static const int factor = std::max(1, qEnvironmentVariableIntValue("KVX_E2E_SCALE_FACTOR"));
    return factor;
}

int DevicePixels(int logical)
{
    return logical * ScaleFactor();
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (condition())
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(PollMs);
    }
}

XDisplay::XDisplay(QSize screen)
{
    const QString given = qEnvironmentVariable("KVX_E2E_DISPLAY");
    if (!given.isEmpty()) {
        m_displayName = given;
    } else {
        EndWithTest(m_server);
        // The server says on its standard output which display number it found free.
        // At a scale factor the program lays itself out on as many times the pixels each way.
        const QString size = QString("%1x%2x24").arg(DevicePixels(screen.width())).arg(DevicePixels(screen.height()));
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"});
        if (!m_server.waitForStarted(StartMs)) {
            ADD_FAILURE() << "Xvfb does not start: " << qPrintable(m_server.errorString());
            return;
        }
        if (!WaitFor([&] { return m_server.canReadLine() || m_server.waitForReadyRead(PollMs); }, StartMs)) {
            ADD_FAILURE() << "Xvfb names no display: " << m_server.readAllStandardError().constData();
            return;
        }
        m_displayName = ':' + QString::fromLatin1(m_server.readLine()).trimmed();
    }
    XSetErrorHandler(IgnoreError);
    m_display = XOpenDisplay(m_displayName.toLocal8Bit().constData());
    if (!m_display) {
        ADD_FAILURE() << "cannot open display " << qPrintable(m_displayName);
        return;
    }
    if (!given.isEmpty())
        return;

    // The window manager keeps its settings and log in a home of its own.
    QProcessEnvironment environment = DisplayEnvironment(m_displayName);
    environment.insert("HOME", m_home.path());
    m_windowManager.setProcessEnvironment(environment);
    EndWithTest(m_windowManager);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.start("openbox", {"--sm-disable"});
    if (!m_windowManager.waitForStarted(StartMs) || !WaitFor([&] { return WindowManagerRuns(m_display); }, StartMs)) {
        ADD_FAILURE() << "openbox does not start";
        XCloseDisplay(m_display);
        m_display = nullptr;
        return;
    }
    AnnounceTheTestKeyboard();
}

void XDisplay::AnnounceTheTestKeyboard() const
{
    // The first key that xdotool presses comes from the server's test keyboard, which then takes the place of the
    // core keyboard: the server announces a new keyboard, and the window manager takes its own keys, such as Alt+F4,
    // away and back. A key pressed meanwhile goes to the program, and a first Alt+F4 could be typed into the frame
    // rather than close it. One Shift pressed here makes that change before any program runs,
    // and the window manager, which handles its events in turn, has handled the notice before it manages a window.
    int opcode = 0;
    int xkbEvent = 0;
    int xkbError = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(m_display, &opcode, &xkbEvent, &xkbError, &major, &minor)) {
        Xdotool({"key", "shift"});
        return;
    }
    constexpr unsigned long Notices = XkbNewKeyboardNotifyMask;
    XkbSelectEvents(m_display, XkbUseCoreKbd, Notices, Notices);
    XSync(m_display, False);
    Xdotool({"key", "shift"});
    // A server whose test keyboard is the core one's twin may announce nothing, and then nothing changes.
    static_cast<void>(WaitFor(
        [&] {
            XSync(m_display, False);
            XEvent event;
            while (XCheckTypedEvent(m_display, xkbEvent, &event)) {
                if (reinterpret_cast<const XkbAnyEvent&>(event).xkb_type == XkbNewKeyboardNotify)
                    return true;
            }
            return false;
        },
        AnnounceMs));
    XkbSelectEvents(m_display, XkbUseCoreKbd, Notices, 0);
}

XDisplay::~XDisplay()
{
    if (m_display)
        XCloseDisplay(m_display);
    for (QProcess* process : {&m_windowManager, &m_server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(StartMs)) {
            process->kill();
            process->waitForFinished(StartMs);
        }
    }
}

QString XDisplay::Xdotool(const QStringList& arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(DisplayEnvironment(m_displayName));
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(StartMs))
        ADD_FAILURE() << "xdotool " << qPrintable(arguments.join(' ')) << " does not end";
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

void XDisplay::Keys(const QStringList& keys) const
{
    Xdotool(QStringList{"key", "--delay", "20"} + keys);
}

void XDisplay::Type(const QString& text) const
{
    Xdotool({"type", "--delay", "20", text});
}

QStringList XDisplay::MovePointer(QPoint point) const
{
    // Waiting for the pointer to arrive where it already is would wait in vain.
    const bool moves = point != m_pointer;
    m_pointer = point;
    QStringList arguments{"mousemove"};
    if (moves)
        arguments << "--sync";
    return arguments << QString::number(point.x()) << QString::number(point.y());
}

void XDisplay::Click(QPoint point) const
{
    Xdotool(MovePointer(point) << "click"
                               << "1");
}

void XDisplay::Press(QPoint point) const
{
    Xdotool(MovePointer(point) << "mousedown"
                               << "1");
}

void XDisplay::MoveTo(QPoint point) const
{
    Xdotool(MovePointer(point));
}

void XDisplay::Release() const
{
    Xdotool({"mouseup", "1"});
}

void XDisplay::Drag(const std::vector<QPoint>& points) const
{
    if (points.empty())
        return;
    QStringList arguments = MovePointer(points.front()) << "mousedown"
                                                        << "1";
    // Steps of a pixel or two, as a slow hand moves: the eraser clears only where the pointer was seen.
    for (std::size_t index = 1; index < points.size(); ++index) {
        const QPoint from = points[index - 1];
        const QPoint to = points[index];
        const int steps = std::max(1, (to - from).manhattanLength() / 2);
        for (int step = 1; step <= steps; ++step) {
            const QPoint at = from + (to - from) * step / steps;
            arguments << "mousemove" << QString::number(at.x()) << QString::number(at.y());
        }
    }
    arguments << "mouseup"
              << "1";
    m_pointer = points.back();
    Xdotool(arguments);
}

std::vector<unsigned long> XDisplay::FindWindows(const QString& namePattern) const
{
    std::vector<unsigned long> windows;
    const QString found = Xdotool({"search", "--onlyvisible", "--name", namePattern});
    for (const QString& id : found.split('\n', Qt::SkipEmptyParts))
        windows.push_back(id.toULong());
    return windows;
}

unsigned long XDisplay::WaitForWindow(const QString& namePattern) const
{
    unsigned long window = 0;
    if (!WaitFor([&] {
            const std::vector<unsigned long> windows = FindWindows(namePattern);
            window = windows.empty() ? 0 : windows.back();
            return window != 0;
        }))
        ADD_FAILURE() << "no window named " << qPrintable(namePattern) << " shows";
    return window;
}

unsigned long XDisplay::NewWindow(const std::vector<unsigned long>& known) const
{
    unsigned long window = 0;
    for (const unsigned long shown : FindWindows(".")) {
        if (std::find(known.begin(), known.end(), shown) == known.end())
            window = shown;
    }
    return window;
}

unsigned long XDisplay::WaitForNewWindow(const std::vector<unsigned long>& known) const
{
    unsigned long window = 0;
    if (!WaitFor([&] { return (window = NewWindow(known)) != 0; }))
        ADD_FAILURE() << "no new window shows";
    return window;
}

bool XDisplay::WaitForNoWindow(const QString& namePattern) const
{
    return WaitFor([&] { return FindWindows(namePattern).empty(); });
}

bool XDisplay::WaitForGone(unsigned long window) const
{
    return WaitFor([&] {
        const std::vector<unsigned long> shown = FindWindows(".");
        return std::find(shown.begin(), shown.end(), window) == shown.end();
    });
}

QString XDisplay::WindowName(unsigned long window) const
{
    return Xdotool({"getwindowname", QString::number(window)});
}

QRect XDisplay::WindowArea(unsigned long window) const
{
    XWindowAttributes attributes{};
    if (!m_display || !XGetWindowAttributes(m_display, window, &attributes))
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

bool XDisplay::Focus(unsigned long window) const
{
    const QString id = QString::number(window);
    return WaitFor([&] {
        // The window manager's own keys, such as Alt+F4, act on the window that it holds active, which it learns of
        // after the server has moved the focus.
        if (Xdotool({"getwindowfocus", "-f"}) == id && Xdotool({"getactivewindow"}) == id)
            return true;
        Xdotool({"windowactivate", id});
        return false;
    });
}

QImage XDisplay::Grab(unsigned long window, const QRect& part) const
{
    // Only what lies on the screen can be read; the rest stays black.
    const QRect area = WindowArea(window);
    const QRect screen(0, 0, DisplayWidth(m_display, DefaultScreen(m_display)),
                       DisplayHeight(m_display, DefaultScreen(m_display)));
    const QRect wanted = part.isNull() ? QRect(QPoint(0, 0), area.size()) : part;
    const QRect shown = wanted.intersected(screen.translated(-area.topLeft())).intersected(QRect({}, area.size()));
    QImage result(wanted.size(), QImage::Format_RGB32);
    result.fill(Qt::black);
    if (shown.isEmpty())
        return result;
    XImage* image =
        XGetImage(m_display, window, shown.x(), shown.y(), shown.width(), shown.height(), AllPlanes, ZPixmap);
    if (!image)
        return {};
    const QPoint at = shown.topLeft() - wanted.topLeft();
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(at.y() + y)) + at.x();
        for (int x = 0; x < shown.width(); ++x)
            line[x] = static_cast<QRgb>(XGetPixel(image, x, y)) | 0xff000000u;
    }
    XDestroyImage(image);
    return result;
}

QImage XDisplay::GrabTitleBar(unsigned long window) const
{
    // The window manager tells the width of each side of the frame, the title bar's height being the top one.
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const Atom extents = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
    if (XGetWindowProperty(m_display, window, extents, 0, 4, False, AnyPropertyType, &type, &format, &count, &left,
                           &data) != Success ||
        !data)
        return {};
    long sides[4] = {};
    if (format == 32 && count == 4)
        std::copy_n(reinterpret_cast<const long*>(data), 4, sides);
    XFree(data);
    const QRect area = WindowArea(window);
    const QRect bar(area.left() - int(sides[0]), area.top() - int(sides[2]), area.width() + int(sides[0] + sides[1]),
                    int(sides[2]));
    return bar.isEmpty() ? QImage() : Grab(DefaultRootWindow(m_display), bar);
}

bool XDisplay::WaitForStill(unsigned long window) const
{
    // Longer than a button stays pressed after its mnemonic.
    constexpr int QuietMs = 500;
    QImage last;
    QElapsedTimer quiet;
    return WaitFor([&] {
        const QImage now = Grab(window);
        if (now != last || !quiet.isValid()) {
            last = now;
            quiet.start();
        }
        return quiet.elapsed() >= QuietMs;
    });
}

void XDisplay::Keep(unsigned long window, const QString& name) const
{
    const QString folder = qEnvironmentVariable("KVX_E2E_SHOTS");
    if (!folder.isEmpty())
        Grab(window).save(QDir(folder).filePath(name + ".png"));
}

Program::Program(const XDisplay& display, const QString& home, const QString& folder, const QStringList& arguments,
                 const QString& program)
    : m_xdisplay(display), m_name(program)
{
    QProcessEnvironment environment = DisplayEnvironment(display.DisplayName());
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_DATA_HOME", home + "/.local/share");
    environment.insert("XDG_CACHE_HOME", home + "/.cache");
    environment.insert("XDG_RUNTIME_DIR", home + "/.run");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // What the system's own libraries leak is no finding of ours.
    environment.insert("LSAN_OPTIONS", "suppressions=" + test::SourcePath("tests/e2e/leaks.supp"));
    for (const char* name : {"QT_SCALE_FACTOR", "QT_ACCESSIBILITY", "SESSION_MANAGER"})
        environment.remove(name);
    if (ScaleFactor() > 1)
        environment.insert("QT_SCALE_FACTOR", QString::number(ScaleFactor()));
    QDir(home).mkpath(".run");
    QFile::setPermissions(home + "/.run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(folder);
    EndWithTest(m_process);
    m_process.start(test::BuildPath(program), arguments);
    if (!m_process.waitForStarted(StartMs))
        ADD_FAILURE() << qPrintable(program) << " does not start: " << qPrintable(m_process.errorString());
}

Program::~Program()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(StartMs);
    }
    CheckErrors();
}

unsigned long Program::WaitForWindow(const QString& namePattern) const
{
    return m_xdisplay.WaitForWindow(namePattern);
}

bool Program::IsRunning()
{
    return m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(0);
}

int Program::WaitForExit()
{
    const bool ended =
        WaitFor([&] { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(PollMs); });
    m_output += m_process.readAllStandardOutput();
    CheckErrors();
    if (!ended) {
        ADD_FAILURE() << qPrintable(m_name) << " does not end";
        return -1;
    }
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QByteArray Program::Output()
{
    m_output += m_process.readAllStandardOutput();
    return m_output;
}

void Program::CheckErrors()
{
    m_errors += m_process.readAllStandardError();
    if (m_checked)
        return;
    for (const char* report : {"Sanitizer", "runtime error:"}) {
        if (m_errors.contains(report)) {
            ADD_FAILURE() << qPrintable(m_name) << " reports:\n" << m_errors.constData();
            m_checked = true;
            return;
        }
    }
}

} // namespace kvx::e2e
