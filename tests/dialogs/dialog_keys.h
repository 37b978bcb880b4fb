#pragma once
// The calculator and units dialogs opened through their keys while the test
// platform shows them: on the engine (DialogKeys), or on the main window for
// what needs its own procedures (dialogs_window_test.cpp).
#include "dialogs/calcview.h"
#include "dialogs/unitsoptions.h"
#include "support/engine_keys.h"
#include "platform/numtext.h"
#include "support/unit_bits.h"

#include <QtEndian>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vel::test {

// On the engine (EngineKeys) or, for the tests that need the main window's
// own procedures, on the window (KeypadFixture).
template <class Base>
struct DialogKeysOn : Base {
    using Base::p, Base::v, Base::allowed;
    // Runs while the dialog is shown; the dialog closes afterwards as by Exit.
    std::function<void(CalcDialogView &)> script;
    std::function<void(OptionDialog &)> optionsScript;
    QString shown;

    DialogKeysOn()
    {
        allowed = {"frmOhmsLaw", "frmResFreq", "frmFo", "frmLvsMu", "frmHdc", "frmLs", "frmPwrSupCap",
                   "frmCmpdInt", "frmpoly", "frmArc",
                   "frmSeriesRes", "frmParaRes", "frmZn", "frmRt", "frmBm", "frmLvsLo", "frmCcore",
                   "ResolveF0_3Units", "resolvePW_1Units", "ResolveUnits", "resolveF3_1Units", "ResolveF3_3Units"};
        p.ui_.onModal = [this](QDialog *d) {
            shown = d->objectName();
            d->show();
            if (auto *view = dynamic_cast<CalcDialogView *>(d); view && script)
                script(*view);
            if (auto *options = dynamic_cast<OptionDialog *>(d); options && optionsScript)
                optionsScript(*options);
            return d->result();
        };
        // Watts, amperes, volts, ohms; resonance in ohms, µF, mH, Hz; cm², cm, mH.
        v.settings.UnitsF0_3 = bits({17, 22, 25, 28});
        v.settings.UnitsPW_1 = bits({1, 6, 10, 12});
        v.settings.UnitsF3_1 = bits({0, 4, 9});
        v.settings.UnitsWord = bits({0, 5, 9, 27});
        for (UnitsWordId word : {UnitsWordId::UnitsF0_3, UnitsWordId::UnitsPW_1, UnitsWordId::UnitsF3_1, UnitsWordId::UnitsWord})
            host().ResolveUnitsWord(word);
    }

    // With VEL_SHOTS set to a folder, each dialog is saved there as drawn.
    static void saveShot(QWidget &d)
    {
        const QByteArray dir = qgetenv("VEL_SHOTS");
        if (dir.isEmpty())
            return;
        QTest::qWait(150);
        d.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + d.objectName() + QStringLiteral(".png"));
    }
    // The same for one stage of a dialog that changes as it goes.
    static void saveStage(QWidget &d, const char *stage)
    {
        const QByteArray dir = qgetenv("VEL_SHOTS");
        if (dir.isEmpty())
            return;
        QTest::qWait(150);
        d.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + d.objectName() + QLatin1Char('_') +
                      QString::fromLatin1(stage) + QStringLiteral(".png"));
    }

    KeyHost &host()
    {
        if constexpr (std::is_same_v<Base, EngineKeys>)
            return this->h;
        else
            return this->w;
    }

    void open(int keypad, int button, int shift, double x)
    {
        this->enter(QString::number(x));
        this->press(keypad, button, shift);
    }

    void settingsFile()
    {
        v.settings.SettingsPath = p.dataRoot() + QStringLiteral("Settings.dat");
        QFile f(v.settings.SettingsPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3 * 1250, char(0xAB)));
    }
    QByteArray settingsBytes() const
    {
        QFile f(v.settings.SettingsPath);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

using DialogKeys = DialogKeysOn<EngineKeys>;

inline void activate(QWidget &d)
{
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}

// Keys go where a user's keys go: to the control with the focus.
inline void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
}

inline QWidget *focused() { return QApplication::focusWidget(); }

inline void typeRow(CalcDialogView &d, int row, const char *text)
{
    QTest::keyClicks(d.txtVal[size_t(row)], QString::fromLatin1(text));
    QTest::keyClick(d.txtVal[size_t(row)], Qt::Key_Return);
}

} // namespace vel::test
