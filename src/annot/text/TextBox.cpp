#include "annot/text/TextBox.h"

#include "annot/text/RtfCtl.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/TextLayout.h"
#include "res/Strings.h"

namespace kvx {
namespace {

constexpr std::uint16_t UnsetPointSize = 10;
constexpr int FocusFrameInset = 2;
constexpr int OrderNumberLength = 2;

} // namespace

CTextBox::CTextBox(const CRect& rect, IAnnotDocument* document, LineCode line, Border border, Shade shade)
    : CBox(rect, document, line, border, shade), m_format{.faceName = Str::DefaultFaceName.Text()}
{
    m_allow.text = true;
}

CTextBox::~CTextBox()
{
    DestroyTextControl();
}

void CTextBox::SetText(const QString& text)
{
    m_text = text.left(text.indexOf(QChar::Null));
    if (m_control)
        m_control->LoadText(m_text);
}

CSize CTextBox::MeasureText(const QString& text) const
{
    return CTextLayout::Measure(text, m_format.Layout()) + BothMargins;
}

void CTextBox::SetFormat(const TextFormat& format)
{
    m_format = format;
    if (m_format.pointSize == 0)
        m_format.pointSize = UnsetPointSize;
    if (m_control)
        m_control->LoadFormat(m_format);
}

void CTextBox::Draw(CDC& dc, const QWidget* window, DrawFlags flags) const
{
    CBox::Draw(dc, window, flags);

    // Output may be drawn on another thread, which must not look at the control.
    const bool output = !window || flags.output;
    if (!output && HasControlIn(window) && IsEditing()) {
        dc.DrawFocusRect(GetRect().Normalized().Inflated(-FocusFrameInset, -FocusFrameInset));
        return;
    }

    const CRect textRect = GetTextRect();
    if (m_text.isEmpty() || textRect.IsEmpty())
        return;
    // On paper a slanted letter may lean into the right margin. The lines still break where they do on screen, and
    // so must not come out wider than there when the printer's scales differ.
    CRect clip = textRect;
    if (output)
        clip.right += TextMargin;

    const SavedDC saved(dc);
    dc.IntersectClipRect(clip);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(TextColorToRGB(m_format.color));
    CTextLayout(m_text, m_format.Layout(), textRect.Width(), textRect.Height()).Draw(dc, textRect.TopLeft(), true);
}

void CTextBox::DrawHandles(CDC& dc, CSize handleSize) const
{
    if (!IsEditing())
        CBox::DrawHandles(dc, handleSize);
}

void CTextBox::DrawOrderNumber(CDC& dc, const QString& number) const
{
    dc.TextOut(GetRect().TopLeft(), number.left(OrderNumberLength));
}

CRect CTextBox::GetTextRect() const
{
    return GetRect().Normalized().Inflated(-TextMargin, -TextMargin);
}

} // namespace kvx
