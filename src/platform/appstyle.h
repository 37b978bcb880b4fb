#pragma once

class QStyle;

namespace vel {

// The platform's own style, drawing in code or from images read as what they
// are whatever would otherwise read one of the style's images by its name
// alone, which loads every image-format plugin: the icon of the menu bar's
// and tool bars' extension button (the ">>" shown when the items do not fit)
// and the frame of a group box.
QStyle *newApplicationStyle();

// Makes it the application's style, before the first window is made.
void installApplicationStyle();

} // namespace vel
