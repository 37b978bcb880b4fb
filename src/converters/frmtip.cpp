// The tip of the day window.
#include "converters/frmtip.h"
#include "core/captions.h"

#include "core/dialoghost.h"
#include "core/varpub.h"
#include "platform/charset.h"
#include "platform/platform.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

// The built-in files live in the static library; they are registered on first use.
static void initBuiltInFiles() { Q_INIT_RESOURCE(resources); }

namespace vel {

namespace {

// Registers the built-in resources once, on the first call. The static is initialised only once,
// even across many openings.
const QString kTipsFile = QStringLiteral("TIPOFDAY.TXT");
const QString kSection = QStringLiteral("Options");
const QString kKey = QStringLiteral("Show Tips at Startup");

// The first tip that is shown; the lines before it are kept for other uses.
constexpr int kFirstTip = 58;
// Tips from this number on are written in the tape's code page.
constexpr int kFirstOemTip = 104;

// A light bulb, the window's decoration.
QPixmap bulbPicture()
{
    // This is a 40 by 48 pixmap with a transparent background.
    QPixmap pm(40, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glass(QPointF(17, 14), 18);
    glass.setColorAt(0, QColor(255, 255, 210));
    glass.setColorAt(1, QColor(250, 205, 40));
    QPainterPath bulb;
    bulb.addEllipse(QRectF(5, 2, 30, 28));
    bulb.addRect(QRectF(13, 24, 14, 10));
    p.setPen(QPen(QColor(150, 110, 0), 1.2));
    p.setBrush(glass);
    // simplified merges the ellipse and the neck rectangle into one outline, so no line is drawn
    // where they overlap.
    p.drawPath(bulb.simplified());
    p.setPen(QPen(QColor(170, 120, 0), 1));
    p.drawLine(QPointF(16, 24), QPointF(18, 16));
    p.drawLine(QPointF(24, 24), QPointF(22, 16));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(170, 170, 170));
    // Three rounded bands, 4 pixels apart, draw the screw base below the glass.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(13, 34 + i * 4, 14, 4), 1.5, 1.5);
    p.setBrush(QColor(80, 80, 80));
    p.drawEllipse(QRectF(17, 45, 6, 3));
    return pm;
}

// Lines end in CR LF or CR; a lone LF ends one too, as editors on other
// systems write them.
QStringList splitLines(const QByteArray &bytes)
{
    // Each byte becomes one character through Latin-1. An empty line between two line ends is
    // kept, so list index k-1 is always line k of the file. For example, "a\r\nb" gives ["a","b"]
    // and "a\r\rb" gives ["a","","b"]. A final line end adds no empty entry, and an unterminated
    // last line is still kept.
    QStringList lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.append(QString::fromLatin1(line));
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        lines.append(QString::fromLatin1(line));
    return lines;
}

} // namespace

frmTip::frmTip(Platform &platform, TipMemory &memory, QWidget *parent)
    : QDialog(parent), platform_(platform), memory_(memory)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    // Clears the context-help button flag so that the title bar shows no help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Picture1 = named(new QLabel(this), QStringLiteral("Picture1"), QStringLiteral("light bulb"));
    Picture1->setPixmap(bulbPicture());
    Picture1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1 = named(new QLabel(QStringLiteral("Did you know..."), this), QStringLiteral("Label1"),
                   QStringLiteral("Did you know..."));
    QFont big(QStringLiteral("Arial"), 12);
    big.setBold(true);
    Label1->setFont(big);
    // No name of its own: a screen reader reads the tip on show.
    lblTipText = named(new QLabel(this), QStringLiteral("lblTipText"), QString());
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so characters from the file are never taken as markup.
    lblTipText->setTextFormat(Qt::PlainText);
    chkLoadTipsAtStartup = named(new QCheckBox(QStringLiteral("&Show Tips at Startup"), this),
                                 QStringLiteral("chkLoadTipsAtStartup"), QStringLiteral("Show Tips at Startup"));
    cmdNextTip =
        named(new QPushButton(QStringLiteral("&Next Tip"), this), QStringLiteral("cmdNextTip"), QStringLiteral("Next Tip"));
    cmdOK = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // OK is the default button, so Enter closes the window.
    cmdOK->setDefault(true);

    // The tip panel: white, with the bulb in a shaded strip on its left.
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(pal);
    auto *strip = new QFrame(panel);
    strip->setAutoFillBackground(true);
    QPalette stripPal = strip->palette();
    stripPal.setColor(QPalette::Window, QColor(128, 128, 128));
    strip->setPalette(stripPal);
    strip->setFixedWidth(56);
    auto *stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(8, 12, 8, 8);
    stripLayout->addWidget(Picture1);
    stripLayout->addStretch();
    auto *textLayout = new QVBoxLayout;
    textLayout->setContentsMargins(12, 12, 12, 12);
    textLayout->setSpacing(10);
    auto *rule = new QFrame(panel);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    textLayout->addWidget(Label1);
    textLayout->addWidget(rule);
    textLayout->addWidget(lblTipText, 1);
    auto *panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(strip);
    panelLayout->addLayout(textLayout, 1);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdNextTip);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(panel, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->addLayout(top, 1);
    layout->addWidget(chkLoadTipsAtStartup);
    // Fixing the panel and the layout gives the window one size, whatever the length of the tip.
    panel->setFixedSize(340, 190);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdNextTip, &QPushButton::clicked, this, [this] { cmdNextTip_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // This is connected before Form_Load checks the box. The box starts unchecked, so that first
    // check writes "1" to the setting on each opening.
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, [this] { chkLoadTipsAtStartup_Click(); });

    Form_Load();
}

