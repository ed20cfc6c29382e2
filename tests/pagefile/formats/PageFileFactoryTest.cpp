#include "pagefile/PageFileFactory.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

TEST(PageFileFactory, GivesTheClassOfEachKindThatHoldsPages)
{
    for (const FileKind kind : {FileKind::Pcx, FileKind::Dcx, FileKind::Bmp, FileKind::Tiff}) {
        const std::unique_ptr<FXFile> file = MakePageFile(kind, "page");
        ASSERT_TRUE(file) << static_cast<int>(kind);
        // These kinds come from the class, not from the file, which is missing.
        EXPECT_EQ(file->GetFileKind(), kind);
        EXPECT_EQ(file->GetFineResolution(), 1);
    }
    for (const FileKind kind : {FileKind::Native, FileKind::NativeMultiPage}) {
        const std::unique_ptr<FXFile> file = MakePageFile(kind, "page");
        ASSERT_TRUE(file) << static_cast<int>(kind);
        const FXFile& native = *file;
        EXPECT_EQ(typeid(native), typeid(FXFile)) << static_cast<int>(kind);
    }
    // A file of no known kind is opened by the document as a native one, under that kind.
    for (const FileKind kind :
         {FileKind::None, FileKind::Cover, FileKind::EncodedBft, FileKind::Text, FileKind::Unknown})
        EXPECT_FALSE(MakePageFile(kind, "page")) << static_cast<int>(kind);
}

} // namespace
} // namespace kvx::test
