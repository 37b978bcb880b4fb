// The option dialogs opened by Ctrl+right-click on their keys: what they
// select on opening, what OK, Cancel, Default, Esc and Help do, and what the
// key finds afterwards.
#include "eng_window_fixture.h"

#include "core/settingsfile.h"
#include "core/varpub.h"
#include "engineering/optiondialog.h"
#include "converters/listtables.h"
#include "platform/numtext.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vel::test {
namespace {

// Declared here and defined after the Options struct, so every test below can use them.
QRadioButton *radio(OptionDialog &d, const char *name);
std::vector<QString> checked(OptionDialog &d);

// Adds to the window instance a way to open a key's option dialog and act on it as a user would.
struct Options : EngWindowKeys {
    // Opens the option dialog of a key with Ctrl+right-click and runs `drive` on it.
    void open(int keypad, int button, const std::function<void(OptionDialog &)> &drive)
    {
        // Stays false if no modal dialog opens, so a press that opens nothing fails instead of
        // passing without running drive.
        bool shown = false;
        // The hook takes the place of the dialog's modal loop: drive clicks inside the open
        // dialog, and the result it leaves is returned as the dialog's result.
        p.ui_.onModal = [&](QDialog *d) {
            shown = true;
            // Any other kind of dialog fails the check and is returned as it stands, without
            // running drive.
            auto *o = dynamic_cast<OptionDialog *>(d);
            EXPECT_NE(o, nullptr);
            if (o)
                drive(*o);
            return d->result();
        };
        // The keypad and the Ctrl state must be set before the mouse-down, since the key reads
        // them to decide that a dialog is wanted.
        v.KeypadId = keypad;
        v.ShiftState = Mod::Ctrl;
        // The 2 is the right button of the Ctrl+right-click.
        w.cmdFunctions_MouseDown(button, 2, 0);
        // The hook captures shown and drive by reference, so it is cleared before they go out of
        // scope; ShiftState is left at Ctrl, which callers that press keys afterwards have to
        // reset.
        p.ui_.onModal = nullptr;
        EXPECT_TRUE(shown);
    }
};

// Looks the option up by object name; it gives nullptr when the dialog has no such option, which
// one test relies on.
QRadioButton *radio(OptionDialog &d, const char *name)
{
    return d.findChild<QRadioButton *>(QLatin1String(name));
}
// Names come in findChildren order, and the tests compare them with ordered vectors, so that order
// is part of what they check.
std::vector<QString> checked(OptionDialog &d)
{
    std::vector<QString> names;
    for (QRadioButton *r : d.findChildren<QRadioButton *>())
        if (r->isChecked())
            names.push_back(r->objectName());
    return names;
}

// Bit masks of UnitsF3_1; kMtlBits belong to another dialog sharing this word, and the
// temperature-rise dialog has to leave them as they are.
constexpr int32_t kInches = 1 << 17, kCylinder = 1 << 20, kCuboid = 1 << 21, kCelsius = 1 << 22,
                  kFahrenheit = 1 << 23, kMtlBits = (1 << 24) | (1 << 27);

// Starts from inches, cuboid and Celsius, resolved so the dialog opens with OptPwrDen_0,
// optShape_1 and OptTemp_0 checked.
struct TempRiseOptions : Options {
    TempRiseOptions()
    {
        v.settings.UnitsF3_1 = kInches | kCuboid | kCelsius | kMtlBits;
        w.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    }
};

// A click on an option, or a screen reader's Toggle on it, which does the same.
TEST(OptionDialogs, TempRiseSelectsTheWordsChoicesAndAppliesOnOK)
{
    // Runs the same test twice, once choosing by mouse click and once through the accessibility
    // Toggle action, which must have the same effect.
    for (const bool toggle : {false, true}) {
        SCOPED_TRACE(toggle ? "Toggle" : "click");
        TempRiseOptions f;
        f.open(Keypad::Engineering, 22, [toggle](OptionDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Select Units for Surface Area & Delta T"));
            EXPECT_EQ(checked(d), (std::vector<QString>{"OptPwrDen_0", "optShape_1", "OptTemp_0"}));
            // Only the units the key knows.
            EXPECT_EQ(radio(d, "OptPwrDen_3"), nullptr);
            EXPECT_EQ(radio(d, "OptPwrDen_2")->text(), QStringLiteral("centimeters/cm\u00B2"));
            // Cancel, not OK, is the default button, so Enter pressed on an option drops the
            // choice.
            EXPECT_TRUE(d.cmdCancel->isDefault());
            EXPECT_EQ(d.cmdOK->toolTip(), QStringLiteral("Use Selected Units"));
            EXPECT_EQ(d.cmdDefault->accessibleName(), QStringLiteral("Default"));
            const auto choose = [toggle](QRadioButton *r) {
                if (toggle)
                    QAccessible::queryAccessibleInterface(r)->actionInterface()->doAction(
                        QAccessibleActionInterface::toggleAction());
                else
                    r->click();
            };
            // These choices swap bit 17 for 18, cuboid for cylinder and Celsius for Fahrenheit,
            // while kMtlBits survive; the shape and dimension labels change only because resolving
            // runs after the dialog closes.
            choose(radio(d, "OptPwrDen_1"));
            choose(radio(d, "optShape_0"));
            choose(radio(d, "OptTemp_1"));
            d.cmdOK->click();
        });
        EXPECT_EQ(f.v.settings.UnitsF3_1, (1 << 18) | kCylinder | kFahrenheit | kMtlBits);
        // The resolver ran after the dialog closed.
        EXPECT_EQ(f.v.units.TempRiseShape, QStringLiteral("Cyl"));
        EXPECT_EQ(f.v.units.TempRiseTempLabel, QStringLiteral("\u00B0F"));
        EXPECT_EQ(f.v.units.TempRiseDimLabel, QStringLiteral("mm"));
    }
}

TEST(OptionDialogs, TempRiseOkUntouchedCancelAndEscChangeNothing)
{
    // The cases are 0, OK with nothing touched; 1, a change then Cancel; 2, a change then Esc. In
    // each of them the word must be unchanged.
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        TempRiseOptions f;
        const int32_t before = f.v.settings.UnitsF3_1;
        f.open(Keypad::Engineering, 22, [how](OptionDialog &d) {
            if (how == 0) {
                d.cmdOK->click();
                return;
            }
            radio(d, "OptTemp_1")->click();
            if (how == 1)
                d.cmdCancel->click();
            else
                d.reject(); // Esc
        });
        EXPECT_EQ(f.v.settings.UnitsF3_1, before);
    }
}

