#pragma once

#include "platform/Geometry.h"
#include "platform/print/PrinterDC.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace kvx {

/// One installed printer: a CUPS destination. A plain value; its names and device mode copy with it.
struct CPrinterRecord {
    QString m_strDevice; ///< The queue's name.
    QString m_strDriver; ///< Its make and model.
    QString m_strPort;   ///< "CUPS".
    DevMode m_devMode;   ///< The queue's defaults.
};

/// The selections of EnumPrinters, with the values that Windows gives them.
namespace PrinterEnum {
inline constexpr std::uint32_t Default = 0x001; ///< Alone: every printer, whatever else is set.
inline constexpr std::uint32_t Local = 0x004;   ///< Queues of this machine's server.
inline constexpr std::uint32_t Network = 0x008; ///< Queues shared from other servers.
inline constexpr std::uint32_t Connections = 0x100;
} // namespace PrinterEnum

/// A paper of the default printer.
struct CPaper {
    int id = 0;
    CSize size; ///< In tenths of a millimetre.
};

/// The installed printers, and the default printer's papers.
class CPrinterList {
public:
    /// Lists the printers again; `selection` as PrinterEnum. Returns how many.
    int EnumPrinters(std::uint32_t selection, const QString& server = {});
    [[nodiscard]] int GetCount() const { return static_cast<int>(m_printers.size()); }
    [[nodiscard]] const CPrinterRecord* GetAt(int index) const;
    [[nodiscard]] const CPrinterRecord* FindByDevice(const QString& device) const;
    [[nodiscard]] const CPrinterRecord* FindByNames(const QString& device, const QString& driver,
                                                    const QString& port) const;

    [[nodiscard]] static bool IsDefaultPrinter(const QString& device);
    /// The default printer's names, from the printer defaults; false when there are none.
    [[nodiscard]] static bool GetDefaultNames(QString& device, QString& driver, QString& port);
    /// A context for a copy of the record; null when the queue is gone.
    [[nodiscard]] static std::unique_ptr<CPrinterDC> CreatePrinterContext(const CPrinterRecord& record);

    /// Reads the default printer's papers. Returns how many; a failed query leaves none.
    int LoadPaperList();
    /// The paper at `index` of the loaded list, with its name; false when there is none.
    [[nodiscard]] bool GetPaper(int index, int& id, CSize& size, QString& name) const;
    /// The default printer's paper, its physical size in device pixels (2700 × 3200 and false when no context can
    /// be made) and its orientation; false when there is no default printer.
    [[nodiscard]] static bool GetDefaultPaper(int& id, CSize& size, QString& name, int& orientation);
    /// Changes the printer defaults' orientation, and paper and copies when above 0; false without defaults.
    static bool SetDefaultPrinterMode(int orientation, int paper, int copies);
    /// The print setup dialog: a queue chosen there becomes the printer defaults. Returns whether it was confirmed.
    static bool ShowPrintSetup(QWidget* parent);

    /// "Letter 8 1/2 x 11 in" for 1 and so on to 41; "Custom paper size" for any other id.
    [[nodiscard]] static QString PaperName(int id);

private:
    std::vector<CPrinterRecord> m_printers;
    std::vector<CPaper> m_papers;
};

} // namespace kvx
