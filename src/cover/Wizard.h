#pragma once

#include <QDialog>
#include <QPointer>

#include <vector>

class QPushButton;
class QStackedWidget;

namespace kvx {

class GDWizard;

/// One page of a wizard. The wizard shows one page at a time in its page area.
class CWizardPage : public QWidget {
    Q_OBJECT

public:
    explicit CWizardPage(const QString& title);

    [[nodiscard]] QString Title() const { return m_title; }

    /// Takes the controls' values into the page's fields. Returning false keeps the page, whose controls are then
    /// expected to have told the user why.
    [[nodiscard]] virtual bool Validate() { return true; }
    /// The page has come into sight, or is about to leave it.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// The wizard ends with Done on this page, after Validate, or with Cancel.
    virtual void OnOK() {}
    virtual void OnCancel() {}

private:
    QString m_title;
};

/// A window that leads through its pages with Done, Cancel, Next and Previous, and runs modally. While it runs its
/// owner is disabled.
class GDWizard : public QDialog {
    Q_OBJECT

public:
    /// What DoModal returns.
    enum Result { Done = 1, Cancel = 2 };
    /// The buttons' control ids, which are also their object names.
    static constexpr int DoneId = 1;
    static constexpr int CancelId = 2;
    static constexpr int NextId = 14170;
    static constexpr int PreviousId = 14171;

    /// `owner` is the window to disable; when null, the host's main window.
    GDWizard(const QString& title, QWidget* owner);
    ~GDWizard() override;

    /// Appends a page; the wizard owns it from now on.
    void AddPage(CWizardPage* page);
    /// Shows the first page and runs until Done or Cancel, which it returns. The close box and Esc are Cancel.
    [[nodiscard]] int DoModal();

    [[nodiscard]] int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    [[nodiscard]] int GetCurrentIndex() const { return m_current; }
    [[nodiscard]] CWizardPage* GetCurrentPage() const;

    void reject() override;

private:
    void OnNext();
    void OnPrevious();
    void OnDone();
    /// Leaves the current page for the one at `index`, when the current one validates.
    void TurnTo(int index);
    void UpdateButtons();
    [[nodiscard]] QPushButton* AddButton(const QString& text, int id);

    QPointer<QWidget> m_owner;
    std::vector<CWizardPage*> m_pages;
    int m_current = 0;
    QStackedWidget* m_stack;
    QPushButton* m_done;
    QPushButton* m_cancel;
    QPushButton* m_next;
    QPushButton* m_previous;
};

} // namespace kvx
