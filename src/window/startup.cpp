// Start-up and the main window's life cycle: Load, Activate, Deactivate and
// Unload, the data folder, the window height and the screen test.
#include "converters/frmtip.h"
#include "window/frm_ostrel.h"

#include "core/settingsfile.h"
#include "core/unitswords.h"
#include "platform/endsignals.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace vel {

namespace {

constexpr const char *kSupportMail = "support@draxholm.example";
constexpr int kTwipsPerPixel = 15; // Qt's logical pixel is 1/96 inch

QString loadErrorText()
{
    return QStringLiteral("There is a missing or corrupt file! Remove and reinstall the software, \r"
                          "if the problem persists e-mail us at ") +
           QString::fromLatin1(kSupportMail) + QStringLiteral("!\r");
}

// The step Load's error message names while a word is read and resolved.
const char *resolverName(UnitsWordId word)
{
    switch (word) {
    case UnitsWordId::UnitsWord: return "ResolveUnits";
    case UnitsWordId::UnitsF3_1: return "resolveF3_Units";
    case UnitsWordId::UnitsPW_1: return "resolvePW_1Units";
    case UnitsWordId::UnitsF0_3: return "resolveF0_3Units";
    case UnitsWordId::UnitsF3_3: return "resolveF3_3Units";
    }
    return "";
}

// Trailing blanks (and the NULs of a short file) removed.
QString rtrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && (s[n - 1] == QLatin1Char(' ') || s[n - 1] == QChar(0)))
        --n;
    return s.left(n);
}

uint8_t byteOf(double d)
{
    const int16_t i = cInt(d);
    if (i < 0 || i > 255)
        vel::raise(ErrOverflow);
    return uint8_t(i);
}

// A window coordinate in twips kept within 0 .. room pixels; a value that is
// no finite number counts as 0.
float onScreenTwips(double twips, int roomPixels)
{
    const double most = double(std::max(roomPixels, 0)) * kTwipsPerPixel;
    return float(std::isfinite(twips) ? std::clamp(twips, 0.0, most) : 0.0);
}

} // namespace

void frm_Ostrel::endProgram()
{
    programEnded_ = true;
    QCoreApplication::exit(0);
}

QString StartUp::setDamagedSettingsAside(frm_Ostrel &w)
{
    Files &files = w.platform_.files();
    const QString stem = w.vp_.DataFolder + QStringLiteral("Settings damaged");
    QString aside;
    for (int n = 1; n < 1000 && aside.isEmpty(); ++n) {
        const QString candidate = stem + (n == 1 ? QString() : QStringLiteral(" %1").arg(n)) + QStringLiteral(".dat");
        if (!files.exists(candidate))
            aside = candidate;
    }
    QString error;
    if (aside.isEmpty() || !files.rename(w.vp_.settings.SettingsPath, aside))
        return {};
    if (!files.writeAtomic(w.vp_.settings.SettingsPath, firstRunSettings(QChar(ushort(w.vp_.DecimalSep))), &error)) {
        files.rename(aside, w.vp_.settings.SettingsPath);
        return {};
    }
    return aside;
}

QString StartUp::dataFolderFault(frm_Ostrel &w, const QString &folder)
{
    Files &files = w.platform_.files();
    // A file may stand where the folder or one above it should be.
    QString path = folder;
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    for (QString above = path; !above.isEmpty(); above = above.left(std::max<qsizetype>(above.lastIndexOf(QLatin1Char('/')), 0))) {
        if (files.exists(above) && !files.isFolder(above))
            return QDir::toNativeSeparators(above) +
                   QStringLiteral(" is a file, where the calculator keeps its folder of settings and files. "
                                  "Rename or remove that file, then start the calculator again.");
        if (files.isLink(above) && !files.exists(above))
            return QDir::toNativeSeparators(above) +
                   QStringLiteral(" is a link to a folder that does not exist. Remove the link or make the folder, "
                                  "then start the calculator again.");
    }
    return QStringLiteral("The folder ") + QDir::toNativeSeparators(folder) +
           QStringLiteral(" could not be made. Make sure you may write in the folder above it, then start the "
                          "calculator again.");
}

