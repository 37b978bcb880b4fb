#pragma once
// The program's variant value: empty, a number or a text. A number typed by the
// user stays text until something converts it; base numbers and result markers
// are text too.
#include <QString>
#include <variant>

namespace vel {

class Value {
public:
    Value() = default;
    Value(double d) : v_(d) {}
    Value(int i) : v_(static_cast<double>(i)) {}
    Value(const QString &s) : v_(s) {}
    Value(const char *s) : v_(QString::fromLatin1(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<QString>(v_); }

    // The empty value or the empty text ("nothing entered").
    bool isEmptyText() const { return isEmpty() || (isText() && text().isEmpty()); }
    // A text whose first character is "#".
    bool isBaseNumber() const { return isText() && text().startsWith(QLatin1Char('#')); }
    bool is(const char *marker) const { return isText() && text() == QLatin1String(marker); }

    // The result markers a key leaves in x instead of a value: "XXX", the
    // key takes no such modifier (reported as an error); "ZZZ", nothing to
    // enter (a cancelled window, a key that only shows something).
    static Value badModifier() { return Value("XXX"); }
    static Value noResult() { return Value("ZZZ"); }
    bool isBadModifier() const { return is("XXX"); }
    bool isNoResult() const { return is("ZZZ"); }
    bool isResultMarker() const { return isBadModifier() || isNoResult(); }

    double number() const { return std::get<double>(v_); }
    const QString &text() const { return std::get<QString>(v_); }

    // Conversion to a double by the locale's rules (CDbl): empty is 0, a text
    // must be a whole number text (error 13 otherwise, 6 when out of range).
    double toDouble() const;
    // Conversion to text (CStr): empty is "", a number has up to 15 significant digits.
    QString toString() const;

    friend bool operator==(const Value &a, const Value &b) { return a.v_ == b.v_; }

private:
    std::variant<std::monostate, double, QString> v_;
};

} // namespace vel