// The first dialog clicks Fahrenheit and cancels; after the temperature bits are cleared, the
// second dialog shows no temperature checked, yet OK writes Fahrenheit. The earlier click was
// therefore kept between the two openings.
TEST(OptionDialogs, TempRiseWithoutATemperatureBitKeepsTheEarlierChoice)
{
    TempRiseOptions f;
    f.open(Keypad::Engineering, 22, [](OptionDialog &d) {
        radio(d, "OptTemp_1")->click();
        d.cmdCancel->click();
    });
    f.v.settings.UnitsF3_1 = kInches | kCuboid | kMtlBits; // no temperature bit
    f.w.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    f.open(Keypad::Engineering, 22, [](OptionDialog &d) {
        EXPECT_FALSE(radio(d, "OptTemp_0")->isChecked());
        EXPECT_FALSE(radio(d, "OptTemp_1")->isChecked());
        d.cmdOK->click();
    });
    EXPECT_EQ(f.v.settings.UnitsF3_1 & (kCelsius | kFahrenheit), kFahrenheit);
}

TEST(OptionDialogs, TempRiseDefaultAsksThenSavesOrStays)
{
    TempRiseOptions f;
    // Queued answers are used in order: No for the first Default click and Yes for the second.
    f.expectBox(Mb::No);
    f.expectBox(Mb::Yes);
    f.open(Keypad::Engineering, 22, [&](OptionDialog &d) {
        radio(d, "OptTemp_1")->click();
        d.cmdDefault->click(); // No: still open, nothing saved
        // A result of 0 means the dialog is still open: a No to the save question neither closes
        // it nor saves the choice.
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(f.v.settings.UnitsF3_1 & kFahrenheit, 0);
        d.cmdDefault->click(); // Yes
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    ASSERT_EQ(f.p.ui_.messages.size(), 2u);
    EXPECT_EQ(f.p.ui_.messages[0].text, QStringLiteral("Would you like to save these units as default?"));
    EXPECT_EQ(f.p.ui_.messages[0].title, QStringLiteral("SAVE!"));
    EXPECT_EQ(f.p.ui_.messages[0].style, Mb::YesNo);
    // The word comes back from the settings file with the new bits in it.
    EXPECT_EQ(f.v.settings.UnitsF3_1 & (kCelsius | kFahrenheit), kFahrenheit);
    EXPECT_EQ(f.v.units.TempRiseTempLabel, QStringLiteral("\u00B0F"));
}

// A default the settings file cannot take (a full disk) says why in words,
// and the dialog stays open with nothing saved.
TEST(OptionDialogs, ADefaultThatCannotBeSavedSaysWhy)
{
    TempRiseOptions f;
    // The file layer is made to fail on writing, so the Yes to saving leads to a second box,
    // answered with OK, that gives the reason.
    f.p.files_.diskFull = true;
    f.expectBox(Mb::Yes);
    f.expectBox(Mb::OK);
    f.open(Keypad::Engineering, 22, [&](OptionDialog &d) {
        radio(d, "OptTemp_1")->click();
        d.cmdDefault->click();
        EXPECT_EQ(d.result(), 0);
        d.cmdCancel->click();
    });
    ASSERT_EQ(f.p.ui_.messages.size(), 2u);
    EXPECT_EQ(f.p.ui_.messages[1].title, QStringLiteral("SAVE!"));
    const QString text = f.p.ui_.messages[1].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("The units could not be saved as default.\rThe file "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" could not be saved: "))) << text.toStdString();
    // The failed save applied nothing, so the Fahrenheit choice is not in the word.
    EXPECT_EQ(f.v.settings.UnitsF3_1 & kFahrenheit, 0);
}

