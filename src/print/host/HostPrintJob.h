#pragma once

#include <kvxview/Print.h>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace kvx {

/// One print request of the host, as it waits in the queue: the host's arguments, with the item list and the print
/// header, which the job owns from now on, and its own copy of the footer.
class CHostPrintJob {
public:
    /// A host may free or reuse its footer as soon as the call returns, so the text is copied here.
    CHostPrintJob(HGLOBAL items, int pageCount, bool inlineRun, int columns, int rows, PrintHeader* header,
                  const char* footer, QWidget* notify);
    /// Frees the item list and the print header with its record list.
    virtual ~CHostPrintJob();
    CHostPrintJob(const CHostPrintJob&) = delete;
    CHostPrintJob& operator=(const CHostPrintJob&) = delete;

    HGLOBAL m_hItems;
    int m_nPageCount;
    bool m_bInline;
    int m_nColumns;
    int m_nRows;
    PrintHeader* m_pHeader;
    /// None when the host gave no footer: the footer of the job before stays.
    std::optional<QString> m_footer;
    QPointer<QWidget> m_notify;
};

} // namespace kvx
