#pragma once

#include "annot/text/TextBox.h"

namespace kvx {

/// A fill-in field of a cover page: a text box with a name, which also decides the order of filling in.
class CFillBox : public CTextBox {
public:
    using CTextBox::CTextBox;

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::FillBox; }

    [[nodiscard]] const QString& GetFieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name) { m_fieldName = name; }
    /// The name read as a number: "A" is 1, "Z" 26, "AB" 28. A longer name counts as its first letter, none as 0.
    [[nodiscard]] int GetFieldNumber() const;

private:
    QString m_fieldName;
};

} // namespace kvx
