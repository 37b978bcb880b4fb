#pragma once
// A keypad's face as data: per function button its stored caption, font,
// size, weight, colour, tooltip, visibility and enabled state. One routine
// (frm_Ostrel::applyKeypadFace) lays a face on the 24 buttons.
#include <QColor>
#include <array>

namespace vel {

// Function-button colours: face (the system's button face), yellow (opens a
// calculator dialog) and light blue (Ctrl+right-click opens an option dialog).
enum class KeyColour { Face, Yellow, LightBlue };
// What a builder does to a button's enabled state.
enum class KeyEnabled { Keep, Enable, Disable };

// Short names for the keypad tables (`using namespace face;` where a table is written).
namespace face {
inline constexpr KeyColour F = KeyColour::Face;
inline constexpr KeyColour Y = KeyColour::Yellow;
inline constexpr KeyColour B = KeyColour::LightBlue;
inline constexpr KeyEnabled On = KeyEnabled::Enable;
} // namespace face

struct ButtonFace {
    const char *caption; // stored form, UTF-8 in the source, one byte per character;
                         // null where another procedure (a units resolver) writes it
    const char *font;    // "Arial", "Symbol", "Terminal", ...
    int size;            // points
    bool bold;
    KeyColour colour;
    const char *tip;     // stored as shown; null where a units resolver writes it
    bool visible = true;
    KeyEnabled enabled = KeyEnabled::Keep;
};

using KeypadFace = std::array<ButtonFace, 24>;

// The OLE colours: yellow &HA7FFFF, light blue &HFFEAD5 (&HBBGGRR).
QColor keyColour(KeyColour c);

// The faces built so far.
const KeypadFace &standardFace();
const KeypadFace &engineeringFace();
const KeypadFace &trigonometryFace();
const KeypadFace &magneticsFace();
const KeypadFace &convertFace();
const KeypadFace &binaryFace();
const KeypadFace &tablesFace();
const KeypadFace &letterDrillsFace();

} // namespace vel
