#pragma once

#include <QWidget>

namespace kvx {

/// One tab of a CPropertySheet. A derived class gives itself a layout with its controls.
class CPropertyPage : public QWidget {
    Q_OBJECT

public:
    explicit CPropertyPage(const QString& title);

    /// The sheet's Apply button is enabled while any page is modified.
    void SetModified(bool modified = true);
    [[nodiscard]] bool IsModified() const { return m_modified; }

signals:
    void ModifiedChanged();

protected:
    /// Runs for every page just before the sheet is shown: the place to fill the controls from the fields.
    /// Afterwards any edit that the user makes in a standard control marks the page modified.
    virtual void OnInitDialog() {}
    /// The page has come to the front.
    virtual void OnSetActive() {}
    /// Checks the controls and takes their values, before another tab is shown and before OK and Apply.
    /// Returning false keeps the page in front and the sheet open.
    [[nodiscard]] virtual bool OnKillActive() { return true; }
    /// Runs for every page on OK and on Apply, for a page that puts its values into effect itself.
    virtual void OnApply() {}

private:
    friend class CPropertySheet;

    void WatchControls();

    bool m_modified = false;
};

} // namespace kvx
