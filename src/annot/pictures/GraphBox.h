#pragma once

#include "annot/shapes/Box.h"
#include "pagefile/graphic/GrphImage.h"

#include <optional>

namespace kvx {

/// A box that shows a graphic file. The file is opened when the box is first drawn; one that cannot be read shows as
/// a hatch.
class CGraphBox : public CBox {
public:
    explicit CGraphBox(const CRect& rect = {}, IAnnotDocument* document = nullptr, LineCode line = KeepDefaultLine,
                       Border border = KeepDefaultBorder, Shade shade = KeepDefaultShade);

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::GraphBox; }

    [[nodiscard]] Scaling GetScaling() const override { return m_scaling; }
    void SetScaling(Scaling scaling) override { m_scaling = scaling; }

    [[nodiscard]] const QString& GetFileName() const { return m_fileName; }
    /// A graphic that is showing stays until Reopen().
    void SetFileName(const QString& path);
    /// For a loader: the name as the record has it, and the path that it was completed to.
    void SetStoredName(const QString& storedName, const QString& path);
    /// The name for a record: bare for a file in the cover directory or beside the document, and as it was loaded for
    /// a file that cannot be found.
    [[nodiscard]] QString GetStoredName() const;
    /// The whole graphic file, picture or not: no bytes without a file name, nothing when it cannot be read.
    [[nodiscard]] virtual std::optional<Bytes> ReadPictureData() const;

    /// Opens the file unless that has been tried. Returns whether there is a graphic to show.
    bool LoadGraphic() const;
    /// Reads the file anew.
    bool Reopen();

    void Draw(CDC& dc, const QWidget* window, DrawFlags flags) const override;

protected:
    [[nodiscard]] int GetPropertyStartPage() const override { return 3; }
    /// The file beside which a bare name will be looked for again; empty for none.
    [[nodiscard]] virtual QString GetNameReference() const;
    /// Leaves the file to be opened again when it is next needed.
    void CloseGraphic();

private:
    void DrawGraphic(CDC& dc, DrawFlags flags) const;
    void ApplyShade() const;

    Scaling m_scaling = Scaling::None;
    QString m_fileName;
    QString m_storedName;
    mutable CGrphImage m_image;
    mutable bool m_loadTried = false;
};

} // namespace kvx
