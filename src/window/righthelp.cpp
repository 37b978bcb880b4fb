// Right-click help: the right mouse button opens the topic of the control
// under it; on the light-blue function buttons Ctrl+right-click opens their
// option dialog instead. Mouse clicks on the function buttons also carry the
// modifiers held at the click, so a modifier held while the focus is
// elsewhere still reaches the key.
#include "keypads/helpids.h"
#include "converters/converters.h"
#include "window/awgcaption.h"
#include "window/frm_ostrel.h"
#include "engineering/optiondialogs.h"
#include "platform/numtext.h"
#include "platform/platform.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPushButton>

namespace vel {

namespace {

class HelpFilter : public QObject {
public:
    explicit HelpFilter(frm_Ostrel &w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::ContextMenu)
            return true;
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        const int shift = EntryBox::modifierBits(me->modifiers());
        VarPub &v = w_.vp();
        for (int i = 0; i < 24; ++i) {
            if (watched != w_.cmdFunctions[size_t(i)])
                continue;
            // A latched on-screen modifier stands; otherwise the click's own
            // modifiers are the combination (the right button's release
            // comes after its own work and sets nothing).
            const bool rightRelease = t == QEvent::MouseButtonRelease && me->button() != Qt::LeftButton;
            if (!v.ModifierLatched && !rightRelease)
                v.ShiftState = uint8_t(shift);
            if (me->button() == Qt::RightButton) {
                if (t == QEvent::MouseButtonPress)
                    w_.cmdFunctions_MouseDown(i, 2, shift);
                return true;
            }
            return false;
        }
        if (t != QEvent::MouseButtonPress)
            return me->button() == Qt::RightButton;
        if (watched == w_.cmdF11) {
            if (!v.ModifierLatched)
                v.ShiftState = uint8_t(shift);
            w_.cmdF11_MouseDown(me->button() == Qt::RightButton ? 2 : 1, shift);
            return me->button() == Qt::RightButton;
        }
        if (me->button() != Qt::RightButton)
            return false;
        auto *control = qobject_cast<QWidget *>(watched);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(control ? control->parentWidget() : nullptr))
            if (area->viewport() == control)
                control = area;
        if (control == w_.centralWidget())
            control = &w_;
        w_.controlHelp(control);
        return true;
    }

private:
    frm_Ostrel &w_;
};

using ShowDialog = void (*)(DialogHost &);

ShowDialog optionDialog(const QString &name)
{
    static const std::pair<const char *, ShowDialog> dialogs[] = {
        {"frmPwrSupCap", show::frmPwrSupCap}, {"frmResistivity", show::frmResistivity},
        {"frmTempRise", show::frmTempRise},   {"frmQ", show::frmQ},
        {"frmMTL", show::frmMTL},             {"frmLs", show::frmLs},
        {"frmAWG", show::frmAWG},             {"frmPL", show::frmPL},
        {"frmColors", show::frmColors},
    };
    for (const auto &d : dialogs)
        if (name == QLatin1String(d.first))
            return d.second;
    return nullptr;
}

} // namespace

void frm_Ostrel::setUpHelp()
{
    auto *filter = new HelpFilter(*this);
    for (QPushButton *b : cmdFunctions)
        b->installEventFilter(filter);
    centralWidget()->installEventFilter(filter);
    for (QWidget *c : findChildren<QWidget *>()) {
        if (c == cmdF11 || controlHelpId(c->objectName()) == 0)
            continue;
        c->installEventFilter(filter);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(c))
            area->viewport()->installEventFilter(filter);
    }
    cmdF11->installEventFilter(filter);
}

void frm_Ostrel::ShowHelpContext(int id, const char *topic)
{
    platform_.help().showContext(id, topic);
}

namespace {
void showButtonId(frm_Ostrel &w, int keypad, int index, int last)
{
    if (index < 0 || index > last)
        return;
    if (const int id = functionButtonHelpId(keypad, index))
        w.ShowHelpContext(id, functionButtonHelpTopic(keypad, index));
}
} // namespace

