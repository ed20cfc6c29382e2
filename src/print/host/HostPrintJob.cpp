/*
 * Holds what one queued print job owns, and gives back the item list and the print header when the
 * job is destroyed.
 */
#include "print/host/HostPrintJob.h"

#include "platform/memory/Windows1252.h"

namespace kvx {

CHostPrintJob::CHostPrintJob(HGLOBAL items, int pageCount, bool inlineRun, int columns, int rows, PrintHeader* header,
                             const char* footer, QWidget* notify)
    : m_hItems(items), m_nPageCount(pageCount), m_bInline(inlineRun), m_nColumns(columns), m_nRows(rows),
      m_pHeader(header), m_notify(notify)
{
    // A null footer leaves m_footer unset, while an empty one sets it.
    if (footer)
        m_footer = FromWindows1252(AsBytes(QByteArrayView(footer)));
}

CHostPrintJob::~CHostPrintJob()
{
    if (m_hItems)
        (void)PEHandle_Delete(m_hItems);
    PrintHeader_Delete(m_pHeader);
}

} // namespace kvx
