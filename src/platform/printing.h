#pragma once
// A printed document as the program writes it: text placed at character
// columns of the current font, font changes and line breaks; and the one
// page-layout code that puts it on paper, a printer's or a PDF file's.
#include <QString>
#include <vector>

class QPagedPaintDevice;

namespace vel {

struct PrintDocument {
    struct Item {
        enum Kind { Font, Bold, Column, Text, LineBreak };
        Kind kind;
        QString text; // the face of Font, the text of Text
        int value = 0; // the points of Font, the column of Column (from 1), Bold on/off
    };
    std::vector<Item> items;

    void font(const QString &face, int points, bool bold);
    void bold(bool on);
    // Moves to a column counted in average characters of the current font;
    // past it already, the text goes on where the line has reached.
    void column(int column);
    void text(const QString &text);
    void lineBreak();
};

// What the user reads when the system has no printer at all.
QString noPrinterText();

// A4 or the printer's own paper, with margins of 15 mm.
void preparePage(QPagedPaintDevice &device);

// Lays the document out and paints it, page after page. A document wider
// than the page is scaled down as a whole, so that every column stays in
// place relative to the others. Answers false and a reason when the device
// cannot be painted on.
bool paintDocument(const PrintDocument &document, QPagedPaintDevice &device, QString *error);

} // namespace vel