void frm_Ostrel::cmdFunctions_MouseDown(int index, int button, int /*shift*/)
{
    VarPub &v = vp_;
    if (button != 2)
        return;
    ToggleTopMost();
    const int keypad = v.KeypadId;
    if (v.ProgramModeOn || v.MemoryArrayMode) {
        ShowHelpContext(650, v.MemoryArrayMode ? "array" : "program");
    } else if (isOptionButton(keypad, index)) {
        if (v.ShiftState == Mod::None)
            ShowHelpContext(functionButtonHelpId(keypad, index), functionButtonHelpTopic(keypad, index));
        else if (v.ShiftState == Mod::Ctrl)
            openOptionDialog(keypad, index);
    } else {
        switch (keypad) {
        case Keypad::Standard: showButtonId(*this, Keypad::Standard, index, 23); break;
        case Keypad::Trigonometry: showButtonId(*this, Keypad::Trigonometry, index, 23); break;
        case Keypad::Engineering: showButtonId(*this, Keypad::Engineering, index, 23); break;
        case Keypad::Magnetics: showButtonId(*this, Keypad::Magnetics, index, 22); break;
        case Keypad::Convert:
        case Keypad::Binary:
        case Keypad::Tables: showButtonId(*this, keypad, index, 23); break;
        default: break;
        }
    }
    ToggleTopMost();
}

void frm_Ostrel::openOptionDialog(int keypad, int index)
{
    VarPub &v = vp_;
    const QString name = QString::fromLatin1(optionDialogName(keypad, index));
    EndModifier();
    const bool resistivity = name == QLatin1String("frmResistivity");
    const Value keptX = v.XReg;
    if (resistivity)
        v.XReg = Value::noResult();
    if (keyOperation(name.toLatin1().constData()))
        if (ShowDialog d = optionDialog(name))
            d(*this);

    if (name == QLatin1String("frmPwrSupCap")) {
        ResolveUnitsWord(UnitsWordId::UnitsF0_3);
    } else if (resistivity) {
        ResolveUnitsWord(UnitsWordId::UnitsF0_3);
        if (v.XReg.isNoResult()) {
            // Nothing chosen from the typical values: x stays as it was.
            v.XReg = keptX;
        } else {
            // The table writes its values with a point.
            if (v.XReg.isText())
                v.XReg = Value(pointToLocal(v.XReg.text()));
            // A number being typed is entered first, on its own line, as a
            // window's key enters it; the value chosen goes above it. A
            // typed text Enter refuses stays in the box, and nothing is entered.
            const Value chosen = v.XReg;
            const QString label = v.XLabel;
            if (calc_.entering()) {
                v.XReg = keptX;
                v.XLabel.clear();
                calc_.enter();
                v.XReg = chosen;
                v.XLabel = label;
            }
            if (calc_.entering())
                v.XReg = keptX;
            else
                calc_.enterX();
        }
    } else if (name == QLatin1String("frmTempRise") || name == QLatin1String("frmMTL")) {
        ResolveUnitsWord(UnitsWordId::UnitsF3_1);
    } else if (name == QLatin1String("frmQ")) {
        ResolveUnitsWord(UnitsWordId::UnitsF3_3);
    } else if (name == QLatin1String("frmLs")) {
        ResolveUnitsWord(UnitsWordId::UnitsWord);
    } else if (name == QLatin1String("frmAWG")) {
        showInsulationBuild(*this);
    }
}

void frm_Ostrel::cmdF11_MouseDown(int button, int shift)
{
    if (button == 2)
        ShowHelpContext(controlHelpId(QStringLiteral("cmdF11")));
    if (shift == Mod::Shift)
        ShiftF11Tables();
}

void frm_Ostrel::controlHelp(QWidget *control)
{
    if (!control)
        return;
    const QString name = control->objectName();
    int id = controlHelpId(name);
    const char *topic = controlHelpTopic(name);
    if (id == 0)
        return;
    // The entry box and the read-outs tell the main window first, which
    // answers with its own topic.
    static const char *const readOuts[] = {"txtXreg", "txty_Reg", "txtLastx"};
    bool readOut = name.startsWith(QLatin1String("txtReg_m"));
    for (const char *r : readOuts)
        readOut = readOut || name == QLatin1String(r);
    if (readOut)
        ShowHelpContext(controlHelpId(objectName()));
    if (control == cmdDigits && vp_.KeypadId == Keypad::Binary) {
        id = 1330;
        topic = "wordsize";
    }
    ShowHelpContext(id, topic);
}

} // namespace vel
