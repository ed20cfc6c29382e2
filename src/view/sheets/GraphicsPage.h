#pragma once

#include "view/sheets/ObjectPage.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace kvx {

/// The Graphics page: how a graphic fills its box and, for a single graphic, the file that it shows.
class CGraphProp : public CObjectPage {
    Q_OBJECT

public:
    enum Choice { None = -1, NoScaling, FitInWindow, AspectFit };

    CGraphProp();

    [[nodiscard]] int GetScaling() const { return m_scaling; }
    [[nodiscard]] const QString& GetFileName() const { return m_fileName; }
    /// Whether the file name is shown and applied: only when a single graphic was loaded.
    [[nodiscard]] bool OffersFileName() const { return m_loadedCount == 1; }
    [[nodiscard]] QLineEdit& GetFileNameBox() const { return *m_fileNameBox; }

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnKillActive() override;
    void Load(CAnnot& object) override;
    void Apply(CAnnot& object) override;

private:
    /// Lets the user pick the file in the dialog for graphics.
    void OnSelect();

    int m_loadedCount = 0;
    int m_scaling = None;
    QString m_fileName;
    QButtonGroup* m_buttons = nullptr;
    QLineEdit* m_fileNameBox;
    QPushButton* m_selectButton;
};

} // namespace kvx
