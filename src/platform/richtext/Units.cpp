/*
 * Reads the primary screen's logical resolution through Qt, rounded to whole numbers, with a fixed
 * fallback.
 */
#include "platform/richtext/Units.h"

#include <QGuiApplication>
#include <QScreen>

namespace kvx::richtext {

CSize ScreenPixelsPerInch()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return {qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY())};
    return {96, 96};
}

} // namespace kvx::richtext