// Each dialog's Default, answered Yes, stores its choice in the field of
// the settings file that keeps its units word, and the word comes back
// from there.
TEST(OptionDialogs, DefaultStoresTheChoiceInTheWordsField)
{
    // Member pointers select the settings-record field to read back and the in-memory word that
    // must equal it, so a single loop covers dialogs that keep their units in different records
    // and words.
    struct Case {
        const char *what;
        int keypad, button;
        const char *option;
        int32_t bit;
        int record;
        int32_t SettingsRecord::*field;
        int32_t SettingsState::*word;
    } cases[] = {
        {"temperature rise", Keypad::Engineering, 22, "OptTemp_1", 1 << 23, 1, &SettingsRecord::L2, &SettingsState::UnitsF3_1},
        {"turn length", Keypad::Magnetics, 12, "OptMTL_2", 1 << 26, 1, &SettingsRecord::L2, &SettingsState::UnitsF3_1},
        {"Q", Keypad::Magnetics, 11, "OptInd_2", 1 << 30, 3, &SettingsRecord::L2, &SettingsState::UnitsF3_3},
        {"coil", Keypad::Magnetics, 13, "OptLe_3", 1 << 26, 1, &SettingsRecord::L1, &SettingsState::UnitsWord},
        {"filter capacitor", Keypad::Engineering, 9, "OptFreq_3", 1 << 14, 3, &SettingsRecord::L1, &SettingsState::UnitsF0_3},
    };
    // Each case starts from a fresh instance, so a file written by an earlier case cannot be what
    // is read back here.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Options f;
        f.expectBox(Mb::Yes);
        f.open(c.keypad, c.button, [&](OptionDialog &d) {
            radio(d, c.option)->click();
            d.cmdDefault->click();
        });
        QFile file(f.v.settings.SettingsPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The record is parsed from the bytes actually written to disk, not from state in memory.
        const int32_t stored = recordOf(file.readAll(), c.record).*c.field;
        EXPECT_TRUE(stored & c.bit) << std::hex << stored;
        // The whole word, not just the bit, must match the stored field, which proves the word was
        // loaded back from the file.
        EXPECT_EQ(f.v.settings.*c.word, stored);
    }
}

