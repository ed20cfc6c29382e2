#pragma once

#include "faxcodec/CodingMode.h"
#include "pagefile/AnnotLayer.h"
#include "pagefile/coding/PageIcon.h"
#include "pagefile/native/FaxPageHeader.h"
#include "tests/support/Coding.h"

#include <vector>

namespace kvx::test {

/// One page of a native fax file, to be built or as it was found.
struct FaxPage {
    /// The coded lines: a page of standard resolution shows each twice.
    PagePixels pixels = PagePixels::Sample();
    CodingMode coding = CodingMode::Group3;
    bool fine = true;
    int version = CFaxPageHeader::CurrentVersion;
    QString description;
    int recordCount = 0;
    Bytes records;
    PageIcon icon;

    friend bool operator==(const FaxPage&, const FaxPage&) = default;
};

void PrintTo(const FaxPage& page, std::ostream* out);

/// The bytes of a native file of these pages, laid out without the help of the file classes.
Bytes BuildFax(const std::vector<FaxPage>& pages);

/// Writes a native file and returns its path. A relative path is in the scratch folder.
QString WriteFax(const QString& path, const std::vector<FaxPage>& pages);
/// The same with `pageCount` full-size sample pages, of which page i shows PagePixels::Sample(i).
QString WriteSampleFax(const QString& path, int pageCount = 1);

/// The pages of a native file. Fails the test unless every check value, offset and count in it holds.
std::vector<FaxPage> ReadFax(const QString& path);

/// The records that a layer writes.
Bytes RecordsOf(const IAnnotLayer& layer);

} // namespace kvx::test
