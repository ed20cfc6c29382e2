/*
 * Registers the object as Qt's handler for file URLs while it lives.
 */
#include "tests/support/Desktop.h"

#include <QDesktopServices>

namespace kvx::test {

Desktop::Desktop()
{
    QDesktopServices::setUrlHandler("file", this, "Open");
}

Desktop::~Desktop()
{
    QDesktopServices::unsetUrlHandler("file");
}

} // namespace kvx::test
