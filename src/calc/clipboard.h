#pragma once
// Copy and Paste of x through the clipboard: what Copy writes and what Paste
// takes from a text (Calculator::paste enters it).
#include <QString>
#include <optional>

namespace vel {

class Calculator;
class Clipboard;
struct VarPub;

// Copy: x as plain text, as it is held (a typed entry as typed).
void copyX(const VarPub &v, const Calculator &calc, Clipboard &clipboard);

// The text Paste enters for the clipboard's text, or nothing when it is no
// number. A number copied in this locale and one written with "." both read;
// it is entered in the locale's form so that every later conversion reads it
// the same way. A base number ("#" first) is taken as typed and closed by
// Return: Paste checks it as the entry does.
std::optional<QString> pastedText(const QString &clip);

} // namespace vel
