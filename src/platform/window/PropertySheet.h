#pragma once

#include "platform/window/Dialog.h"
#include "platform/window/PropertyPage.h"

#include <memory>
#include <utility>
#include <vector>

class QTabWidget;

namespace kvx {

/// A modal dialog of tabbed pages with OK, Cancel and Apply.
class CPropertySheet : public CDialog {
    Q_OBJECT

public:
    /// `firstPage` is the position of the page to show first; the first one when there is no such page.
    CPropertySheet(const QString& title, QWidget* owner, int firstPage = 0);

    /// Makes a page from `args` and appends it. The sheet owns it.
    template <class Page, class... Args>
    Page& AddPage(Args&&... args)
    {
        return static_cast<Page&>(AppendPage(std::make_unique<Page>(std::forward<Args>(args)...)));
    }

    [[nodiscard]] int GetPageCount() const;
    [[nodiscard]] CPropertyPage* GetPage(int index) const;
    [[nodiscard]] CPropertyPage* GetActivePage() const;

    /// A sheet without pages is not shown and returns false.
    [[nodiscard]] bool DoModal() override;

protected:
    /// Apply was pressed and the pages hold checked values. After OK it is the caller of DoModal who uses them.
    virtual void OnApplyNow() {}

    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;

private:
    CPropertyPage& AppendPage(std::unique_ptr<CPropertyPage> page);
    void ChangePage(int index);
    [[nodiscard]] bool ApplyPages();
    void ApplyNow();
    void UpdateApplyButton();

    QTabWidget* m_tabs;
    std::vector<CPropertyPage*> m_pages;
    int m_activePage;
    bool m_changingPage = false;
};

} // namespace kvx
