/*
 * Runs a window through painting, drawing outside of painting, input and mouse capture. The canvas
 * records the clip box of each paint and one line of text for each input call, and the tests
 * compare those records or read pixels from a grab of the window. Invalidating only asks for a
 * paint, so events are processed before the records are read.
 */
#include "platform/window/Wnd.h"

#include "platform/QtGeometry.h"
#include "platform/window/ClientDC.h"
#include "tests/support/Input.h"
#include "tests/support/PrintGeometry.h"
#include "tests/support/Repaint.h"

#include <gmock/gmock.h>

#include <vector>

namespace kvx::test {
namespace {

using testing::ElementsAre;

constexpr QRgb Red = qRgb(255, 0, 0);

class Canvas : public CWnd {
public:
    Canvas()
    {
        resize(100, 80);
        Activate(*this);
        // Drops what was painted while the window came up, so a test sees only the painting it
        // caused itself.
        painted.clear();
    }

    std::vector<CRect> painted;
    QStringList input;

protected:
    void OnPaint(CDC& dc) override
    {
        painted.push_back(dc.GetClipBox());
        // The square keeps clear of the pixels around (51, 33) that a test reads.
        dc.FillSolidRect({10, 10, 20, 20}, Color::Black);
    }

    void OnLButtonDown(MouseKeys keys, CPoint point) override { Log("down", keys, point); }
    void OnLButtonUp(MouseKeys keys, CPoint point) override { Log("up", keys, point); }
    void OnLButtonDblClk(MouseKeys keys, CPoint point) override { Log("double", keys, point); }
    void OnRButtonDown(MouseKeys keys, CPoint point) override { Log("right", keys, point); }
    void OnMouseMove(MouseKeys keys, CPoint point) override { Log("move", keys, point); }

    bool OnKeyDown(Qt::Key key, Qt::KeyboardModifiers) override
    {
        input.append(QKeySequence(key).toString());
        return true;
    }

private:
    void Log(const QString& what, MouseKeys keys, CPoint point)
    {
        input.append(QString("%1 %2,%3 %4").arg(what).arg(point.x).arg(point.y).arg(keys.Bits()));
    }
};

TEST(Wnd, PaintsWhatWasInvalidatedAndNothingForAnExpose)
{
    Canvas canvas;
    // These are Qt's own requests and invalidate nothing for the module, so OnPaint must not run.
    canvas.repaint();
    canvas.update();
    ProcessEvents();
    EXPECT_TRUE(canvas.painted.empty());

    // The corners are given in the wrong order and reach above the window: put in order they are
    // (5, -9, 30, 40), and the clip cuts the top to 0.
    canvas.InvalidateRect({30, 40, 5, -9});
    ProcessEvents();
    EXPECT_THAT(canvas.painted, ElementsAre(CRect{5, 0, 30, 40}));

    canvas.resize(120, 90);
    ProcessEvents();
    EXPECT_THAT(canvas.painted, testing::Contains(canvas.GetClientRect()));
}

TEST(Wnd, ClientDrawingReachesTheScreenPixelForPixelAndStaysUntilInvalidated)
{
    Canvas canvas;
    CClientDC(canvas).SetPixel({51, 33}, Red);
    ProcessEvents();

    const QImage screen = canvas.grab().toImage();
    EXPECT_EQ(screen.pixel(51, 33), Red);
    // White neighbours show that the pixel was neither scaled nor smoothed.
    EXPECT_EQ(screen.pixel(50, 33), Color::White);
    EXPECT_EQ(screen.pixel(52, 33), Color::White);
    EXPECT_TRUE(canvas.painted.empty());

    // OnPaint knows nothing of the red pixel, so the window differs from a full repaint, and the
    // repaint wipes it out.
    EXPECT_FALSE(EqualsFullRepaint(canvas));
    EXPECT_EQ(Snapshot(canvas).pixel(51, 33), Color::White);
}

TEST(Wnd, InputArrivesInDevicePixelsWithItsKeys)
{
    Canvas canvas;
    canvas.input.clear();
    Drag(canvas, {{3, 5}, {-7, 201}}, Qt::ShiftModifier);
    DoubleClick(canvas, {1, 1});
    RightClick(canvas, {9, 9});
    PressKey(canvas, Qt::Key_Tab);
    // The last number adds up the keys: 1 for the left button, 2 for the right one, 4 for Shift.
    // The drag thus shows 5 until the release leaves 4. A point outside the window is not clipped.
    EXPECT_THAT(canvas.input, ElementsAre("down 3,5 5", "move -7,201 5", "up -7,201 4", "down 1,1 1", "up 1,1 0",
                                          "double 1,1 1", "up 1,1 0", "right 9,9 2", "Tab"));
}

TEST(Wnd, OneWindowHasTheCaptureAndGetsTheCursor)
{
    Canvas first;
    Canvas second;
    second.SetCapture();
    first.SetCapture();
    EXPECT_FALSE(second.HasCapture());

    // The mouse is over the second window, but the first has the capture and gets the cursor
    // shape. Once hiding the first ends its capture, the shape goes to the window under the mouse.
    MouseMove(second, {1, 1});
    CWnd::SetMouseCursor(Qt::CrossCursor);
    EXPECT_EQ(first.cursor().shape(), Qt::CrossCursor);

    first.hide();
    EXPECT_FALSE(first.HasCapture());
    CWnd::SetMouseCursor(Qt::IBeamCursor);
    EXPECT_EQ(second.cursor().shape(), Qt::IBeamCursor);
}

} // namespace
} // namespace kvx::test