QString StartUp::unreadableSettingsFault(frm_Ostrel &w, const QString &why)
{
    return QStringLiteral("The settings file ") + QDir::toNativeSeparators(w.vp_.settings.SettingsPath) +
           QStringLiteral(" cannot be read (") + why +
           QStringLiteral("). Make sure you may read it, or remove it (the calculator makes a new one), "
                          "then start the calculator again.");
}

void StartUp::removeLeftovers(frm_Ostrel &w)
{
    // What earlier versions' temporary files looked like, a user may have
    // saved under that name too: those stay.
    w.platform_.files().removeLeftovers(w.vp_.DataFolder);
}

void StartUp::placeOnScreen(frm_Ostrel &w, double left, double top)
{
    VarPub &v = w.vp_;
    const QSize screen = w.platform_.screen().pixelSize();
    v.settings.WindowTop = onScreenTwips(top, screen.height() - w.height());
    v.settings.WindowLeft = onScreenTwips(left, screen.width() - w.width());
    if (w.mnuPosition->isChecked()) {
        w.StartTop = v.settings.WindowTop;
        w.StartLeft = v.settings.WindowLeft;
    }
    w.move(int(v.settings.WindowLeft) / kTwipsPerPixel, int(v.settings.WindowTop) / kTwipsPerPixel);
}

void frm_Ostrel::IsNormalDpi(bool &normal)
{
    normal = platform_.screen().logicalDpi() == 96;
}

void frm_Ostrel::FixMenu()
{
    Screen &s = platform_.screen();
    const int b = s.captionButtonHeight();
    int m = s.menuHeight();
    const int dpi = s.logicalDpi();
    const int32_t t = dpi > 0 ? int32_t(1440 / dpi) : kTwipsPerPixel;
    // The menu bar wraps onto two or three lines with large fonts.
    if (m > 26)
        m = 3 * m;
    else if (m > 20)
        m = 2 * m;
    vp_.FittedHeight = (b + m) * t + 5300;
    if (vp_.FittedHeight == 5900)
        vp_.FittedHeight = 6200;
}

