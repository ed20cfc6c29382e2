#pragma once

#include "tests/print/PrintRuns.h"

#include <kvxview/Print.h>

#include <QString>

#include <vector>

// What the tests of the host's print services share: the host's lists and headers, made as a host makes them.
namespace kvx::test {

struct HostItem {
    int group = 0;
    /// Given to the host's list as the file system's bytes.
    QString path;
    int type = 0;
};

/// A record list of the items, through the exported functions; 0 for none.
[[nodiscard]] HGLOBAL MakeItems(const std::vector<HostItem>& items);

struct HostHeaderRecord {
    QString text;
    int columns = 1;
    int rows = 1;
};

/// A print header in Liberation Sans of 12 points with one record for each group.
[[nodiscard]] PrintHeader* MakeHeader(const std::vector<HostHeaderRecord>& records);

/// Each test starts with an idle queue, and leaves none behind.
class HostJobTest : public FaxQueueTest {
protected:
    void TearDown() override;
};

} // namespace kvx::test
