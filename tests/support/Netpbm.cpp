/*
 * Lets QImage recognise the format from the program's output itself and turns the image into page
 * bits; the checks are non-fatal, so even a null image goes on to PagePixels::Of.
 */
#include "tests/support/Netpbm.h"

#include "tests/support/RunTool.h"

#include <QImage>

#include <gtest/gtest.h>

namespace kvx::test {

PagePixels ReadWithNetpbm(const QString& program, const QString& path)
{
    const ToolResult result = RunTool(program, {path});
    EXPECT_EQ(result.exitCode, 0) << program.toStdString() << ": " << result.errors.toStdString();
    const QImage image = QImage::fromData(result.output);
    EXPECT_FALSE(image.isNull()) << program.toStdString() << " gives no picture of " << path.toStdString();
    return PagePixels::Of(image);
}

} // namespace kvx::test
