#include "platform/help_viewer.h"
#include "platform/helptopics.h"

#include <QHBoxLayout>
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
    const QString title = helpTopicTitle(id);
    if (title.isEmpty())
        return QStringLiteral("<h2>Help topic %1</h2><p>There is no topic with context id %1.</p>").arg(id);
    return QStringLiteral("<h2>%1</h2><p>Context id %2.</p><p>The page of this topic is not written yet.</p>")
        .arg(title.toHtmlEscaped())
        .arg(id);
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
    search->setPlaceholderText(QStringLiteral("Search topics"));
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
    for (int id : helpTopicIds()) {
        auto *item = new QListWidgetItem(helpTopicTitle(id), contents);
        item->setData(Qt::UserRole, id);
    }
    browser = new HelpBrowser(split);
    browser->setOpenLinks(true);
    split->addWidget(contents);
    split->addWidget(browser);
    split->setStretchFactor(1, 1);
    split->setSizes({260, 420});
    outer->addWidget(split, 1);
    resize(720, 440);

    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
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
    for (int i = 0; i < contents->count(); ++i)
        if (contents->item(i)->data(Qt::UserRole).toInt() == id) {
            const QSignalBlocker block(contents);
            contents->setCurrentRow(i);
        }
}

int HelpViewer::currentTopic() const
{
    const QUrl u = browser->source();
    return u.scheme() == kScheme ? u.path().toInt() : 0;
}

void HelpViewer::filterContents(const QString &text)
{
    const QString t = text.trimmed();
    for (int i = 0; i < contents->count(); ++i) {
        QListWidgetItem *it = contents->item(i);
        const QString id = it->data(Qt::UserRole).toString();
        it->setHidden(!t.isEmpty() && !it->text().contains(t, Qt::CaseInsensitive) && id != t);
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
