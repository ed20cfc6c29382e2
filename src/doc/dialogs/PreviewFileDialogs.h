#pragma once

#include "doc/dialogs/BaseFileDialog.h"
#include "platform/Geometry.h"
#include "support/Units.h"

#include <optional>

class QLineEdit;

namespace kvx {

/// The first `limit` bytes of a text file as text, up to a zero byte; nothing when it cannot be read. With
/// `dropFinalLineEnd`, a line end that ends the whole file is left out, so that pasting a file adds no empty line.
[[nodiscard]] std::optional<QString> ReadTextFileStart(const QString& path, qint64 limit, bool dropFinalLineEnd);

/// Chooses a text file, and shows the beginning of the selected one.
class CTextFileDialog : public CBaseFileDialog {
    Q_OBJECT

public:
    /// The most of a file that the preview shows.
    static constexpr qint64 PreviewBytes = 2499;

    CTextFileDialog(bool open, const QString& filter, QWidget* parent, const QString& title);

protected:
    /// Only a name that ends in ".txt", in any case, is shown.
    void DrawFileIcon(const QString& path) override;
};

/// A length given in pixels at 196 an inch, in the user's units, to two decimals.
struct Measure {
    int whole = 0;
    int hundredths = 0; ///< 0 to 99.

    friend bool operator==(const Measure&, const Measure&) = default;
};

/// Chooses a graphic file, and shows the selected one with its size.
class CImportImageFileDialog : public CBaseFileDialog {
    Q_OBJECT

public:
    CImportImageFileDialog(bool open, const QString& filter, QWidget* parent, const QString& title);

    /// The units in which the size is given. A code outside 0 to 4 stands for inches.
    void SetUnits(int code);
    [[nodiscard]] Units GetUnits() const { return m_units; }
    /// Puts the filter entry of the graphic's own type in use: the one whose first pattern is its extension in
    /// capitals, as each type's entry of the imaging filter has it. The first entry when there is none.
    void SelectFilterOf(const QString& path);

    [[nodiscard]] static Measure ConvertMeasure(int pixels, Units units);

protected:
    void DrawFileIcon(const QString& path) override;

    /// Draws the graphic as large as its proportions allow in the middle of the picture area. Nothing when it cannot
    /// be read: the area then stays grey.
    [[nodiscard]] std::optional<CSize> DisplayGraphicThumbnail(const QString& path);
    void GreyTheIcon();

private:
    QString m_filter;
    Units m_units = Units::Inches;
};

/// Chooses the graphic of a new stamp, and asks for the stamp's description, which must not be empty.
class CNewStampFileDialog : public CImportImageFileDialog {
    Q_OBJECT

public:
    static constexpr int MaxDescription = 24;

    CNewStampFileDialog(bool open, const QString& filter, QWidget* parent, const QString& title);

    void SetDescription(const QString& description);
    [[nodiscard]] QString GetDescription() const { return m_description; }

protected:
    [[nodiscard]] bool OnFileNameOK() override;

private:
    QLineEdit* m_descriptionEdit;
    QString m_description;
};

} // namespace kvx
