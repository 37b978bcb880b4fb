/*
 * Turns the words of a keystroke program into calculator steps through one fixed table. Each row
 * gives the step kind, a keypad and argument, and the modifier to hold. Lookups scan the table in
 * order and return the first row whose word matches.
 */
#include "programs/keywords.h"

#include "core/varpub.h"

namespace vel {

namespace {

using enum KeyStep;
constexpr int Std = Keypad::Standard;
constexpr int Trig = Keypad::Trigonometry;
constexpr int Keep = -1;
// Modifier columns combine these by addition, so S + C means Shift and Ctrl held together.
constexpr int S = Mod::Shift, C = Mod::Ctrl, A = Mod::Alt;

// Rows sharing keypad and arg press the same button, and only the modifier tells them apart. For
// example, "log" and "alog" both press Standard button 15, and "alog" holds Shift.
constexpr Keyword kKeywords[] = {
    {"kill", Kill, 0, 0, Keep},
    {"reset", Reset, 0, 0, Keep, true},
    {"cset", Reset, 0, 0, C},
    {"aset", Reset, 0, 0, A, true},
    {"drop", Drop, 0, 0, Keep},
    {"x~y", XchgY, 0, 0, Keep},
    {"chs", Chs, 0, 0, Keep},
    {"sto", Sto, 0, 0, S},
    {"rcl", Rcl, 0, 0, 0},
    {"enter", Enter, 0, 0, Keep},
    {"lstx", LastX, 0, 0, Keep},
    {"deg", Deg, 0, 0, Keep},
    {"rad", Rad, 0, 0, Keep},
    {"grad", Grad, 0, 0, Keep},
    {"fix", Format, 0, 0, Keep},
    {"sci", Format, 0, 1, Keep},
    {"eng", Format, 0, 2, Keep},
    {"/", Math, 0, 0, Keep},
    {"*", Math, 0, 1, Keep},
    {"-", Math, 0, 2, Keep},
    {"+", Math, 0, 3, Keep},
    {"pi", Key, Std, 3, Keep},
    {"1/x", Key, Std, 0, Keep},
    {"sqr", Key, Std, 1, Keep},
    {"sqrt", Key, Std, 2, Keep},
    {"log", Key, Std, 15, Keep},
    {"alog", Key, Std, 15, S},
    {"ln", Key, Std, 14, Keep},
    {"aln", Key, Std, 14, S},
    {"^", Key, Std, 5, Keep},
    {"rnd", Key, Std, 11, Keep},
    {"int", Key, Std, 11, S},
    {"frc", Key, Std, 11, C},
    {"n!", Key, Std, 23, 0},
    {"n.!", Key, Std, 23, S},
    {"gamma", Key, Std, 23, C},
    {"p>r", Key, Std, 12, Keep},
    {"r>p", Key, Std, 12, S},
    {"r>d", Key, Trig, 16, Keep},
    {"r>g", Key, Trig, 16, A},
    {"d>r", Key, Trig, 16, S},
    {"d>g", Key, Trig, 16, C},
    {"g>r", Key, Trig, 16, S + A},
    {"g>d", Key, Trig, 16, S + C},
    {"m>d", Key, Trig, 4, Keep},
    {"d>m", Key, Trig, 4, S},
    {"h+m", Key, Trig, 4, C},
    {"sin", Key, Trig, 22, Keep},
    {"asin", Key, Trig, 22, S},
    {"cos", Key, Trig, 21, Keep},
    {"acos", Key, Trig, 21, S},
    {"tan", Key, Trig, 20, Keep},
    {"atan", Key, Trig, 20, S},
    {"sec", Key, Trig, 7, Keep},
    {"asec", Key, Trig, 7, S},
    {"csc", Key, Trig, 10, Keep},
    {"acsc", Key, Trig, 10, S},
    {"cot", Key, Trig, 9, Keep},
    {"acot", Key, Trig, 9, S},
    {"sinh", Key, Trig, 6, Keep},
    {"asinh", Key, Trig, 6, S},
    {"sech", Key, Trig, 6, C},
    {"asech", Key, Trig, 6, S + C},
    {"cosh", Key, Trig, 18, Keep},
    {"acosh", Key, Trig, 18, S},
    {"csch", Key, Trig, 18, C},
    {"acsch", Key, Trig, 18, S + C},
    {"tanh", Key, Trig, 17, Keep},
    {"atanh", Key, Trig, 17, S},
    {"coth", Key, Trig, 17, C},
    {"acoth", Key, Trig, 17, S + C},
};

} // namespace

std::span<const Keyword> programKeywords()
{
    // The span views the static array itself, so it stays valid for the program's whole run.
    return kKeywords;
}

// The comparison is exact and case-sensitive, so a word such as "Sin" finds nothing unless the
// caller lowercases it first. The returned pointer points into the static table.
const Keyword *findKeyword(const QString &word)
{
    for (const Keyword &k : kKeywords)
        if (word == QLatin1String(k.word))
            return &k;
    return nullptr;
}

} // namespace vel