// TipTexts is emptied when the window is destroyed.
frmTip::~frmTip() { Form_Unload(); }

// The two install paths are checked first. The resource path is returned without a check, and
// LoadTips then tests whether it exists.
QString frmTip::TipsFileName(Platform &platform)
{
    static const bool registered = (initBuiltInFiles(), true);
    Q_UNUSED(registered);
    // Beside the program, or where an installation puts it; else the built-in copy.
    for (const QString &path : {platform.files().programFolder() + kTipsFile,
                                platform.files().programFolder() + QStringLiteral(VEL_DATA_DIR "/") + kTipsFile})
        if (platform.files().exists(path))
            return path;
    return QStringLiteral(":/") + kTipsFile;
}

void frmTip::Form_Load()
{
    // The box is always checked on opening, whatever the setting holds.
    chkLoadTipsAtStartup->setChecked(true);
    // When loading fails, the label shows the message below, in which "\r\n\r\n" leaves a blank
    // line.
    if (!LoadTips(TipsFileName(platform_))) {
        lblTipText->setText(QStringLiteral("That the ") + kTipsFile + QStringLiteral(" file was not found? ") +
                            QStringLiteral("\r\n\r\nCreate a text file named ") + kTipsFile +
                            QStringLiteral(" using NotePad with 1 tip per line. ") +
                            QStringLiteral("Then place it in the same directory as the application. "));
    }
}

void frmTip::Form_Unload() { TipTexts.clear(); }

bool frmTip::LoadTips(const QString &FileName)
{
    // An empty name, a missing file and a failed read all return false and leave TipTexts as it
    // was.
    if (FileName.isEmpty() || !platform_.files().exists(FileName))
        return false;
    const std::optional<QByteArray> bytes = platform_.files().read(FileName);
    if (!bytes)
        return false;
    // Lines are appended and not replaced, so a second load on the same window would add them
    // again.
    TipTexts.append(splitLines(*bytes));
    ShowNextTip();
    return true;
}

void frmTip::ShowNextTip()
{
    // Tips are numbered by 1-based line number, from kFirstTip to n. With fewer than kFirstTip
    // lines, the label keeps the text it already had.
    const int n = int(TipTexts.size());
    // A file without a tip past the reserved lines has nothing to draw.
    if (n < kFirstTip)
        return;
    std::vector<unsigned char> &shown = memory_.TipShown;
    // The flags are indexed by line number, so n lines need n+1 slots. The vector lives in the
    // shared memory, so the flags carry over to later openings and never shrink.
    if (int(shown.size()) < n + 1)
        shown.resize(size_t(n + 1), 0);
    const auto allShown = [&] {
        for (int i = kFirstTip; i <= n; ++i)
            if (shown[size_t(i)] != 1)
                return false;
        return true;
    };
    // A random source that keeps hitting seen tips must not hang the window:
    // after many misses the first unseen tip is taken.
    for (int misses = 0;; ++misses) {
        const float r = float(platform_.random().next());
        // The random value is mapped onto the range kFirstTip..n. For example, with n = 100 the
        // range holds 43 tips, and 0.5 gives 21.5 + 58, which truncates to 79. The clamp keeps a
        // value that rounds past the ends inside the range.
        int index = int(r * float(n - kFirstTip + 1) + float(kFirstTip));
        index = std::clamp(index, kFirstTip, n);
        // After more than 10000 misses, the first unseen tip is taken directly instead of drawing
        // again.
        if (misses > 10000 && shown[size_t(index)] == 1) {
            for (int i = kFirstTip; i <= n; ++i)
                if (shown[size_t(i)] != 1) {
                    index = i;
                    break;
                }
        }
        if (shown[size_t(index)] != 1) {
            shown[size_t(index)] = 1;
            memory_.CurrentTipIndex = index;
            break;
        }
        // Once every tip has been seen, all the flags are cleared, so the next draw succeeds. The
        // tip just hit can then come up again.
        if (allShown())
            std::fill(shown.begin() + kFirstTip, shown.begin() + n + 1, 0);
    }
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    // The font is set again on every display.
    lblTipText->setFont(QFont(QStringLiteral("Arial"), 10));
    const int index = memory_.CurrentTipIndex;
    // CurrentTipIndex is 1-based. Zero, or an index past the loaded lines, leaves the label as it
    // was.
    if (TipTexts.isEmpty() || index < 1 || index > TipTexts.size())
        return;
    const QString &stored = TipTexts[index - 1];
    // Lines from kFirstOemTip on pass through drawnText for the Terminal stored font before they
    // are shown.
    lblTipText->setText(index >= kFirstOemTip ? drawnText(stored, StoredFont::Terminal) : stored);
}

void frmTip::cmdNextTip_Click() { ShowNextTip(); }

// The check box is handed back through the store it writes at each click;
// the calculator's x is no business of this window.
void frmTip::cmdOK_Click() { accept(); }

void frmTip::chkLoadTipsAtStartup_Click()
{
    // The setting is written at once, as "1" or "0" under the Options section, whenever the box
    // changes.
    platform_.settings().setValue(kSection, kKey,
                                  chkLoadTipsAtStartup->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void show::frmTip(DialogHost &h)
{
    // The constructor has already run Form_Load, so the window can be shown modally at once. It is
    // destroyed on return, and what it remembers stays in h.vp().tip.
    vel::frmTip tip(h.platform(), h.vp().tip, h.dialogParent());
    h.platform().ui().showModal(&tip);
}

} // namespace vel
