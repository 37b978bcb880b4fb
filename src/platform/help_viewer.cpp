#include "platform/help_viewer.h"
#include "platform/helptopics.h"
#include "platform/screenfit.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QShortcut>
#include <QTextDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vel {

namespace {
const QString kScheme = QStringLiteral("help");
// A contents line's topic on its page: its anchor, empty for the page's top.
constexpr int kAnchorRole = Qt::UserRole + 1;

QUrl topicUrl(int id, const char *topic = nullptr)
{
    QUrl u;
    u.setScheme(kScheme);
    u.setPath(QString::number(id));
    if (topic)
        u.setFragment(QString::fromUtf8(topic));
    return u;
}

double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// t of the way from a to b.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A colour drawn toward the text colour until it reads on every background.
QColor readable(const QColor &colour, const QColor &text, std::initializer_list<QColor> backgrounds)
{
    for (int step = 0; step <= 10; ++step) {
        const QColor c = mix(colour, text, step / 10.0);
        bool reads = true;
        for (const QColor &b : backgrounds)
            reads = reads && contrastRatio(c, b) >= 4.5;
        if (reads)
            return c;
    }
    return text;
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString helpStyleSheet(const QPalette &palette)
{
    QString css;
    QFile file(QStringLiteral(":/help/help.css"));
    if (file.open(QIODevice::ReadOnly))
        css = QString::fromUtf8(file.readAll());
    // Tints of the page's own background, so that its text reads on them.
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor accent = palette.color(QPalette::Highlight);
    const QColor topics = mix(base, accent, 0.08);
    const QColor header = mix(base, accent, 0.12);
    const QColor example = mix(base, QColor(120, 150, 0), 0.10);
    const QColor heading = readable(mix(accent, text, 0.4), text, {base});
    const QColor link = readable(palette.color(QPalette::Link), text, {base, topics, header, example});
    auto name = [](const QColor &c) { return c.name(); };
    css += QStringLiteral("\nbody { color: %1; }\nh1, h2 { color: %2; }\np.topics { background: %3; }\n"
                          "td, th { border: 1px solid %4; }\nth { background: %5; }\n"
                          "div.example { background: %6; }\na { color: %7; }\n")
               .arg(name(text), name(heading), name(topics), name(mix(base, text, 0.3)), name(header), name(example),
                    name(link));
    return css;
}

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
    for (const HelpContentsLine &l : helpContentsLines())
        html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                    .arg(topicUrl(l.id, l.anchor).toString(), l.title.toHtmlEscaped());
    return html + QStringLiteral("</ul></body></html>");
}

std::vector<HelpContentsLine> helpContentsLines()
{
    std::vector<HelpContentsLine> lines;
    for (const HelpEntry &e : helpEntries()) {
        if (e.sections.size() < 2) {
            lines.push_back({e.id, nullptr, QString::fromUtf8(e.title)});
            continue;
        }
        // A shared page: each of its topics has a line of its own, the first
        // opening the page at its top.
        for (const HelpSection &s : e.sections)
            lines.push_back({e.id, &s == &e.sections.front() ? nullptr : s.anchor, QString::fromUtf8(s.title)});
    }
    return lines;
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

    auto *split = split_ = new QSplitter(this);
    contents = new QListWidget(split);
    contents->setAccessibleName(QStringLiteral("Contents"));
    // Titles are shown whole: wrapped, never cut short.
    contents->setWordWrap(true);
    contents->setTextElideMode(Qt::ElideNone);
    contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contents->setSpacing(1);
    for (const HelpContentsLine &l : helpContentsLines()) {
        auto *item = new QListWidgetItem(l.title, contents);
        item->setData(Qt::UserRole, l.id);
        item->setData(kAnchorRole, l.anchor ? QString::fromUtf8(l.anchor) : QString());
    }
    browser = new HelpBrowser(split);
    browser->setOpenLinks(true);
    browser->setAccessibleName(QStringLiteral("Help page"));
    browser->document()->setDefaultStyleSheet(helpStyleSheet(browser->palette()));
    split->addWidget(contents);
    split->addWidget(browser);
    split->setStretchFactor(1, 1);
    settle_ = new QTimer(this);
    settle_->setInterval(50);
    connect(settle_, &QTimer::timeout, this, [this] { settleTick(); });
    const int listWidth = listWidth_ = std::min(contents->sizeHintForColumn(0) + 2 * contents->frameWidth() + 24, 300);
    split->setSizes({listWidth, 560});
    outer->addWidget(split, 1);
    resize(listWidth + 600, 560);
    setMinimumSize(320, 240);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // The page's own URL: the browser's source is not yet the new one here.
    connect(browser, &QTextBrowser::sourceChanged, this, [this](const QUrl &u) { markInContents(u); });
    auto open = [this](QListWidgetItem *it) {
        const QByteArray anchor = it->data(kAnchorRole).toString().toUtf8();
        showTopic(it->data(Qt::UserRole).toInt(), anchor.isEmpty() ? nullptr : anchor.constData());
    };
    connect(contents, &QListWidget::itemActivated, this, open);
    connect(contents, &QListWidget::itemClicked, this, open);
    connect(search, &QLineEdit::textChanged, this, [this](const QString &t) { filterContents(t); });
    connect(search, &QLineEdit::returnPressed, this, [this, open] {
        for (int i = 0; i < contents->count(); ++i)
            if (!contents->item(i)->isHidden()) {
                open(contents->item(i));
                return;
            }
    });
}

void HelpViewer::showTopic(int id, const char *topic)
{
    // Without a topic the page opens at its top, also from one of its topics.
    if (currentTopic() != id || browser->source().isEmpty() || topic || browser->source().hasFragment())
        browser->setSource(topicUrl(id, topic));
    markInContents(browser->source());
}

void HelpViewer::applyPalette()
{
    browser->document()->setDefaultStyleSheet(helpStyleSheet(palette()));
    if (!browser->source().isEmpty()) {
        const int at = browser->verticalScrollBar()->value();
        browser->reload();
        browser->verticalScrollBar()->setValue(at);
    }
}

void HelpViewer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
    QWidget::changeEvent(event);
}

