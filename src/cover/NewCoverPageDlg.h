#pragma once

#include "platform/window/Dialog.h"
#include "support/Units.h"

#include <QPointer>

class QComboBox;

namespace kvx {

class CBaseFrame;

/// The lengths that the New Cover Page dialog offers, in the order of its list.
enum class CoverPageSize : int { Letter = 0, Legal = 1, HalfPage = 2, A4 = 3, Custom = 4 };

/// A decimal text in hundredths: the leading digits before the first dot are the whole part, at most 32,767, and the
/// first two digits after it the fraction; further digits and anything after a second dot are not read. "12." is
/// 1200 and "8.505" is 850.
[[nodiscard]] int ParseHundredths(QStringView text);

/// The length of a cover page in fax lines, at 196 lines per inch. A custom length is given in hundredths of `unit`;
/// the other sizes ignore it. A size or unit outside the lists gives the length of a Letter page.
[[nodiscard]] int PageLengthToLines(CoverPageSize size, Units unit, int hundredths);

/// Asks for the length of a new cover page, from a list of sizes or as a custom height and unit.
class CNewCoverPageDlg : public CDialog {
    Q_OBJECT

public:
    /// The unit list starts with the frame's units; without a frame, with inches.
    explicit CNewCoverPageDlg(CBaseFrame* frame);

    int m_nLength = PageLengthToLines(CoverPageSize::Letter, Units::Inches, 0); ///< In lines, after OK.

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;

private:
    void OnSelChangeSize();

    QPointer<CBaseFrame> m_pFrame;
    QComboBox* m_size;
    QLineEdit* m_height;
    QComboBox* m_unit;
};

/// Runs the dialog over `frame`, which may be null. Returns whether the user pressed OK; then `lines` holds the length.
[[nodiscard]] bool DoNewCoverPageDialog(CBaseFrame* frame, int& lines);

} // namespace kvx