void frm_Ostrel::Form_Load()
{
    VarPub &v = vp_;
    QString StartupStep;
    QString fault; // the file or folder a step could not use, and what to do
    bool stopped = false;
    v.CurrentProc = QStringLiteral("Form_Load");

    // Load's error handler: a value that is no number leaves its variable as
    // it was, a missing file or folder ends the start-up, anything else is
    // shown and the start-up goes on.
    auto step = [&](const std::function<void()> &fn) {
        if (stopped)
            return;
        try {
            fn();
        } catch (const VbError &e) {
            if (e.number() == ErrTypeMismatch)
                return;
            if (e.number() == 53 || e.number() == 76) {
                // Reinstalling mends none of what a step names: the message says what will.
                msgBox(fault.isEmpty() ? loadErrorText() : fault, Mb::Critical, QStringLiteral("Error loading program!"));
                endProgram();
                stopped = true;
                return;
            }
            msgBox(QString::number(e.number()), Mb::Information, v.CurrentProc + QStringLiteral(" Error in ") + StartupStep);
        }
    };

    // The tape list draws its single-byte labels in code page 437 already.
    step([&] {
        StartupStep = QStringLiteral("FixMenu");
        FixMenu();
    });
    step([&] {
        for (int i = 0; i < 24; ++i)
            v.MemRegName[size_t(i)] = defaultRegisterName(i);
    });

    // The locale's decimal separator; a comma also selects blank digit groups.
    step([&] {
        const QLocale loc;
        const QString half = loc.toString(0.5);
        v.DecimalSep = half.size() > 1 && half[1] == QLatin1Char(',') ? 44 : 46;
        NumLocale nl;
        nl.decimal = QChar(ushort(v.DecimalSep));
        const QString group = loc.groupSeparator();
        nl.thousands = group.size() == 1 && group[0] != nl.decimal ? group[0]
                       : (v.DecimalSep == 44 ? QLatin1Char('.') : QLatin1Char(','));
        setNumLocale(nl);
        if (v.DecimalSep == 44)
            cmdNumPad[10]->setText(QStringLiteral(","));
    });

    int padding = 7;
    step([&] {
        bool normal = true;
        IsNormalDpi(normal);
        auto sized = [](QWidget *w, int points) {
            QFont f = w->font();
            f.setPointSize(points);
            w->setFont(f);
        };
        if (normal) {
            sized(lstDisplayReg, 9);
            sized(txtXreg, 9);
        } else {
            sized(lstDisplayReg, 12);
            sized(txtXreg, 12);
            sized(lstStack, 12);
            v.LargeLayout = true;
            padding = 5;
            const QFontMetrics fm(lstStack->font());
            lstStack->setFixedWidth(fm.horizontalAdvance(QString(14, QLatin1Char('0'))) + 8);
            PlaceStackLabels();
        }
    });
    step([&] {
        for (int i = 0; i < padding; ++i) {
            v.tape.append(QString());
        }
        v.TapePadding = uint8_t(padding);
    });
    step([&] { calc_.emptyStack(); });
    step([&] {
        cmdDigits->setToolTip(QStringLiteral(" Click: Change Display Digits | Ctrl+Click: Toggle Ht "));
        cmdSTO->setToolTip(
            QStringLiteral(" Input a (Register) number: Click - retrieves; Shift+Click - saves; Ctrl+Click - names "));
        for (QPushButton *b : cmdMath)
            b->setToolTip(QStringLiteral(" Use Ctrl+Click to perform register arithmetic with the contents of Register 1,"
                                         " and Alt+Click to use the contents of Register 2 as a constant! "));
    });
    step([&] {
        StackKeys keys = calc_.stackKeys();
        keys.dropSwap = keys.lastX = false;
        calc_.setStackKeys(keys);
    });

    // The data folder; without an application-data folder nothing may be
    // written (it would land at the root of the file system).
    const QString appData = platform_.files().appDataFolder();
    if (QString(appData).remove(QLatin1Char('/')).remove(QLatin1Char('\\')).isEmpty()) {
        msgBox(QStringLiteral("The folder for application data could not be found, so the calculator "
                              "cannot keep its settings.\rThe program will end."),
               Mb::Critical, QStringLiteral("Error loading program!"));
        endProgram();
        return;
    }
    step([&] {
        v.DataFolder = appData + QString::fromLatin1(kDataFolderPath);
        v.settings.SettingsPath = v.DataFolder + QString::fromLatin1(kSettingsFileName);
        Files &files = platform_.files();
        const QString settingsFile = QDir::toNativeSeparators(v.settings.SettingsPath);
        if (!files.exists(v.DataFolder) && !files.makeFolder(v.DataFolder)) {
            fault = StartUp::dataFolderFault(*this, v.DataFolder);
            vel::raise(76);
        }
        StartUp::removeLeftovers(*this);
        dataFiles_.noteUndoFile();
        if (files.isFolder(v.settings.SettingsPath)) {
            fault = settingsFile + QStringLiteral(" is a folder, where the calculator keeps its settings file. "
                                                  "Rename or remove that folder, then start the calculator again.");
            vel::raise(53);
        }
        if (!files.exists(v.settings.SettingsPath)) {
            QString error;
            if (files.isLink(v.settings.SettingsPath)) {
                fault = settingsFile +
                        QStringLiteral(" is a symbolic link to %1, which does not exist. Put the settings file back "
                                       "there, or remove the link (a new settings file is made), then start the "
                                       "calculator again.")
                            .arg(QDir::toNativeSeparators(files.linkTarget(v.settings.SettingsPath)));
                vel::raise(53);
            }
            if (!files.writeAtomic(v.settings.SettingsPath, firstRunSettings(QChar(ushort(v.DecimalSep))), &error)) {
                fault = QStringLiteral("The settings file ") + settingsFile + QStringLiteral(" could not be made (") +
                        error + QStringLiteral("). Make sure you may write in the folder ") +
                        QDir::toNativeSeparators(v.DataFolder) + QStringLiteral(", then start the calculator again.");
                vel::raise(76);
            }
        }
    });
    step([&] { v.settings.InsulationBuild = 2; });

    QByteArray image;
    step([&] {
        QString why;
        const auto data = platform_.files().read(v.settings.SettingsPath, &why);
        if (!data) {
            fault = StartUp::unreadableSettingsFault(*this, why);
            vel::raise(53);
        }
        image = *data;
    });
    if (stopped)
        return;

    // Record 1: the version first, then the units words, counters and names.
    SettingsRecord r1 = recordOf(image, 1);
    step([&] { v.settings.SettingsVersion = cInt(textToNum(r1.text(SettingsText::SettingsVersion))); });
    if (stopped)
        return;
    if (v.settings.SettingsVersion < kMinSettingsVersion) {
        // Reinstalling leaves the data folder alone: the file that would stop
        // every start is moved aside, and this start goes on with first-run settings.
        const QString settingsFile = QDir::toNativeSeparators(v.settings.SettingsPath);
        const QString unusable =
            QStringLiteral("The settings file ") + settingsFile +
            QStringLiteral(" holds no settings this version can read (it is damaged or an older version's)");
        const QString aside = StartUp::setDamagedSettingsAside(*this);
        if (aside.isEmpty()) {
            msgBox(QStringLiteral("You must uninstall the previous version \rcompletely, then reinstall the new version.") +
                       QStringLiteral("\r\r") + unusable +
                       QStringLiteral(", and it could not be moved aside. Make sure you may write in the folder ") +
                       QDir::toNativeSeparators(v.DataFolder) +
                       QStringLiteral(", or move the file away yourself, then start the calculator again."),
                   Mb::Critical, QStringLiteral("Version Conflict!"));
            endProgram();
            return;
        }
        msgBox(unusable + QStringLiteral(", so it was moved to ") + QDir::toNativeSeparators(aside) +
                   QStringLiteral(".\rThe calculator starts with its first-run settings."),
               Mb::Critical, QStringLiteral("Version Conflict!"));
        image = firstRunSettings(QChar(ushort(v.DecimalSep)));
        r1 = recordOf(image, 1);
        v.settings.SettingsVersion = kMinSettingsVersion;
    }
    settingsFile_.loaded(image);
    // The units words, each from where the layout keeps it, each resolved.
    for (const UnitsWordId word : kUnitsWords) {
        const UnitsWordSlot slot = unitsWordSlot(word);
        step([&] { v.settings.*unitsWordField(word) = recordOf(image, slot.record).unitsWord(slot.which); });
        step([&] {
            StartupStep = QLatin1String(resolverName(word));
            ResolveUnitsWord(word);
        });
    }
    step([&] { v.settings.EngInfoCount = byteOf(textToNum(r1.text(SettingsText::EngInfoCount))); });
    step([&] { v.settings.MagInfoCount = byteOf(textToNum(r1.text(SettingsText::MagInfoCount))); });
    step([&] { v.settings.DefaultTapeName = rtrim(r1.text(SettingsText::DefaultTapeName)); });
    step([&] { v.settings.DefaultRegisterName = rtrim(r1.text(SettingsText::DefaultRegisterName)); });

    // Record 2: tax rate and switches. The rate is read as stored, whatever
    // the locale's separator.
    SettingsRecord r2 = recordOf(image, 2);
    bool startTopMost = false;
    step([&] {
        const double rate = taxRateOf(r2.text(SettingsText::TaxRate));
        if (rate < 0 || rate >= 100)
            vel::raise(ErrTypeMismatch);
        v.settings.TaxRate = rate;
    });
    step([&] { startTopMost = r2.text(SettingsText::AlwaysOnTop) == QLatin1String("E"); });
    step([&] {
        if (r2.text(SettingsText::SavePosition).startsWith(QLatin1Char('S'))) {
            mnuPosition->setChecked(true);
        } else {
            mnuPosition->setChecked(false);
            v.settings.WindowTop = 0;
            v.settings.WindowLeft = 0;
        }
    });
    step([&] {
        const bool load = r2.text(SettingsText::AutoLoad) == QLatin1String("S");
        mnuLoad->setChecked(load);
        if (load)
            v.settings.AutoLoadProgram = true;
    });

    // Record 3: default program, window position, word size, units words.
    const SettingsRecord r3 = recordOf(image, 3);
    step([&] { v.settings.ProgramFile = rtrim(r3.text(SettingsText::ProgramFile)); });
    double top = v.settings.WindowTop;
    double left = v.settings.WindowLeft;
    if (mnuPosition->isChecked()) {
        const QString position = r3.text(SettingsText::WindowPosition);
        step([&] { top = textToNum(position.left(5)); });
        step([&] { left = textToNum(position.mid(6, 6)); });
    }
    // Laid out first, so that the window is placed with its own size, wholly
    // on the screen whatever the file holds.
    step([&] {
        adjustSize();
        StartUp::placeOnScreen(*this, left, top);
    });
    step([&] {
        // Only a word size the Binary keypad can work in is taken; anything
        // else is read as a blank one.
        const QString text = r3.text(SettingsText::WordSize).trimmed();
        const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        const int ws = digits ? text.toInt() : 0;
        if (ws < 4 || ws > 64)
            vel::raise(ErrTypeMismatch);
        v.WordSize = float(ws);
    });

    // Record 2 again: the option word.
    int32_t flags = r2.L2;
    step([&] {
        v.TallWindow = flags & optionBit(OptionGroup::TallWindow);
        const int d = optionIndex(flags, OptionGroup::Digits);
        v.DisplayDigits = uint8_t(d < 0 ? 13 : d);
        v.UserDigits = v.DisplayDigits;
    });

    // The start-up keypad; its handler may write the settings file itself,
    // so the record is read again afterwards.
    const int keypad = optionIndex(flags, OptionGroup::Keypad);
    if (keypad >= 0) {
        step([&] {
            switch (keypad) {
            case 0: mnuStd_Click(); break;
            case 1: mnuEngNormal_Click(); break;
            case 2: mnuTrig_Click(); break;
            case 3:
                v.DisplaySaved = true;
                mnuEngBinary_Click();
                break;
            case 4: mnuConvert_Click(); break;
            default: mnuMag_Click(); break;
            }
        });
        step([&] {
            QString why;
            const auto data = platform_.files().read(v.settings.SettingsPath, &why);
            if (!data) {
                fault = StartUp::unreadableSettingsFault(*this, why);
                vel::raise(53);
            }
            flags = recordOf(*data, kOptionRecord).L2;
        });
        if (stopped)
            return;
    }

    // The compact bit: the view key below turns it over.
    step([&] { v.ExtendedView = flags & optionBit(OptionGroup::CompactView); });
    step([&] {
        if (flags & optionBit(OptionGroup::LastXBox)) {
            v.LastXBox = true;
            txtLastx->setVisible(true);
            Label9->setVisible(true);
        }
    });
    step([&] { cmdView_Click(); });
    // The view may have made the window taller than the room it was given.
    step([&] { StartUp::placeOnScreen(*this, v.settings.WindowLeft, v.settings.WindowTop); });
    step([&] {
        if (flags & optionBit(OptionGroup::YRegBox)) {
            v.YRegBox = true;
            txty_Reg->setVisible(true);
            Label7->setVisible(true);
        }
        if (flags & optionBit(OptionGroup::SkinsOff)) {
            v.SkinsOff = true;
            mnuSkins->setChecked(false);
        }
    });
    step([&] {
        const int angle = optionIndex(flags, OptionGroup::Angle);
        if (angle == 0) {
            v.DegMode = true;
            v.GradMode = false;
        } else if (angle == 1) {
            v.DegMode = true;
            v.GradMode = true;
        } else {
            v.DegMode = false;
            v.GradMode = false;
        }
        // Shown at once, not only when the window is first activated (which a
        // desktop without a window manager never does).
        (v.DegMode ? (v.GradMode ? optGrad : optDeg) : optRad)->setChecked(true);
    });
    step([&] {
        if (!v.BinaryMode)
            cmdDigits->setText(QStringLiteral("Display(%1)").arg(v.DisplayDigits));
        // Without a format bit the calculator starts in FIX: a fourth mode
        // has no button to select.
        const int f = optionIndex(flags, OptionGroup::Format);
        const int16_t mode = int16_t(f < 0 ? 0 : f);
        v.settings.FormatOption = uint8_t(mode);
        if (v.BinaryMode) {
            // The Binary keypad keeps its own format; the saved one is the
            // format it gives back when it is left.
            v.SavedDisplayMode = mode;
        } else {
            v.DisplayMode = mode;
            const QSignalBlocker block(optFix[size_t(v.settings.FormatOption)]);
            optFix[size_t(v.settings.FormatOption)]->setChecked(true);
        }
    });
    if (stopped)
        return;

    // Tip of the day. The tip window keeps its check box in the store itself,
    // so the menu follows the stored choice, however the window was closed.
    step([&] {
        bool ok = false;
        const int tips = platform_.settings()
                             .value(QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QStringLiteral("0"))
                             .trimmed()
                             .toInt(&ok);
        if (!ok || tips == 0) {
            mnuTip->setChecked(false);
        } else {
            show::frmTip(*this);
            const QString after = platform_.settings().value(QStringLiteral("Options"),
                                                             QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
            mnuTip->setChecked(after.trimmed().toInt() != 0);
        }
    });
    step([&] {
        if (startTopMost)
            mnuAOT_Click();
    });
    focusEntry();
}

void frm_Ostrel::Form_Activate()
{
    VarPub &v = vp_;
    v.WindowActivated = true;
    // A running program's message boxes take the activation and give it
    // back; the run's format and modes stay until it ends.
    if (programRunning())
        return;
    if (v.DegMode && !v.GradMode)
        setAngleMode(frm_Ostrel::AngleMode::Deg);
    else if (v.DegMode)
        setAngleMode(frm_Ostrel::AngleMode::Grad);
    else
        setAngleMode(frm_Ostrel::AngleMode::Rad);
    if (v.settings.AutoLoadProgram)
        mnuProgram_Click();
    if (!v.BinaryMode && v.settings.FormatOption <= 2) {
        {
            const QSignalBlocker block(optFix[v.settings.FormatOption]);
            optFix[v.settings.FormatOption]->setChecked(true);
        }
        optFix_Click(v.settings.FormatOption);
    }
    focusEntry();
}

void frm_Ostrel::Form_Deactivate()
{
    if (programRunning())
        return;
    if (vp_.DisplayMode >= 0 && vp_.DisplayMode <= 2)
        vp_.settings.FormatOption = uint8_t(vp_.DisplayMode);
}

void frm_Ostrel::Form_Unload(int & /*cancel*/)
{
    VarPub &v = vp_;
    if (isMinimized()) {
        v.settings.WindowTop = StartTop;
        v.settings.WindowLeft = StartLeft;
    } else {
        v.settings.WindowTop = float(pos().y() * kTwipsPerPixel);
        v.settings.WindowLeft = float(pos().x() * kTwipsPerPixel);
    }
    QString position = QStringLiteral("Philosopher ");
    if (mnuPosition->isChecked()) {
        // The field holds 12 characters: positions off the fields' range are clamped.
        const int top = int(std::clamp<double>(roundHalfEven(v.settings.WindowTop), 0, 99999));
        const int left = int(std::clamp<double>(roundHalfEven(v.settings.WindowLeft), 0, 999999));
        position = QStringLiteral("%1 %2").arg(top, 5, 10, QLatin1Char('0')).arg(left, 6, 10, QLatin1Char('0'));
    }
    settingsFile_.write(SettingsText::WindowPosition, position);
    endProgram();
}

void frm_Ostrel::endAsAClose()
{
    catchEndSignals();
    onEndSignal(this, [this] { close(); });
    exitWatch_ = std::make_unique<ExitWatch>([this] { endUnclosed(); });
}

void frm_Ostrel::endUnclosed()
{
    boxesGone_ = true;
    if (!programEnded_) {
        int cancel = 0;
        Form_Unload(cancel);
    }
    // The window is never destroyed.
    dataFiles_.noteClosing();
}

void frm_Ostrel::mnuFile_Click()
{
    mnuSkins->setEnabled(!vp_.ProgramModeOn && !vp_.MemoryArrayMode);
}

void frm_Ostrel::mnuFileExit_Click()
{
    // Ends at once: the window position is not saved.
    endProgram();
}

void frm_Ostrel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            modifiersOnReturn();
            Form_Activate();
        }
        else
            Form_Deactivate();
    }
    QMainWindow::changeEvent(event);
}

void frm_Ostrel::closeEvent(QCloseEvent *event)
{
    // A running program stops at its next word; the window closes after it.
    if (programRunning()) {
        closeAfterProgram_ = true;
        platform_.ui().endBoxes();
        event->ignore();
        return;
    }
    if (!programEnded_) {
        int cancel = 0;
        Form_Unload(cancel);
    }
    event->accept();
}

} // namespace vel
