#pragma once
// The letter-drill keypad: the 24 buttons show the letter drills, their
// sizes in the tooltips; a press runs nothing until a keypad is chosen.
namespace vel {

class frm_Ostrel;

void LetterDrillKeypad(frm_Ostrel &w);

} // namespace vel