TEST(OptionDialogs, HelpOpensEachDialogsContext)
{
    // Each shares its page with a key: help opens at the dialog's own section.
    const struct {
        int keypad, button, id;
        const char *topic;
    } cases[] = {{Keypad::Engineering, 22, 1280, "options"}, {Keypad::Engineering, 20, 1294, "options"},
                 {Keypad::Magnetics, 15, 1610, "build"},     {Keypad::Magnetics, 11, 1650, "options"},
                 {Keypad::Magnetics, 23, 1660, "material"},  {Keypad::Magnetics, 12, 1640, "options"},
                 {Keypad::Magnetics, 13, 1630, "units"},     {Keypad::Engineering, 9, 1325, "units"}};
    // Help opened on a dialog must record exactly one context id and one section; a second call,
    // or the key's own page, would change these vectors.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        Options f;
        f.v.settings.InsulationBuild = 2;
        // Esc closes the dialog after Help, so nothing is applied and only the help call is
        // recorded.
        f.open(c.keypad, c.button, [](OptionDialog &d) {
            d.cmdHelp->click();
            d.reject();
        });
        EXPECT_EQ(f.p.help_.shown, std::vector<int>{c.id});
        EXPECT_EQ(f.p.help_.topics, std::vector<std::string>{c.topic});
    }
}

// Metres are the low bits' value 1; x starts at 5 as a single entry, so the tests can tell a kept
// x from an entered value.
struct RhoOptions : Options {
    RhoOptions()
    {
        v.settings.UnitsF0_3 = 1 | (1 << 8) | (1 << 11); // metres, µF, Hz
        w.ResolveUnitsWord(UnitsWordId::UnitsF0_3);
        enter("5");
    }
};

// The length unit changes as soon as the option is clicked, before the dialog closes; Exit then
// writes 4 into the low bits, keeps bits 8 and 11, and updates the key's tooltip.
TEST(OptionDialogs, ResistivityUnitTakesEffectAtOnceAndIsAppliedByOk)
{
    RhoOptions f;
    f.open(Keypad::Engineering, 20, [&](OptionDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Resistivity (rho)"));
        // No room right of the main window on this screen: centred on it.
        const QSize screen = f.p.screen_.size;
        // The centring is computed from the fake screen's size, because there is no room to the
        // right of the main window.
        EXPECT_EQ(d.pos(), QPoint((screen.width() - d.width()) / 2, (screen.height() - d.height()) / 2));
        EXPECT_EQ(checked(d), std::vector<QString>{"optUnits_0"});
        radio(d, "optUnits_2")->click();
        EXPECT_EQ(f.v.units.RhoLengthUnit, QStringLiteral("cm"));
        d.cmdExit->click();
    });
    EXPECT_EQ(f.v.settings.UnitsF0_3, 4 | (1 << 8) | (1 << 11));
    EXPECT_TRUE(f.w.cmdFunctions[20]->toolTip().contains(QStringLiteral("L(cm)")));
    EXPECT_TRUE(f.w.cmdFunctions[20]->toolTip().contains(QStringLiteral("A(cm\u00B2)")));
    EXPECT_EQ(f.x().toDouble(), 5); // x kept
    EXPECT_EQ(f.entries(), 1);
}

// Stands in for the typical-values table by leaving a value and label in x; Exit must enter it as
// a second entry and print it on the tape with that label.
TEST(OptionDialogs, ResistivityHandsBackATypicalValue)
{
    RhoOptions f;
    f.open(Keypad::Engineering, 20, [&](OptionDialog &d) {
        // As the typical-values table leaves a chosen value.
        f.v.XReg = Value(QStringLiteral("1.72"));
        f.v.XLabel = QStringLiteral("\u00E6\u00EA cm");
        d.cmdExit->click();
    });
    EXPECT_EQ(f.entries(), 2);
    EXPECT_EQ(f.x().toDouble(), 1.72);
    EXPECT_EQ(f.lastTapeLine(), EngKeys::line(QStringLiteral("\u00E6\u00EA cm"), "1.72"));
}