void HelpViewer::fitInto(const QRect &available)
{
    area_ = available;
    owner_ = nullptr;
    place();
    ticks_ = steady_ = 0;
    settle_->start();
}

void HelpViewer::placeBeside(const QRect &available, QWidget *owner)
{
    // The size it opens at: as made, or as the user last left it.
    if (wanted_.isEmpty() || size() != placed_)
        wanted_ = size();
    area_ = available;
    owner_ = owner;
    place();
    ticks_ = steady_ = 0;
    settle_->start();
}

bool HelpViewer::settling() const
{
    return settle_->isActive();
}

void HelpViewer::place()
{
    QMargins m = frameMargins(*this);
    // At a fractional scale the frame's size in device pixels rounds either
    // way: a pixel more on each side keeps the whole frame inside.
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio))
        m += QMargins(1, 1, 1, 1);
    const QSize least = minimumSize().expandedTo(minimumSizeHint());
    QRect frame;
    const bool beside = owner_ && owner_->isVisible();
    if (beside) {
        std::vector<QRect> keep = markedInView(InView::Keep);
        // A dialog stays whole in view; the main window keeps its marked controls.
        if (!holdsKeptControl(*owner_))
            keep.push_back(frameRect(*owner_));
        frame = besideWindow(area_, frameRect(*owner_), wanted_.grownBy(m), least.grownBy(m), keep,
                             markedInView(InView::Spare));
    } else {
        const QSize whole = size().grownBy(m).boundedTo(area_.size());
        const QPoint at = geometry().topLeft() - QPoint(m.left(), m.top());
        frame = QRect(std::clamp(at.x(), area_.left(), area_.left() + area_.width() - whole.width()),
                      std::clamp(at.y(), area_.top(), area_.top() + area_.height() - whole.height()), whole.width(),
                      whole.height());
    }
    const QRect inner = frame.marginsRemoved(m);
    const QSize size = inner.size().expandedTo(least);
    const bool resized = size != this->size();
    if (beside)
        placed_ = size; // a size the user gives it later differs
    setGeometry(QRect(inner.topLeft(), size));
    if (beside && resized) {
        // Narrowed, the page keeps the larger part (the splitter shares its
        // width in these proportions).
        const int list = std::min(listWidth_, size.width() / 3);
        split_->setSizes({list, size.width() - list});
    }
    // The page flows anew at its new width: its topic back at the top.
    if (resized && browser->source().hasFragment())
        browser->scrollToAnchor(browser->source().fragment());
}

