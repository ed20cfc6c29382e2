#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Qt's texts read as texts in a failure's message. Precompiled into every test, so that all of them agree.

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
