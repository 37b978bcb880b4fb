#pragma once
// The program's modules: shared libraries loaded on first use, so that the
// sound and the printer support cost nothing at start-up. Each exports plain
// functions named here; a missing module only means no beep or no printing.
#include <QString>

class QPagedPaintDevice;

namespace vel {

// veltrane_sound: plays a RIFF wave file held in memory, returning at once.
using PlayWaveFn = void (*)(const char *data, long long size);
inline constexpr char kSoundModule[] = "veltrane_sound";
inline constexpr char kPlayWave[] = "vel_play_wave";

// veltrane_print: the system's default printer (or its first) as a page
// device for the document named, with the printer's name; null when the
// system has no printer. The caller deletes the device, which sends the job.
using OpenPrinterFn = QPagedPaintDevice *(*)(const QString *docName, QString *printerName);
// Whether the printer refused or aborted the job painted on it.
using PrinterFailedFn = bool (*)(QPagedPaintDevice *device);
inline constexpr char kPrintModule[] = "veltrane_print";
inline constexpr char kOpenPrinter[] = "vel_open_printer";
inline constexpr char kPrinterFailed[] = "vel_printer_failed";

// Resolves a function of a module, loading the module on first use from the
// program's folder or the installed module folder; null when either is missing.
void *moduleFunction(const char *module, const char *function);

} // namespace vel
