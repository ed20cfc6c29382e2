#pragma once

#include "print/PageLayout.h"

#include <kvxview/PrintController.h>

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace kvx {

/// One printed sheet of a controller's print: its layout, the page images of its cells in order (a null one leaves
/// its cell empty), and whether it drops them once it has printed. The images are the host's pictures as they
/// reach the printer, which keeps them at their own resolution.
struct CControllerSheet {
    CPrintPageLayout layout;
    std::vector<QImage> images;
    bool ownsImages = false;
};

/// A host's picture as a printer takes it best: a one-bit one with the colours {black, white}, which a PDF keeps
/// lossless, or one in colour over white.
[[nodiscard]] QImage PrintableImage(const QImage& image);

/// A drawing callback with its user value.
struct CDrawCallback {
    KvxPrnDrawProc proc = nullptr;
    std::intptr_t userValue = 0;
};

/// The host's callbacks as a print reads them for one sheet.
struct CPageCallbacks {
    KvxPrnImageProc image = nullptr;
    std::intptr_t imageUserValue = 0;
    CDrawCallback header;
    CDrawCallback footer;
    CDrawCallback cells;
};

/// What a page manager holds. The user-interface thread changes it while a print on the worker reads it, so every
/// member takes the lock; a print copies a sheet and the callbacks before it prints the sheet.
struct CPageManData {
    /// The master's page count is the document's, so that the page setup sheet shows it.
    [[nodiscard]] CPrintPageLayout MasterForSetup() const;
    void SetMaster(const CPrintPageLayout& master);
    void SetupLayout(int columns, int rows, int pagesPerSheet, bool borders);

    void SetDocumentName(const QString& name);
    [[nodiscard]] QString DocumentName() const;
    void SetPageCount(int pages);
    [[nodiscard]] int PageCount() const;
    void SetImageProc(KvxPrnImageProc proc, std::intptr_t userValue);
    void SetDrawProc(KvxPrnDrawProc proc, std::intptr_t userValue, int mode);
    [[nodiscard]] CPageCallbacks Callbacks() const;

    [[nodiscard]] int SheetCount() const;
    [[nodiscard]] int CountPages(int first, int last) const;
    /// The sheet at `index` from 0, as it is now; the live one goes into `live` when it is given.
    [[nodiscard]] std::optional<CControllerSheet> CopySheet(int index,
                                                            std::shared_ptr<CControllerSheet>* live = nullptr) const;
    /// After `live` has printed: it drops its images when it owns them, else it keeps those fetched for it.
    void KeepPrinted(const std::shared_ptr<CControllerSheet>& live, const std::vector<QImage>& fetched,
                     bool ownsImages);
    /// False, changing nothing, for a null image.
    [[nodiscard]] bool AddSheetImage(int sheet, const QImage& image, bool ownsImages);
    void RemoveAllSheets();
    int BuildSheets();
    int RebuildSheets(int fromSheet);

private:
    /// The pages of a sheet, however a host set the master: at least 1.
    [[nodiscard]] int PagesPerSheetLocked() const;
    int BuildSheetsLocked();
    /// Appends copies of the master for `pages` pages, the last taking the remainder, up to the last sheet that a print
    /// range can name.
    void SpreadLocked(int pages);

    mutable std::mutex m_mutex;
    QString m_documentName;
    int m_pageCount = 1;
    std::unique_ptr<CPrintPageLayout> m_master;
    std::vector<std::shared_ptr<CControllerSheet>> m_sheets;
    CPageCallbacks m_callbacks;
};

} // namespace kvx
