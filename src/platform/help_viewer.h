#pragma once
// The help viewer: a non-modal window with the topics' contents, Back,
// Forward and a search box; a context id opens its topic's page.
#include "platform/platform.h"

#include <QStringList>
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTimer;

namespace vel {

class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &url) override;
};

// The page of one context id; the contents for an id without a page.
QString helpPageHtml(int id);
// A line of the contents: a page, or one topic of a page shared by several.
struct HelpContentsLine {
    int id;
    const char *anchor; // the topic's section; null for the page's top
    QString title;
};
// The contents' lines in the table's order: a page's title, or for a page
// shared by several topics a line for each topic.
std::vector<HelpContentsLine> helpContentsLines();
// The contents: every line, each a link to its page or topic.
QString helpContentsHtml();
// The book's stylesheet with its colours taken from a palette, so that the
// pages read as well on a dark palette as on a light one.
QString helpStyleSheet(const QPalette &palette);
// The contrast ratio of two colours (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget *parent = nullptr);
    // Opens an id's page, at the section of a topic (an anchor) when given.
    void showTopic(int id, const char *topic = nullptr);
    int currentTopic() const;
    // Sizes and moves the window, frame included, into an available area.
    void fitInto(const QRect &available);
    // Sizes and moves the window beside owner in an available area, at the
    // size it was made or the user gave it, leaving the controls marked by
    // markInView in view, and a dialog that asks whole.
    void placeBeside(const QRect &available, QWidget *owner);
    // Placed again as the window manager frames and places it once shown,
    // until it lies where it belongs.
    bool settling() const;
    // Opened from a modal dialog, help stays usable beside it: it is made
    // that dialog's own window until the dialog closes.
    void followModal();

    HelpBrowser *browser = nullptr;
    QListWidget *contents = nullptr;
    QPushButton *back = nullptr;
    QPushButton *forward = nullptr;
    QLineEdit *search = nullptr;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList lineText_; // each contents line's words, for the search
    QPointer<QWidget> modal_;
    // The size it opens at: as made, or as the user last left it; and the
    // size placing it gave.
    QSize wanted_, placed_;
    // What it is placed in and beside while it settles.
    QRect area_;
    QPointer<QWidget> owner_;
    QTimer *settle_ = nullptr;
    int ticks_ = 0, steady_ = 0;
    void place();
    void settleTick();
    QSplitter *split_ = nullptr;
    int listWidth_ = 0; // the contents' natural width
    void filterContents(const QString &text);
    void markInContents(const QUrl &page);
    void applyPalette();
};

// The Help service: opens (once) the viewer and shows the page of an id.
class ViewerHelp : public Help {
public:
    ViewerHelp() = default;
    ViewerHelp(const ViewerHelp &) = delete;
    ViewerHelp &operator=(const ViewerHelp &) = delete;
    ~ViewerHelp() override { delete viewer_.data(); }
    void showContext(int contextId, const char *topic = nullptr) override;
    HelpViewer *viewer() const { return viewer_; }

private:
    QPointer<HelpViewer> viewer_;
};

} // namespace vel
