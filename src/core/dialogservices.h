#pragma once
// The shared procedures that the calculator dialogs, converters and tables
// call: unit labels between the dialogs' and the tape's character sets, the
// key filter of their number boxes, the angle-mode label, the dialog
// exchange and the hand-over around a dialog, the character-limit message, the minimum of display digits and
// opening a page.
#include "platform/value.h"

#include <QString>

namespace vel {

class Host;
class KeyHost;
class Platform;
struct VarPub;

// Opens an address or document with its default program; failures are silent.
void OpenUrl(Platform &platform, const QString &address);

// Turns a unit label from the dialog form into the tape form and back, in place.
void MapUnitSymbol(QString &label);

// A typed "." is the decimal separator also where that is a comma, as the
// numeric keypad's key is; any other key stays as it is.
int typedDecimalSeparator(const VarPub &v, int key);

// What a key typed into a dialog's number box does: "esc", "1e", "chs", or
// the key code to use as decimal text ("0" drops the key).
QString FilterDialogKey(VarPub &v, int key, const QString &text);

// "Deg", "rad" or "Grad" (caption True, -1) or the tape form (False, 0);
// empty for any other selector.
Value AngleModeLabel(const VarPub &v, int caption);

void ClearDialogResults(VarPub &v);

// The hand-over around a calculator dialog: before it (-1) x and the modifier
// go to the dialog's fields, after it (0) x holds no result. Always on top is
// dropped once and given back once, however the calls come; handedOver
// remembers which. Any other flag does nothing.
void dialogHandover(KeyHost &h, int flag, bool &handedOver);

// The message shown when a key arrives at a box that holds 15 characters.
void ShowCharLimitMessage(Host &h, const QString &boxText);

} // namespace vel
