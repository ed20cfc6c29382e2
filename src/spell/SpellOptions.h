#pragma once

#include "platform/window/PropertyPage.h"
#include "platform/window/PropertySheet.h"

#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kvx {

class CSpellContext;

/// The status of a check of one word: "Spelling is correct.", "Unknown word." and the others.
[[nodiscard]] QString CheckStatusText(std::int32_t code);

/// Shows Spelling Options over `context`, with `word` in the Word box of Edit User Dictionary. Dictionaries change at
/// once; the correction methods on OK or Apply.
void RunSpellingOptions(QWidget* owner, CSpellContext& context, const QString& word);

/// The Dictionary Selection page: the main and the user dictionary, chosen among the program directory's files.
class RDictionary : public CPropertyPage {
    Q_OBJECT

public:
    explicit RDictionary(CSpellContext& context);

    [[nodiscard]] QComboBox& MainList() const { return *m_main; }
    [[nodiscard]] QComboBox& UserList() const { return *m_user; }
    [[nodiscard]] QLabel& LanguageLabel() const { return *m_language; }

protected:
    void OnInitDialog() override;

private:
    void FillLists();
    void UpdateLanguage();
    void OnSelChangeMainDictionary(int index);
    void OnSelChangeUserDictionary(int index);

    CSpellContext& m_context;
    QLabel* m_folder;
    QLabel* m_language;
    QComboBox* m_main;
    QComboBox* m_user;
};

/// The Correction Options page: the correction method bits, which are kept and saved.
class RCorrectionMethods : public CPropertyPage {
    Q_OBJECT

public:
    RCorrectionMethods(CSpellContext& context, std::int32_t bits);

    /// The bits of the checked boxes, which the context takes at once.
    std::int32_t Apply();

    /// The box labelled `text`, mnemonic included; null when there is none.
    [[nodiscard]] QCheckBox* Box(const QString& text) const;

private:
    struct Method {
        QCheckBox* box;
        std::int32_t bit;
    };

    CSpellContext& m_context;
    std::array<Method, 9> m_methods{};
};

/// The Edit User Dictionary page: the words of the user's own list.
class REditUser : public CPropertyPage {
    Q_OBJECT

public:
    REditUser(CSpellContext& context, const QString& word);

    [[nodiscard]] QLineEdit& WordBox() const { return *m_word; }
    [[nodiscard]] QListWidget& WordList() const { return *m_list; }
    [[nodiscard]] QLabel& StatusLine() const { return *m_status; }
    [[nodiscard]] QPushButton& CheckButton() const { return *m_check; }
    [[nodiscard]] QPushButton& AddButton() const { return *m_add; }
    [[nodiscard]] QPushButton& RemoveButton() const { return *m_remove; }

    /// Lists the words in the list's own order.
    void FillList();

protected:
    void OnInitDialog() override;

private:
    void OnSelChangeList();
    void OnAddWord();
    void OnRemoveWord();
    void OnCheckWord();

    CSpellContext& m_context;
    QString m_initialWord;
    QLineEdit* m_word;
    QListWidget* m_list;
    QPushButton* m_check;
    QPushButton* m_add;
    QPushButton* m_remove;
    QLabel* m_status;
};

/// The Spelling Options sheet.
class CSpellOptionPropSheet : public CPropertySheet {
    Q_OBJECT

public:
    CSpellOptionPropSheet(QWidget* owner, CSpellContext& context, const QString& word);

    [[nodiscard]] RCorrectionMethods& Methods() const { return *m_methods; }

protected:
    void OnApplyNow() override;

private:
    RCorrectionMethods* m_methods;
};

} // namespace kvx
