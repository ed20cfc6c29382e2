#pragma once

#include <initializer_list>

class QBoxLayout;
class QButtonGroup;
class QString;
class QWidget;

namespace kvx {

/// Radio buttons numbered from 0 in the order given, added to `layout`. The group belongs to `owner`, the buttons to
/// the widget of the layout.
QButtonGroup* AddRadioGroup(QWidget& owner, QBoxLayout& layout, std::initializer_list<QString> texts);
/// Checks the button of that number, or none for a number that has no button, such as -1.
void CheckIndex(QButtonGroup& group, int index);

} // namespace kvx
