#include "platform/help_viewer.h"
#include "platform/helptopics.h"

#include <QFile>
#include <QHBoxLayout>
#include <QShortcut>
#include <QTextDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace vel {

namespace {
const QString kScheme = QStringLiteral("help");

QUrl topicUrl(int id)
{
    QUrl u;
    u.setScheme(kScheme);
    u.setPath(QString::number(id));
    return u;
}
} // namespace

QString helpPageHtml(int id)
{
    QFile page(helpPagePath(id));
    if (helpEntry(id) && page.open(QIODevice::ReadOnly))
        return QString::fromUtf8(page.readAll());
    return helpContentsHtml();
}

QString helpContentsHtml()
{
    QString html = QStringLiteral("<html><body><h1>Contents</h1><ul class=\"contents\">");
    for (const HelpEntry &e : helpEntries())
        html += QStringLiteral("<li><a href=\"help:%1\">%2</a></li>")
                    .arg(e.id)
                    .arg(QString::fromUtf8(e.title).toHtmlEscaped());
    return html + QStringLiteral("</ul></body></html>");
}

QVariant HelpBrowser::loadResource(int type, const QUrl &url)
{
    if (type == QTextDocument::HtmlResource && url.scheme() == kScheme)
        return helpPageHtml(url.path().toInt());
    return QTextBrowser::loadResource(type, url);
}

HelpViewer::HelpViewer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelpViewer"));
    setWindowTitle(QStringLiteral("Veltrane Help"));
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    back = new QPushButton(QStringLiteral("Back"), this);
    forward = new QPushButton(QStringLiteral("Forward"), this);
    search = new QLineEdit(this);
    search->setPlaceholderText(QStringLiteral("Search the help"));
    search->setAccessibleName(QStringLiteral("Search the help"));
    search->setClearButtonEnabled(true);
    back->setEnabled(false);
    forward->setEnabled(false);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(search, 1);
    outer->addLayout(bar);

    auto *split = new QSplitter(this);
    contents = new QListWidget(split);
    contents->setAccessibleName(QStringLiteral("Contents"));
    // Titles are shown whole: wrapped, never cut short.
    contents->setWordWrap(true);
    contents->setTextElideMode(Qt::ElideNone);
    contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contents->setSpacing(1);
    for (int id : helpTopicIds()) {
        auto *item = new QListWidgetItem(helpTopicTitle(id), contents);
        item->setData(Qt::UserRole, id);
    }
    browser = new HelpBrowser(split);
    browser->setOpenLinks(true);
    browser->setAccessibleName(QStringLiteral("Help page"));
    QFile css(QStringLiteral(":/help/help.css"));
    if (css.open(QIODevice::ReadOnly))
        browser->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));
    split->addWidget(contents);
    split->addWidget(browser);
    split->setStretchFactor(1, 1);
    const int listWidth = std::min(contents->sizeHintForColumn(0) + 2 * contents->frameWidth() + 24, 300);
    split->setSizes({listWidth, 560});
    outer->addWidget(split, 1);
    resize(listWidth + 600, 560);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // The page's own URL: the browser's source is not yet the new one here.
    connect(browser, &QTextBrowser::sourceChanged, this,
            [this](const QUrl &u) { markInContents(u.scheme() == kScheme ? u.path().toInt() : 0); });
    connect(contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *it) { showTopic(it->data(Qt::UserRole).toInt()); });
    connect(contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *it) { showTopic(it->data(Qt::UserRole).toInt()); });
    connect(search, &QLineEdit::textChanged, this, [this](const QString &t) { filterContents(t); });
    connect(search, &QLineEdit::returnPressed, this, [this] {
        for (int i = 0; i < contents->count(); ++i)
            if (!contents->item(i)->isHidden()) {
                showTopic(contents->item(i)->data(Qt::UserRole).toInt());
                return;
            }
    });
}

void HelpViewer::showTopic(int id)
{
    if (currentTopic() != id || browser->source().isEmpty())
        browser->setSource(topicUrl(id));
    markInContents(currentTopic());
}

void HelpViewer::markInContents(int id)
{
    // An id whose page is the contents marks no title.
    const bool hasPage = helpEntry(id) && QFile::exists(helpPagePath(id));
    const QSignalBlocker block(contents);
    contents->setCurrentRow(-1);
    for (int i = 0; hasPage && i < contents->count(); ++i)
        if (contents->item(i)->data(Qt::UserRole).toInt() == id)
            contents->setCurrentRow(i);
}

int HelpViewer::currentTopic() const
{
    const QUrl u = browser->source();
    return u.scheme() == kScheme ? u.path().toInt() : 0;
}

void HelpViewer::filterContents(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.isEmpty() && pageText_.isEmpty()) {
        // The pages' words, read once at the first search.
        QTextDocument doc;
        for (const HelpEntry &e : helpEntries()) {
            doc.setHtml(helpPageHtml(e.id));
            pageText_.insert(e.id, doc.toPlainText());
        }
    }
    for (int i = 0; i < contents->count(); ++i) {
        QListWidgetItem *it = contents->item(i);
        const int id = it->data(Qt::UserRole).toInt();
        const bool found = it->text().contains(t, Qt::CaseInsensitive) || QString::number(id) == t ||
                           pageText_.value(id).contains(t, Qt::CaseInsensitive);
        it->setHidden(!t.isEmpty() && !found);
    }
}

void ViewerHelp::showContext(int contextId)
{
    if (!viewer_) {
        viewer_ = new HelpViewer;
        // The program ends with its main window, whether help is open or not.
        viewer_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    viewer_->showTopic(contextId);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}

} // namespace vel
