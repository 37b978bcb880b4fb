// The printer module: Qt Print Support opens the system's printer.
#include "platform/modules.h"

#include <QPrinter>
#include <QPrinterInfo>

// Uses the default printer, or the first one listed when there is no default, and returns a new
// high-resolution QPrinter with its name written to printerName; with no printers it returns null.
extern "C" Q_DECL_EXPORT QPagedPaintDevice *vel_open_printer(const QString *docName, QString *printerName)
{
    // The build fails if the signature drifts from vel::OpenPrinterFn, the type the symbol is
    // looked up by.
    static_assert(std::is_same_v<decltype(&vel_open_printer), vel::OpenPrinterFn>);
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty())
        return nullptr;
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        info = printers.first();
    auto *printer = new QPrinter(info, QPrinter::HighResolution);
    printer->setDocName(*docName);
    *printerName = info.printerName();
    return printer;
}

extern "C" Q_DECL_EXPORT bool vel_printer_failed(QPagedPaintDevice *device)
{
    static_assert(std::is_same_v<decltype(&vel_printer_failed), vel::PrinterFailedFn>);
    const auto *printer = static_cast<QPrinter *>(device);
    // The device must be a QPrinter, as vel_open_printer makes; an Error or Aborted state counts
    // as failed.
    return printer->printerState() == QPrinter::Error || printer->printerState() == QPrinter::Aborted;
}