void HelpViewer::settleTick()
{
    // The window manager frames a window, and may place it itself, after it
    // is shown, later still on a busy machine: placed again until it has its
    // frame and stays put, or for five seconds at most (without a window
    // manager nothing frames it).
    if (!isVisible() || ++ticks_ > 100) {
        settle_->stop();
        return;
    }
    const QRect before = geometry();
    place();
    const bool framed = !ownFrameMargins(*this).isNull();
    steady_ = framed && geometry() == before ? steady_ + 1 : 0;
    if (steady_ >= 3)
        settle_->stop();
}

void HelpViewer::followModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == this)
        modal = nullptr;
    if (modal_ && modal_ != modal)
        modal_->removeEventFilter(this);
    modal_ = modal;
    if (modal)
        modal->installEventFilter(this);
    // A modal dialog blocks every window but its own; as the dialog's
    // transient, help is one of them, and the dialog is not waiting on it.
    winId();
    windowHandle()->setTransientParent(modal ? modal->window()->windowHandle() : nullptr);
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == modal_ && event->type() == QEvent::Hide) {
        // The dialog has closed: help stands alone, or goes with the modal
        // dialog still open under it.
        modal_->removeEventFilter(this);
        modal_ = nullptr;
        windowHandle()->setTransientParent(nullptr);
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activeModalWidget())
                followModal();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::markInContents(const QUrl &page)
{
    // An id whose page is the contents marks no title; a page opened at one
    // of its topics marks that topic's line, otherwise its first line.
    const int id = page.scheme() == kScheme ? page.path().toInt() : 0;
    const bool hasPage = helpEntry(id) && QFile::exists(helpPagePath(id));
    const QSignalBlocker block(contents);
    contents->setCurrentRow(-1);
    for (int i = 0; hasPage && i < contents->count(); ++i) {
        const QListWidgetItem *it = contents->item(i);
        if (it->data(Qt::UserRole).toInt() != id)
            continue;
        if (contents->currentRow() < 0 || it->data(kAnchorRole).toString() == page.fragment())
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
    if (!t.isEmpty() && lineText_.isEmpty()) {
        // The words of each line's topic, read once at the first search: a
        // topic of a shared page is its section, from its heading to the next.
        QTextDocument doc;
        for (int i = 0; i < contents->count(); ++i) {
            const QListWidgetItem *it = contents->item(i);
            const int id = it->data(Qt::UserRole).toInt();
            QString html = helpPageHtml(id);
            const std::vector<HelpSection> &sections = helpEntry(id)->sections;
            if (sections.size() > 1) {
                const QString anchor = it->data(kAnchorRole).toString();
                const QString own = anchor.isEmpty() ? QString::fromUtf8(sections.front().anchor) : anchor;
                const qsizetype at = html.indexOf(QStringLiteral("<a name=\"%1\">").arg(own));
                const qsizetype from = at < 0 ? -1 : html.lastIndexOf(QStringLiteral("<h2"), at);
                if (from >= 0)
                    html = html.mid(from, html.indexOf(QStringLiteral("<h2"), at) - from);
            }
            doc.setHtml(html);
            lineText_.append(doc.toPlainText());
        }
    }
    for (int i = 0; i < contents->count(); ++i) {
        QListWidgetItem *it = contents->item(i);
        const int id = it->data(Qt::UserRole).toInt();
        const bool found = it->text().contains(t, Qt::CaseInsensitive) || QString::number(id) == t ||
                           lineText_.value(i).contains(t, Qt::CaseInsensitive);
        it->setHidden(!t.isEmpty() && !found);
    }
}

void ViewerHelp::showContext(int contextId, const char *topic)
{
    QWidget *asker = QApplication::activeModalWidget();
    if (!asker || asker == viewer_)
        asker = QApplication::activeWindow();
    if (asker == viewer_)
        asker = nullptr;
    const bool first = !viewer_;
    if (first) {
        viewer_ = new HelpViewer;
        // The program ends with its main window, whether help is open or not.
        viewer_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    QScreen *screen = asker ? asker->screen() : viewer_->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // A window that is open stays where the user has it; one that opens
    // goes beside the window that asked, which stays in view.
    QWidget *owner = viewer_->isVisible() ? nullptr : asker;
    if (first && screen && !owner) {
        QRect r(QPoint(), viewer_->size());
        r.moveCenter(available.center());
        viewer_->move(r.topLeft());
    }
    // Each opening starts from the whole contents.
    viewer_->search->clear();
    viewer_->showTopic(contextId, topic);
    viewer_->followModal();
    if (screen && owner)
        viewer_->placeBeside(available, owner);
    else if (screen && !viewer_->settling())
        viewer_->fitInto(available);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}

} // namespace vel
