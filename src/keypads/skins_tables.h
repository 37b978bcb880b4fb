#pragma once
// Skins as data: what each modifier combination does to the plain face of a
// keypad. A cell leaves the button alone, hides it, or gives it a caption
// and/or a font name and size; it never touches colours, tooltips or the
// enabled state.
#include <array>

namespace vel {

struct VarPub;

struct SkinCell {
    enum Kind : char { Plain, Hidden, Change };
    Kind kind = Plain;
    const char *caption = nullptr; // stored form; nullptr keeps the plain caption
    const char *font = nullptr;    // nullptr keeps the plain font name
    int size = 0;                  // 0 keeps the plain size
};

// The keypads that have skins: Standard, Engineering, Trigonometry, Convert,
// Magnetics and Binary.
bool keypadHasSkins(int keypad);

// The cell of one button under combination code (1 to 7) on a keypad, with
// the shape and core-type choices read from the state now. A keypad without
// skins, or a code outside 1 to 7, gives Plain.
SkinCell skinCell(const VarPub &v, int keypad, int button, int code);

} // namespace vel
