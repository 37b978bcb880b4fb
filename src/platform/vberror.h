#pragma once
// Run-time errors carried as exceptions with the program's error numbers.
// C++ arithmetic does not stop on a fault, so every operation that the program
// expects to fail raises one of these explicitly.
#include <QString>
#include <stdexcept>

namespace vel {

enum ErrNo : int {
    ErrIllegalCall = 5,      // invalid procedure call or argument (root/log out of domain)
    ErrOverflow = 6,
    ErrSubscript = 9,
    ErrDivByZero = 11,
    ErrTypeMismatch = 13,
    ErrInvalidModifier = 85, // the dispatcher's "Extended key not valid"
    ErrNotBaseNumber = 93,
};

class VbError : public std::runtime_error {
public:
    explicit VbError(int number, const QString &description = {});
    int number() const noexcept { return number_; }
    QString description() const { return description_; }

private:
    int number_;
    QString description_;
};

// The toolkit-style description of an error number ("Overflow", "Type mismatch", ...).
QString errorDescription(int number);
// The same with its number, for a message that names a failure no words
// of its own cover: "Overflow (error 6)".
QString errorWords(int number);

[[noreturn]] void raise(int number);

// A result that no double holds (an infinity or a NaN) is the overflow error.
double finiteOrOverflow(double x);

} // namespace vel
