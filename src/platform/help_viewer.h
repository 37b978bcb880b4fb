#pragma once
// The help viewer: a non-modal window with the topics' contents, Back,
// Forward and a search box; a context id opens its topic's page.
#include "platform/platform.h"

#include <QHash>
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vel {

class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &url) override;
};

// The page of one context id; the contents for an id without a page.
QString helpPageHtml(int id);
// The contents: every title, each a link to its page.
QString helpContentsHtml();

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget *parent = nullptr);
    void showTopic(int id);
    int currentTopic() const;

    HelpBrowser *browser = nullptr;
    QListWidget *contents = nullptr;
    QPushButton *back = nullptr;
    QPushButton *forward = nullptr;
    QLineEdit *search = nullptr;

private:
    QHash<int, QString> pageText_;
    void filterContents(const QString &text);
    void markInContents(int id);
};

// The Help service: opens (once) the viewer and shows the page of an id.
class ViewerHelp : public Help {
public:
    ViewerHelp() = default;
    ViewerHelp(const ViewerHelp &) = delete;
    ViewerHelp &operator=(const ViewerHelp &) = delete;
    ~ViewerHelp() override { delete viewer_.data(); }
    void showContext(int contextId) override;
    HelpViewer *viewer() const { return viewer_; }

private:
    QPointer<HelpViewer> viewer_;
};

} // namespace vel
