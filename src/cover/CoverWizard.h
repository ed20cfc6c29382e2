#pragma once

#include "cover/Wizard.h"

#include <initializer_list>
#include <utility>

class QButtonGroup;
class QLineEdit;
class QVBoxLayout;

namespace kvx {

/// The wizard that asks how a new cover page should look.
class CVPWizard : public GDWizard {
    Q_OBJECT

public:
    explicit CVPWizard(QWidget* owner);
};

/// The layout that the cover wizard's pages share: a sample on the left; on the right a tip, the page's question and
/// its options, one of which is always chosen.
class CWizOptionPage : public CWizardPage {
    Q_OBJECT

public:
    /// The option's label and its control id, which is also its object name.
    using Option = std::pair<const char*, int>;

    [[nodiscard]] bool Validate() override;

    int m_nSelection = 0; ///< The option chosen, counted from 0, after Validate.

protected:
    CWizOptionPage(const QString& title, const QString& prompt, std::initializer_list<Option> options);

    [[nodiscard]] QButtonGroup& Options() const { return *m_options; }
    /// Where a page puts controls of its own, under the options.
    [[nodiscard]] QVBoxLayout& OptionLayout() const { return *m_optionLayout; }

private:
    QButtonGroup* m_options;
    QVBoxLayout* m_optionLayout;
};

class CWizPageSize : public CWizOptionPage {
    Q_OBJECT

public:
    static constexpr int CustomOption = 6;

    CWizPageSize();

    /// Also reads the length, which must be a whole number while Custom is chosen.
    [[nodiscard]] bool Validate() override;

    int m_nLength = 0;

private:
    QLineEdit* m_length;
};

class CWizStyle : public CWizOptionPage {
    Q_OBJECT

public:
    CWizStyle();
};

class CWizLanguage : public CWizOptionPage {
    Q_OBJECT

public:
    CWizLanguage();
};

class CWizBorder : public CWizOptionPage {
    Q_OBJECT

public:
    CWizBorder();
};

} // namespace kvx
