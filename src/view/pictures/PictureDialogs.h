#pragma once

#include "platform/window/Dialog.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kvx {

class CDrawOleObj;

/// Insert Object: a picture file, embedded or linked. A new object cannot be created here.
class CInsertObjectDialog : public CDialog {
    Q_OBJECT

public:
    explicit CInsertObjectDialog(QWidget* owner);

    [[nodiscard]] const QString& GetPathName() const { return m_path; }
    [[nodiscard]] bool IsLink() const { return m_isLink; }

protected:
    [[nodiscard]] bool OnOK() override;

private:
    void OnBrowse();

    QLineEdit* m_file;
    QCheckBox* m_link;
    QString m_path;
    bool m_isLink = false;
};

/// Paste Special: our objects or a picture, whichever the clipboard holds; a picture file may be linked.
class CPasteSpecialDialog : public CDialog {
    Q_OBJECT

public:
    enum class Choice { Objects, Picture };

    CPasteSpecialDialog(QWidget* owner, bool objects, bool picture, bool linkable);

    [[nodiscard]] Choice GetChoice() const { return m_choice; }
    [[nodiscard]] bool IsLink() const { return m_isLink; }

protected:
    [[nodiscard]] bool OnOK() override;

private:
    QListWidget* m_formats;
    QRadioButton* m_pasteLink;
    std::vector<Choice> m_choices;
    Choice m_choice = Choice::Objects;
    bool m_isLink = false;
};

/// Links: the linked pictures of a page, each to be brought up to date, led to another file, or kept as it is.
class CLinksDialog : public CDialog {
    Q_OBJECT

public:
    /// The objects must outlive the dialog.
    CLinksDialog(QWidget* owner, std::vector<CDrawOleObj*> links);

private:
    [[nodiscard]] CDrawOleObj* Current() const;
    void Refill();
    void OnUpdateNow();
    void OnChangeSource();
    void OnBreakLink();

    std::vector<CDrawOleObj*> m_links;
    QListWidget* m_list;
};

} // namespace kvx
