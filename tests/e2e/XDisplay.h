#pragma once

// The real kelvox on an X server of its own, driven by real input.
//
// Each test starts Xvfb on a free display, openbox on it and kelvox with its own home and settings folders, and
// tears them down however the test ends. To watch one test on your own display, run it with
//     KVX_E2E_DISPLAY=:0 build/release/tests/e2e_tests --gtest_filter=Viewer.EditsSurviveARestart
// which uses that display and its window manager instead of starting a server. KVX_E2E_SHOTS=FOLDER keeps
// pictures of the windows there: those of a failed test, and a few along the way. KVX_E2E_SCALE_FACTOR=2 runs kelvox
// at that scale factor, on a screen as many times larger.

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib names its display so; its header stays out

namespace kvx::e2e {

/// The scale factor that kelvox runs at, from KVX_E2E_SCALE_FACTOR: a whole number, 1 when unset. The screen, its
/// pictures and xdotool count device pixels; the program lays itself out in logical pixels, as many times larger.
[[nodiscard]] int ScaleFactor();
/// A length that kelvox lays out in logical pixels, such as a button's or a gap between words, in device pixels.
[[nodiscard]] int DevicePixels(int logical);

/// Polls until `condition` holds; false when it still does not after `timeoutMs`.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 30000);

/// An X server with a window manager, and the input and screen of it.
class XDisplay {
public:
    /// A screen of this size in logical pixels, so of as many device pixels more each way as the scale factor says.
    explicit XDisplay(QSize screen = {1280, 1024});
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    /// Such as ":3".
    [[nodiscard]] const QString& DisplayName() const { return m_displayName; }
    [[nodiscard]] bool IsReady() const { return m_display != nullptr; }

    /// xdotool with these arguments; its standard output, trimmed.
    QString Xdotool(const QStringList& arguments) const;
    /// Key names as xdotool knows them, pressed in turn, such as {"alt+f", "x"}.
    void Keys(const QStringList& keys) const;
    void Type(const QString& text) const;
    void Click(QPoint point) const;
    /// The left button pressed at a point, the pointer moved with it held, and the button let go.
    void Press(QPoint point) const;
    void MoveTo(QPoint point) const;
    void Release() const;
    /// Presses the left button at the first point, moves through the others and lets go at the last.
    void Drag(const std::vector<QPoint>& points) const;

    /// The visible windows whose name matches the pattern, newest last.
    [[nodiscard]] std::vector<unsigned long> FindWindows(const QString& namePattern) const;
    /// Waits for a visible window whose name matches; 0 when none shows.
    [[nodiscard]] unsigned long WaitForWindow(const QString& namePattern) const;
    /// The newest visible window with a name that is not among these; 0 when there is none.
    [[nodiscard]] unsigned long NewWindow(const std::vector<unsigned long>& known) const;
    /// Waits for a visible window with a name that is not among these; 0 when none shows.
    [[nodiscard]] unsigned long WaitForNewWindow(const std::vector<unsigned long>& known) const;
    /// Waits until no visible window has a matching name.
    [[nodiscard]] bool WaitForNoWindow(const QString& namePattern) const;
    /// Waits until the window is no longer shown.
    [[nodiscard]] bool WaitForGone(unsigned long window) const;
    [[nodiscard]] QString WindowName(unsigned long window) const;
    /// The window's outer area on the screen, frame excluded.
    [[nodiscard]] QRect WindowArea(unsigned long window) const;
    /// Makes the window the one with the keyboard and the window manager's active one, and waits until it is.
    [[nodiscard]] bool Focus(unsigned long window) const;

    /// What the window shows, in its own coordinates. A window of its own is read on its own, as a menu or a dialog
    /// that the screen's image would show black.
    [[nodiscard]] QImage Grab(unsigned long window, const QRect& part = {}) const;
    /// The title bar that the window manager draws above the window, as wide as its frame.
    [[nodiscard]] QImage GrabTitleBar(unsigned long window) const;
    /// Waits until the window has shown the same for a while, as a button does once its click is done.
    [[nodiscard]] bool WaitForStill(unsigned long window) const;
    /// Saves a picture of the window under the name in the folder of KVX_E2E_SHOTS, when that is set.
    void Keep(unsigned long window, const QString& name) const;

private:
    /// Has the server switch to the keyboard that xdotool types on, before any program can miss a key to it.
    void AnnounceTheTestKeyboard() const;

    /// The arguments of xdotool that move the pointer to a point and wait until it is there.
    QStringList MovePointer(QPoint point) const;

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_windowManager;
    QString m_displayName;
    _XDisplay* m_display = nullptr;
    mutable QPoint m_pointer{-1, -1};
};

/// The kelvox program, or another of the build folder's such as a host that embeds the viewer, run with the settings
/// and files of a home folder that outlives it, as a user's does.
class Program {
public:
    Program(const XDisplay& display, const QString& home, const QString& folder, const QStringList& arguments,
            const QString& program = QStringLiteral("kelvox"));
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Its window with this name pattern; 0 when none shows.
    [[nodiscard]] unsigned long WaitForWindow(const QString& namePattern) const;
    [[nodiscard]] bool IsRunning();
    /// Waits for the program to end and gives its exit code, or -1 when it crashed or did not end.
    [[nodiscard]] int WaitForExit();
    [[nodiscard]] QByteArray Output();

private:
    /// Fails the test when the program's errors hold a sanitizer's report.
    void CheckErrors();

    const XDisplay& m_xdisplay;
    QString m_name;
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
    bool m_checked = false;
};

/// What the fax view shows, found in a picture of the viewer's window.
struct PageView {
    /// The visible part of the page, on the window.
    QRect page;
    /// The bars between the menu bar and the view, each as a horizontal band of the window.
    std::vector<QRect> bars;
    /// The band below the page with the zoom buttons and the page tabs.
    QRect strip;
    /// The page tabs' numbers, from the left; found only while the first tab is the current one.
    std::vector<QPoint> tabs;
};

[[nodiscard]] PageView FindPageView(const QImage& window);

/// The centres of the buttons in a tool bar's band, from the left; grips and separators are no buttons. The buttons
/// of a bar of `captions` show words.
[[nodiscard]] std::vector<QPoint> FindButtons(const QImage& window, const QRect& band, bool captions = false);

/// The number of dark pixels in an area of a picture.
[[nodiscard]] int CountDark(const QImage& image, const QRect& area);

} // namespace kvx::e2e
