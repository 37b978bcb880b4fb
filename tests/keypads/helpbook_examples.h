#pragma once
// The help book's worked examples, checked against the keys: each page's
// "<!-- run: ... -->" lines are pressed on a fresh calculator while the text
// of the example above them is read in step, sentence by sentence.
#include <QRegularExpression>
#include <QString>
#include <string>
#include <vector>

namespace vel::test {

// A page's raw HTML, as the help viewer reads it.
QString rawHelpPage(int id);
// The text of an HTML page as a reader sees it.
QString plainText(const QString &html);
// Text as the checks compare it: the page's minus sign as the window's, a
// no-break space as a blank, the Greek capitals that look Latin as Latin.
QString normalised(QString t);
// A text as a whole: a number not as a part of a longer one, a name not as
// a part of a longer word.
QRegularExpression whole(const QString &text);

// The failures of a page's worked examples, one line each, each naming its
// reason; empty when every example holds.
std::vector<std::string> exampleFaults(const QString &page);

} // namespace vel::test