// "&Typical Values" through the real table: a chosen resistivity is entered
// with its label (in any locale), Cancel leaves x alone; either way the
// unit choice is applied as by Ok.
TEST(OptionDialogs, ResistivityTypicalValuesThroughTheTable)
{
    // An empty pick means Cancel in the table. Each pick runs with '.' and then ',' as the decimal
    // separator, the other character being the group separator.
    for (const char *pick : {"", "Copper (Cu)"}) {
        for (const QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
            setNumLocale({sep, sep == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.')});
            RhoOptions f;
            QString caption;
            // The hook is entered twice: for the option dialog, which clicks Typical Values, and
            // again for the list table that click opens inside it.
            f.p.ui_.onModal = [&](QDialog *d) {
                if (auto *o = dynamic_cast<OptionDialog *>(d)) {
                    o->cmdExtra->click();
                } else if (auto *t = dynamic_cast<frmListTable *>(d)) {
                    caption = t->windowTitle();
                    for (int i = 0; i < t->list->count(); ++i)
                        if (t->list->item(i)->text() == QLatin1String(pick))
                            t->list->setCurrentRow(i);
                    (*pick ? t->cmdOK : t->cmdCancel)->click();
                }
                return d->result();
            };
            f.v.KeypadId = Keypad::Engineering;
            f.v.ShiftState = Mod::Ctrl;
            f.w.cmdFunctions_MouseDown(20, 2, 0);
            const int entries = f.entries();
            const double x = f.x().toDouble();
            // The locale is restored once x and the entry count have been read, so the checks and
            // the tests after this one use the default locale.
            setNumLocale({});
            EXPECT_EQ(caption, QStringLiteral("Rho Values"));
            // The low bits stay 1 (metres) in both cases, since leaving through the table applies
            // the unit choice just as Ok would.
            EXPECT_EQ(f.v.settings.UnitsF0_3 & 15, 1);
            if (*pick) {
                EXPECT_EQ(entries, 2);
                EXPECT_EQ(x, 1.724);
                EXPECT_TRUE(f.lastTapeLine().startsWith(QStringLiteral("\u00E6\u00EA cm")));
            } else {
                EXPECT_EQ(entries, 1);
                EXPECT_EQ(x, 5);
            }
        }
    }
}

TEST(OptionDialogs, InsulationBuildTakesEffectOnClickAndEscKeepsIt)
{
    Options f;
    f.w.mnuMag_Click();
    // Build 2 makes optHeavy the checked option when the dialog opens.
    f.v.settings.InsulationBuild = 2;
    f.open(Keypad::Magnetics, 15, [](OptionDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("AWG"));
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Select Insulation Build: "));
        EXPECT_EQ(checked(d), std::vector<QString>{"optHeavy"});
        radio(d, "optQuad")->click();
        // This dialog treats Esc as acceptance, so the Quad click that already took effect is kept
        // and the key caption shows it.
        d.reject(); // Esc is "&Ok"
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(f.v.settings.InsulationBuild, 4);
    EXPECT_EQ(f.w.cmdFunctions[15]->text(), QStringLiteral("AWG\n Q "));
}

TEST(OptionDialogs, QShowsTheCapacitanceInUseAndStoresEditsAtOnce)
{
    Options f;
    f.v.settings.UnitsF3_3 = (1 << 26) | (1 << 29); // kHz, mH
    f.w.ResolveUnitsWord(UnitsWordId::UnitsF3_3);
    f.v.mag.QDistributedCap = 47e-12;
    f.open(Keypad::Magnetics, 11, [](OptionDialog &d) {
        // The box shows the capacitance in picofarads: 47e-12 appears as "47", and the typed "0"
        // turns it into 470 pF.
        EXPECT_EQ(d.textBox->text(), QStringLiteral("47"));
        EXPECT_EQ(checked(d), (std::vector<QString>{"OptFreq_1", "OptInd_1"})); // no permeability yet
        radio(d, "OptPerm_3")->click();
        QTest::keyClicks(d.textBox, QStringLiteral("0"));
        d.cmdCancel->click();
    });
    // Both the permeability and the capacitance edit are stored while the dialog is open, so
    // Cancel does not undo them.
    EXPECT_EQ(f.v.mag.QPermeability, 125);
    EXPECT_FLOAT_EQ(float(f.v.mag.QDistributedCap), 470e-12f);
    f.open(Keypad::Magnetics, 11, [](OptionDialog &d) {
        EXPECT_EQ(d.textBox->text(), QStringLiteral("470"));
        EXPECT_TRUE(radio(d, "OptPerm_3")->isChecked());
        d.textBox->clear();
        QTest::keyClicks(d.textBox, QStringLiteral("47"));
        radio(d, "OptInd_2")->click();
        d.cmdOK->click();
    });
    // Bits 28 to 30 hold the inductance choice, and OptInd_2 leaves bit 30 alone among them.
    EXPECT_EQ(f.v.settings.UnitsF3_3 & (7 << 28), 1 << 30);
    // The Q worked out is the one of the capacitance the box showed.
    f.v.settings.UnitsF3_3 = (1 << 26) | (1 << 29);
    f.w.ResolveUnitsWord(UnitsWordId::UnitsF3_3);
    // open() leaves ShiftState at Ctrl, so it is cleared before the presses, which pass their own
    // modifiers.
    f.v.ShiftState = 0;
    for (const auto &[x, shift] : std::vector<std::pair<const char *, int>>{
             {"100", 0}, {"0.5", Mod::Ctrl}, {"1", Mod::Alt}, {"100", Mod::CtrlAlt}}) {
        f.type(QLatin1String(x));
        f.press(Keypad::Magnetics, 11, shift);
    }
    // The same inputs gave 30.244 in the magnetics Q example; here the 47 pF put back in the box
    // gives 30.04.
    EXPECT_NEAR(f.x().toDouble(), 30.04, 0.01);
}

// With no material chosen, no option is checked and the dialog has no Default button; clicking
// OptMatl_5 sets the material to 6 at once, even though the dialog is cancelled.
TEST(OptionDialogs, FerriteMaterialTakesEffectOnClick)
{
    Options f;
    f.open(Keypad::Magnetics, 23, [](OptionDialog &d) {
        EXPECT_TRUE(checked(d).empty());
        EXPECT_EQ(d.Label1->text(), QStringLiteral("See MAGNETICS\u00AE FERRITE CORE catalog for a detailed "
                                                   "description of the individual materials."));
        EXPECT_EQ(d.cmdDefault, nullptr);
        radio(d, "OptMatl_5")->click();
        d.cmdCancel->click();
    });
    EXPECT_EQ(f.v.mag.FerriteMaterial, 6);
    f.open(Keypad::Magnetics, 23, [](OptionDialog &d) {
        EXPECT_EQ(checked(d), std::vector<QString>{"OptMatl_5"});
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
}

TEST(OptionDialogs, FerriteOkWithNothingChosenAsks)
{
    Options f;
    f.expectBox(Mb::No);
    f.expectBox(Mb::Yes);
    // The first OK is answered No and leaves the dialog open; the second, answered Yes, accepts it
    // with the material still 0.
    f.open(Keypad::Magnetics, 23, [&](OptionDialog &d) {
        d.cmdOK->click();
        EXPECT_FALSE(d.result() == QDialog::Accepted);
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    ASSERT_EQ(f.p.ui_.messages.size(), 2u);
    EXPECT_EQ(f.p.ui_.messages[0].text, "Are you sure? There's nothing to do!");
    EXPECT_EQ(f.p.ui_.messages[0].title, "Nothing to convert!");
    EXPECT_EQ(f.v.mag.FerriteMaterial, 0);
}

TEST(OptionDialogs, TurnLengthUnitsFollowTheDimensionAndDefaultAlwaysCloses)
{
    Options f;
    // Toroid, inches and feet make OptMTL_0, optUnits_2 and OptLen_0 the options checked on
    // opening.
    f.v.settings.UnitsF3_1 = (1 << 24) | (1 << 29) | (1 << 30);
    f.w.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    f.open(Keypad::Magnetics, 12, [](OptionDialog &d) {
        EXPECT_EQ(checked(d), (std::vector<QString>{"OptMTL_0", "optUnits_2", "OptLen_0"}));
        // The bobbin shapes stand under their caption inside the core frame.
        auto *frame = d.findChild<QWidget *>(QStringLiteral("FraMTL"));
        auto *bobbin = frame->findChild<QLabel *>(QStringLiteral("Label1"));
        ASSERT_NE(bobbin, nullptr);
        EXPECT_EQ(bobbin->text(), QStringLiteral("Bobbin"));
        EXPECT_TRUE(bobbin->isVisibleTo(&d));
        // The layouts are activated so the widgets have real positions before their y coordinates
        // are compared.
        d.layout()->activate();
        frame->layout()->activate();
        EXPECT_GT(bobbin->y(), radio(d, "OptMTL_0")->y());
        EXPECT_LT(bobbin->y(), radio(d, "OptMTL_1")->y());
        radio(d, "optUnits_1")->click();
        EXPECT_EQ(radio(d, "OptLen_1")->text(), QStringLiteral("cm"));
        radio(d, "OptLen_1")->click();
        radio(d, "OptMTL_2")->click();
        d.cmdOK->click();
    });
    // Of bits 24 to 30, only 26 and 28 are left set after OK.
    EXPECT_EQ(f.v.settings.UnitsF3_1 & (0x7F << 24), (1 << 26) | (1 << 28));
    EXPECT_EQ(f.v.units.MtlCoreType, 2);
    EXPECT_EQ(f.v.units.MtlDimLabel, QStringLiteral("cm"));
    f.expectBox(Mb::No);
    // OptLen_0 was the checked option while bit 30 was set; Default answered No still closes the
    // dialog as accepted, yet bit 30 stays clear, so the choice was not applied.
    f.open(Keypad::Magnetics, 12, [](OptionDialog &d) {
        radio(d, "OptLen_0")->click();
        d.cmdDefault->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    EXPECT_EQ(f.v.settings.UnitsF3_1 & (1 << 30), 0);
}

void showActive(QDialog &d)
{
    // Keyboard tests need a real, active window; without one there is no widget with focus to
    // receive the keys.
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}

// Keys go where a user's keys go: to the control with the focus.
void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
}

// Enter presses the button with the focus (OK applies the choice); with an
// option focused it is Cancel's, the default, and the choice is dropped.
TEST(OptionDialogs, EnterPressesTheFocusedButton)
{
    const std::pair<int, int> keys[] = {{Keypad::Engineering, 22},
                                        {Keypad::Engineering, 9},
                                        {Keypad::Magnetics, 11},
                                        {Keypad::Magnetics, 12},
                                        {Keypad::Magnetics, 13}};
    for (const auto &[keypad, button] : keys) {
        SCOPED_TRACE(button);
        Options f;
        // Both passes use the same instance, so before is read inside each opening, after any
        // change the first pass made.
        for (const bool onOK : {false, true}) {
            int32_t before = 0;
            int32_t SettingsState::*word = nullptr;
            f.open(keypad, button, [&](OptionDialog &d) {
                showActive(d);
                // Finds which settings word this dialog edits, so each key in the list is checked
                // against its own word.
                word = unitsWordField(wordOf(*d.unitsOwner()));
                before = f.v.settings.*word;
                // Another option of a group of the units word.
                QRadioButton *other = nullptr;
                // Picks the first unchecked option in a units group, so clicking it is sure to
                // change the word if the choice is applied.
                for (int g = 0; g < int(d.spec().groups.size()) && !other; ++g)
                    for (int k = 0; k < int(d.spec().groups[size_t(g)].options.size()) && !other; ++k)
                        if (d.spec().groups[size_t(g)].units && !d.option(g, k)->isChecked())
                            other = d.option(g, k);
                ASSERT_NE(other, nullptr);
                other->click();
                if (onOK)
                    d.cmdOK->setFocus();
                else
                    other->setFocus();
                // The default button follows the focus: OK while it has the focus, Cancel while an
                // option has it.
                EXPECT_TRUE((onOK ? d.cmdOK : d.cmdCancel)->isDefault());
                key(Qt::Key_Return);
                EXPECT_EQ(d.result(), onOK ? QDialog::Accepted : QDialog::Rejected);
                EXPECT_FALSE(d.isVisible());
            });
            ASSERT_NE(word, nullptr);
            // The word changes if and only if Return pressed OK.
            EXPECT_EQ(f.v.settings.*word != before, onOK);
        }
    }
}

// Tab enters a group on its checked option; the arrows change the choice.
TEST(OptionDialogs, TabLandsOnTheCheckedOptionAndArrowsChoose)
{
    TempRiseOptions f;
    f.open(Keypad::Engineering, 22, [](OptionDialog &d) {
        showActive(d);
        // Tab from the first group enters the next group on its checked option, optShape_1 for
        // cuboid; Up then moves to optShape_0 and checks it, so Shift+Tab back into the group
        // lands on optShape_0.
        radio(d, "OptPwrDen_0")->setFocus();
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), radio(d, "optShape_1"));
        key(Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), radio(d, "optShape_0"));
        EXPECT_TRUE(radio(d, "optShape_0")->isChecked());
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), radio(d, "OptTemp_0"));
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), radio(d, "optShape_0"));
        d.cmdOK->setFocus();
        key(Qt::Key_Return);
    });
    EXPECT_EQ(f.v.settings.UnitsF3_1 & (kCylinder | kCuboid), kCylinder);
}

} // namespace
} // namespace vel::test
