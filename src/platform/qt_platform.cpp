#include "platform/qt_platform.h"
#include "platform/help_viewer.h"
#include "platform/modules.h"
#include "platform/printing.h"
#include "platform/screenfit.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFontMetrics>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <QInputDialog>
#include <QLabel>
#include <QtEndian>
#include <cmath>
#include <memory>
#include <vector>
#include <QProcess>
#include <QMessageBox>
#include <QEventLoop>
#include <QPointer>
#include <QPagedPaintDevice>
#include <QRandomGenerator>
#include <QThread>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vel {

// ---- files ----------------------------------------------------------------

namespace {

const QString kPartRole = QStringLiteral(".part-");
// The letters a write's temporary file ends with, six of them.
constexpr char kRandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kRandomLetterCount = 6;

QString reasonOf(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The characters FAT and exFAT refuse in a name, besides control characters.
const QString kRefusedByFat = QStringLiteral("\"*/:<>?\\|");

bool refusedByFat(QChar c)
{
    return c.unicode() < 0x20 || kRefusedByFat.contains(c);
}

// Why a file that is no plain file is not read.
QString notAFile(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe, not a file");
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a file");
    return QStringLiteral("it is not a plain file");
}

// Why a file could not be opened: a socket, which no open reaches, is named
// as what it is, not by the system's "No such device or address".
QString openFailure(const QByteArray &path, int code)
{
    struct stat st {};
    if (code == ENXIO && ::stat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
        return notAFile(st.st_mode);
    return reasonOf(code);
}

// The longest name the folder's file system takes, in bytes.
qsizetype longestName(const QString &folder)
{
    const long most = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return most > 0 ? qsizetype(most) : 255;
}

// A file name against a pattern of * and ?, ignoring case as the folder
// listings do. Written out because a listing's name filter compiles a
// regular expression, and start-up lists the data folder.
bool matchesWildcard(QStringView name, QStringView pattern)
{
    if (pattern.isEmpty())
        return name.isEmpty();
    if (pattern.front() == QLatin1Char('*'))
        for (qsizetype skip = 0; skip <= name.size(); ++skip)
            if (matchesWildcard(name.sliced(skip), pattern.sliced(1)))
                return true;
    if (pattern.front() == QLatin1Char('*') || name.isEmpty())
        return false;
    const bool same = pattern.front() == QLatin1Char('?') || pattern.front().toCaseFolded() == name.front().toCaseFolded();
    return same && matchesWildcard(name.sliced(1), pattern.sliced(1));
}

// The files of a folder whose names match a pattern, in name order.
QFileInfoList filesMatching(const QString &folder, const QString &pattern, QDir::Filters filters)
{
    QFileInfoList found;
    for (const QFileInfo &f : QDir(folder).entryInfoList(filters, QDir::Name))
        if (matchesWildcard(f.fileName(), pattern))
            found << f;
    return found;
}

} // namespace

QString DiskFiles::appDataFolder()
{
    QString base = appData_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : appData_;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QString DiskFiles::programFolder()
{
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

bool DiskFiles::exists(const QString &path)
{
    return QFileInfo::exists(path);
}

bool DiskFiles::makeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

std::optional<QByteArray> DiskFiles::read(const QString &path, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // The program's own resources (":/...") lie in the program, not on a disk.
    if (path.startsWith(QLatin1Char(':'))) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            return fail(resource.errorString());
        return resource.readAll();
    }
    // Opened without waiting, and looked at before anything is read: a named
    // pipe would hold the program until something wrote to it.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(openFailure(name, errno));
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(f.errorString());
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(reasonOf(errno));
    if (!S_ISREG(st.st_mode))
        return fail(notAFile(st.st_mode));
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return fail(f.errorString());
    return data;
}

QByteArray DiskFiles::stamp(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // No inode number: some file systems (FAT through FUSE) do not keep one
    // file's number from one look to the next.
    return QByteArray::number(qulonglong(st.st_dev)) + ' ' + QByteArray::number(qlonglong(st.st_size)) + ' ' +
           QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
}

QString DiskFiles::workFile(const QString &path, const QString &role, bool inWorkFolder, int extra)
{
    const QFileInfo file(path);
    QString folder = file.path();
    QString prefix = QStringLiteral(".");
    if (inWorkFolder) {
        const QString data = QDir::cleanPath(appDataFolder() + QLatin1String(kDataFolderPath));
        const QString fileFolder = QDir::cleanPath(file.absolutePath());
        if (fileFolder == data || fileFolder.startsWith(data + QLatin1Char('/'))) {
            // Made at the first write; a link or a user's file of that name
            // is never used or replaced.
            const QString work = data + QLatin1Char('/') + QLatin1String(kWorkFolderName);
            if (!QFileInfo(work).isSymLink() && !QFileInfo::exists(work))
                QDir().mkdir(work);
            const QFileInfo made(work);
            if (made.isDir() && !made.isSymLink()) {
                folder = work;
                prefix.clear();
            }
        }
    }
    // Hidden beside the file; with no character a file system refuses, and
    // the file's own name shortened where the work file's would be too long
    // for the disk (a file's name may take all the room there is).
    QString stem = file.fileName();
    std::replace_if(stem.begin(), stem.end(), refusedByFat, QLatin1Char('_'));
    const qsizetype room = longestName(folder) - extra;
    while (!stem.isEmpty() && QFile::encodeName(prefix + stem + role).size() > room)
        stem.chop(stem.size() > 1 && stem.back().isLowSurrogate() ? 2 : 1);
    return folder + QLatin1Char('/') + prefix + stem + role;
}

int DiskFiles::makePart(const QString &path, bool inWorkFolder, QByteArray &part, int &code)
{
    const QString stem = workFile(path, kPartRole, inWorkFolder, kRandomLetterCount);
    int fd = -1;
    code = EEXIST;
    for (int tries = 0; fd < 0 && code == EEXIST && tries < 100; ++tries) {
        QString name = stem;
        for (int i = 0; i < kRandomLetterCount; ++i)
            name += QLatin1Char(kRandomLetters[QRandomGenerator::global()->bounded(int(sizeof kRandomLetters) - 1)]);
        part = QFile::encodeName(name);
        fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        code = fd < 0 ? errno : 0;
    }
    return fd;
}

namespace {

// A link could lead the file out of its folder: nothing is written through one.
bool isLinkAt(const QByteArray &target)
{
    struct stat st {};
    return ::lstat(target.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

const QString kLinkRefused = QStringLiteral(
    "it is a symbolic link, and the calculator writes no file through a link: remove the link or choose another name");

} // namespace

int DiskFiles::writePart(const QString &path, const QByteArray &data, bool inWorkFolder, QByteArray &part, bool &made)
{
    int code = 0;
    int fd = makePart(path, inWorkFolder, part, code);
    made = fd >= 0;
    if (!made)
        return code;
    const auto drop = [&](int why) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(part.constData());
        return why;
    };
    const char *p = data.constData();
    for (qsizetype left = data.size(); left > 0;) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return drop(n < 0 ? errno : ENOSPC);
        p += n;
        left -= n;
    }
    if (::fsync(fd) != 0)
        return drop(errno);
    struct stat old {};
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    // Some file systems (FAT) keep no such modes: that is no failure.
    [[maybe_unused]] const int moded = ::fchmod(fd, replacing ? old.st_mode & 0777 : 0644);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return drop(errno);
    return 0;
}

namespace {

// Why a temporary file could not take the file's place.
QString placeFailure(const QString &path, int code)
{
    // FAT's drivers refuse a character they do not take in a name only as
    // "Operation not permitted" or "Invalid argument", exFAT's as "No such
    // file or directory" while the folder is there.
    const QFileInfo file(path);
    const QString name = file.fileName();
    const auto refused = std::find_if(name.begin(), name.end(), refusedByFat);
    const bool refusedName =
        code == EPERM || code == EINVAL || (code == ENOENT && QFileInfo(file.absolutePath()).isDir());
    if (refusedName && refused != name.end())
        return QStringLiteral("the disk does not take the character \"%1\" in a file name: "
                              "please choose another name")
            .arg(*refused);
    return reasonOf(code);
}

} // namespace

std::optional<QString> DiskFiles::prepareWrite(const QString &path, const QByteArray &data, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<QString> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QByteArray target = QFile::encodeName(path);
    if (isLinkAt(target))
        return fail(kLinkRefused);
    // No rename puts a file in place of a folder.
    struct stat st {};
    if (::stat(target.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return fail(notAFile(st.st_mode));
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    for (const bool inWorkFolder : {true, false}) {
        QByteArray part;
        bool made = false;
        const int code = writePart(path, data, inWorkFolder, part, made);
        if (!made && inWorkFolder)
            continue;
        if (code != 0)
            return fail(reasonOf(code));
        // The rename that ends the write reaches only within one disk, and
        // needs the right to write in the file's folder.
        struct stat partStat {};
        struct stat folderStat {};
        if (inWorkFolder && ::stat(part.constData(), &partStat) == 0 &&
            ::stat(folder.constData(), &folderStat) == 0 && partStat.st_dev != folderStat.st_dev) {
            ::unlink(part.constData());
            continue;
        }
        if (::access(folder.constData(), W_OK | X_OK) != 0) {
            const int denied = errno;
            ::unlink(part.constData());
            return fail(reasonOf(denied));
        }
        return QFile::decodeName(part);
    }
    return fail(reasonOf(EXDEV));
}

bool DiskFiles::finishWrite(const QString &prepared, const QString &path, QString *error)
{
    const QByteArray part = QFile::encodeName(prepared);
    const QByteArray target = QFile::encodeName(path);
    int code = 0;
    if (!isLinkAt(target)) {
        if (std::rename(part.constData(), target.constData()) == 0)
            return true;
        code = errno;
    }
    ::unlink(part.constData());
    if (error)
        *error = code == 0 ? kLinkRefused : placeFailure(path, code);
    return false;
}

void DiskFiles::dropWrite(const QString &prepared)
{
    ::unlink(QFile::encodeName(prepared).constData());
}

bool DiskFiles::writeAtomic(const QString &path, const QByteArray &data, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray target = QFile::encodeName(path);
    if (isLinkAt(target))
        return fail(kLinkRefused);
    // The content goes whole to the disk in a temporary file, which then
    // replaces the old one: a failed or killed write leaves the old file as
    // it was. Where the work folder takes no file (it belongs to another
    // user, or it is read-only) or lies on another disk than the file's
    // folder (where no rename reaches), the temporary file goes beside the
    // file instead.
    for (const bool inWorkFolder : {true, false}) {
        QByteArray part;
        bool made = false;
        const int written = writePart(path, data, inWorkFolder, part, made);
        if (!made && inWorkFolder)
            continue;
        if (written != 0)
            return fail(reasonOf(written));
        if (std::rename(part.constData(), target.constData()) == 0)
            return true;
        const int code = errno;
        ::unlink(part.constData());
        if (code == EXDEV && inWorkFolder)
            continue;
        return fail(placeFailure(path, code));
    }
    return false;
}

bool DiskFiles::append(const QString &path, const QByteArray &data, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Non-blocking, so that a pipe under the name cannot hold the program.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(errno == ELOOP ? QStringLiteral("it is a symbolic link, and files are not written through links")
                                   : openFailure(name, errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("it is not a plain file"));
    }
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int code = n < 0 ? errno : ENOSPC;
            // No half line stays behind.
            [[maybe_unused]] const int undone = ::ftruncate(fd, st.st_size);
            ::close(fd);
            return fail(reasonOf(code));
        }
        p += n;
        left -= n;
    }
    if (::close(fd) != 0)
        return fail(reasonOf(errno));
    return true;
}

bool DiskFiles::rename(const QString &from, const QString &to)
{
    return QFile::rename(from, to);
}

bool DiskFiles::remove(const QString &path)
{
    return QFile::remove(path);
}

QStringList DiskFiles::list(const QString &folder, const QString &pattern)
{
    QStringList names;
    for (const QFileInfo &f : filesMatching(folder, pattern, QDir::Files))
        names << f.fileName();
    return names;
}

bool DiskFiles::isLink(const QString &path)
{
    return QFileInfo(path).isSymLink();
}

bool DiskFiles::isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

QString DiskFiles::resolvedPath(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

QString DiskFiles::linkTarget(const QString &path)
{
    return QFileInfo(path).symLinkTarget();
}

bool DiskFiles::update(const QString &path, const std::function<void(QByteArray &)> &change, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // A symbolic link stays, as editors leave one: the file it leads to is
    // read and replaced in its own folder.
    QString file = path;
    QString named = QDir::toNativeSeparators(path);
    const auto notSaved = [&](const QString &why) {
        return fail(QStringLiteral("The file %1 could not be saved: %2.").arg(named, why));
    };
    if (isLinkAt(QFile::encodeName(path))) {
        file = resolvedPath(path);
        if (file.isEmpty())
            return notSaved(QStringLiteral("it is a symbolic link to %1, which does not exist")
                                .arg(QDir::toNativeSeparators(linkTarget(path))));
        named += QStringLiteral(" (a link to %1)").arg(QDir::toNativeSeparators(file));
    }
    // Every running copy of the program holds the system's lock on the folder
    // that holds the file around its update: one lock for all of them,
    // whatever each may write in the work folder, and no file to make, so a
    // read-only disk fails on the file itself. The system ends the lock with
    // the process that held it, so no lock is ever stale.
    struct Lock {
        int fd;
        ~Lock()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } lock{::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (lock.fd < 0)
        return notSaved(reasonOf(errno));
    const QDeadlineTimer deadline(lockWaitMs_);
    while (::flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EINTR)
            continue;
        // A file system that keeps no locks (some network shares) still
        // takes the write.
        if (code == ENOLCK || code == EOPNOTSUPP || code == ENOSYS)
            break;
        if (code != EWOULDBLOCK)
            return notSaved(reasonOf(code));
        if (deadline.hasExpired())
            return fail(QStringLiteral("Another running calculator kept the file %1 busy.").arg(named));
        QThread::msleep(20);
    }
    QString why;
    const auto data = read(file, &why);
    if (!data)
        return fail(QStringLiteral("The file %1 could not be read: %2.").arg(named, why));
    QByteArray content = *data;
    change(content);
    if (writeAtomic(file, content, &why))
        return true;
    return notSaved(why);
}

bool isWriteLeftoverName(QStringView name, bool besideFile)
{
    // "." (beside the file) + the file's name + ".part-" + the random letters.
    const qsizetype prefix = besideFile ? 1 : 0;
    const qsizetype suffix = kPartRole.size() + kRandomLetterCount;
    if (name.size() <= prefix + suffix || (besideFile && name.front() != QLatin1Char('.')))
        return false;
    const QStringView tail = name.last(suffix);
    if (!tail.startsWith(kPartRole))
        return false;
    return std::all_of(tail.begin() + kPartRole.size(), tail.end(), [](QChar c) {
        return c.unicode() < 0x80 && std::strchr(kRandomLetters, c.toLatin1()) != nullptr;
    });
}

void DiskFiles::removeLeftovers(const QString &folder)
{
    // Only what the program's writes leave: plain files named as their
    // temporary files are, in that very case. Younger ones may belong to a
    // write another running copy is making now.
    const qint64 settled = QDateTime::currentSecsSinceEpoch() - 60;
    const auto removeIn = [&](const QString &in, bool besideFile) {
        for (const QString &name : QDir(in).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!isWriteLeftoverName(name, besideFile))
                continue;
            const QString path = QDir(in).filePath(name);
            struct stat st {};
            if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
                st.st_mtime < settled)
                QFile::remove(path);
        }
    };
    const QString work = QDir(folder).filePath(QLatin1String(kWorkFolderName));
    if (!QFileInfo(work).isSymLink())
        removeIn(work, false);
    // Beside the files: the temporary files of writes the work folder took
    // none of, and earlier versions' (".:" + the name).
    removeIn(folder, true);
}

// The register-save sound: a soft 0.11 s beep (PCM, 2 channels, 44100 Hz,
// 16 bits) made in memory at its first use. Silent without an audio device.
QByteArray registerSaveWave()
{
    constexpr int rate = 44100;
    constexpr int frames = rate * 11 / 100;
    constexpr int channels = 2;
    const int dataSize = frames * channels * 2;
    QByteArray wav(44 + dataSize, '\0');
    char *p = wav.data();
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, p + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, p + at); };
    memcpy(p, "RIFF", 4);
    put32(4, quint32(36 + dataSize));
    memcpy(p + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, channels);
    put32(24, rate);
    put32(28, rate * channels * 2);
    put16(32, channels * 2);
    put16(34, 16);
    memcpy(p + 36, "data", 4);
    put32(40, quint32(dataSize));
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        // Short rise and a smooth fall keep the beep from clicking.
        const double envelope = std::min(1.0, i / 200.0) * std::pow(1.0 - double(i) / frames, 2);
        const auto sample = qint16(std::lround(6000 * envelope * std::sin(2 * M_PI * 880 * t)));
        for (int c = 0; c < channels; ++c)
            qToLittleEndian<qint16>(sample, p + 44 + (i * channels + c) * 2);
    }
    return wav;
}

// ---- the rest -------------------------------------------------------------

namespace {

class QtUi : public Ui {
public:
    int msgBox(const QString &text, int style, const QString &title) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title.isEmpty() ? QString::fromLatin1(kAppTitle) : title);
        box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QString kind;
        switch (style & 0x70) {
        case Mb::Critical: box.setIcon(QMessageBox::Critical); kind = QStringLiteral("Error"); break;
        case Mb::Question: box.setIcon(QMessageBox::Question); kind = QStringLiteral("Question"); break;
        case Mb::Exclamation: box.setIcon(QMessageBox::Warning); kind = QStringLiteral("Warning"); break;
        case Mb::Information: box.setIcon(QMessageBox::Information); kind = QStringLiteral("Information"); break;
        default: break;
        }
        // The icon tells a screen reader, too, what kind of message this is.
        if (auto *icon = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")); icon && !kind.isEmpty())
            icon->setAccessibleName(kind);
        struct B { QMessageBox::StandardButton button; int answer; };
        std::vector<B> buttons;
        switch (style & 0x7) {
        case Mb::OKCancel: buttons = {{QMessageBox::Ok, Mb::OK}, {QMessageBox::Cancel, Mb::Cancel}}; break;
        case Mb::AbortRetryIgnore:
            buttons = {{QMessageBox::Abort, Mb::Abort}, {QMessageBox::Retry, Mb::Retry}, {QMessageBox::Ignore, Mb::Ignore}};
            break;
        case Mb::YesNoCancel:
            buttons = {{QMessageBox::Yes, Mb::Yes}, {QMessageBox::No, Mb::No}, {QMessageBox::Cancel, Mb::Cancel}};
            break;
        case Mb::YesNo: buttons = {{QMessageBox::Yes, Mb::Yes}, {QMessageBox::No, Mb::No}}; break;
        case Mb::RetryCancel: buttons = {{QMessageBox::Retry, Mb::Retry}, {QMessageBox::Cancel, Mb::Cancel}}; break;
        default: buttons = {{QMessageBox::Ok, Mb::OK}}; break;
        }
        QMessageBox::StandardButtons set;
        for (const B &b : buttons)
            set |= b.button;
        box.setStandardButtons(set);
        const size_t def = size_t((style & 0x300) >> 8);
        if (def < buttons.size())
            box.setDefaultButton(buttons[def].button);
        const auto pressed = static_cast<QMessageBox::StandardButton>(run(box));
        for (const B &b : buttons)
            if (b.button == pressed)
                return b.answer;
        // Closing the box answers as its Cancel button would, or OK.
        for (const B &b : buttons)
            if (b.answer == Mb::Cancel)
                return Mb::Cancel;
        return buttons.back().answer;
    }

    std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(title.isEmpty() ? QString::fromLatin1(kAppTitle) : title);
        box.setLabelText(prompt);
        box.setInputMode(QInputDialog::TextInput);
        box.setTextValue(defaultText);
        if (run(box) != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
    }

    int showModal(QDialog *dialog) override
    {
        fitOnScreen(*dialog, availableArea(*dialog));
        return dialog->exec();
    }

    void leaveWindowsFree(bool on) override { free_ = on; }
    void endBoxes() override
    {
        for (const QPointer<QDialog> &box : up_)
            if (box)
                box->reject();
    }

private:
    // A box modal to the application, or, while the windows are left free,
    // one that waits in an event loop of its own and can be ended from outside.
    int run(QDialog &box)
    {
        if (!free_)
            return box.exec();
        box.setWindowModality(Qt::NonModal);
        bool finished = false;
        QObject::connect(&box, &QDialog::finished, &box, [&finished] { finished = true; });
        up_.push_back(&box);
        box.show();
        box.raise();
        box.activateWindow();
        // Not a QEventLoop: it would not wait once the application was asked to quit.
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::erase(up_, QPointer<QDialog>(&box));
        return box.result();
    }

    bool free_ = false;
    std::vector<QPointer<QDialog>> up_;
};

class QtSettingsStore : public SettingsStore {
public:
    QString value(const QString &section, const QString &key, const QString &fallback) override
    {
        return store_.value(section + QLatin1Char('/') + key, fallback).toString();
    }
    void setValue(const QString &section, const QString &key, const QString &value) override
    {
        store_.setValue(section + QLatin1Char('/') + key, value);
    }

private:
    QSettings store_{QStringLiteral("Draxholm"), QStringLiteral("Veltrane")};
};

class QtClock : public Clock {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void pause(int milliseconds) override { QThread::msleep(unsigned(milliseconds)); }
};

class QtRandom : public Random {
public:
    double next() override { return QRandomGenerator::global()->generateDouble(); }
};

class QtClipboard : public Clipboard {
public:
    QString text() override { return QGuiApplication::clipboard()->text(); }
    void setText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
    QString selectionText() override { return QGuiApplication::clipboard()->text(QClipboard::Selection); }
};

class QtSound : public Sound {
public:
    void playRegisterSave() override
    {
        if (!ready_) {
            ready_ = true;
            play_ = reinterpret_cast<PlayWaveFn>(moduleFunction(kSoundModule, kPlayWave));
            wave_ = registerSaveWave();
        }
        if (play_)
            play_(wave_.constData(), wave_.size());
    }

private:
    bool ready_ = false;
    PlayWaveFn play_ = nullptr;
    QByteArray wave_;
};

class QtScreen : public Screen {
public:
    int logicalDpi() override
    {
        const QScreen *s = QGuiApplication::primaryScreen();
        return s ? int(s->logicalDotsPerInchX() + 0.5) : 96;
    }
    int captionButtonHeight() override
    {
        return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    }
    int menuHeight() override
    {
        return QApplication::style()->pixelMetric(QStyle::PM_MenuBarItemSpacing) +
               QFontMetrics(QApplication::font()).height() + 8;
    }
    QSize pixelSize() override
    {
        const QScreen *s = QGuiApplication::primaryScreen();
        return s ? s->size() : QSize(1024, 768);
    }
};

class QtShell : public Shell {
public:
    bool openUrl(const QString &url) override { return QDesktopServices::openUrl(QUrl(url)); }
    bool openFolder(const QString &path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    std::optional<QString> machineValue(const QString &key, const QString &name) override
    {
#ifdef Q_OS_WIN
        QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\") + key, QSettings::NativeFormat);
        const QVariant v = reg.value(name);
        if (v.isValid())
            return v.toString();
#else
        Q_UNUSED(key);
        Q_UNUSED(name);
#endif
        return std::nullopt;
    }
    bool startProgram(const QString &program) override { return QProcess::startDetached(program, {}); }
};

class QtPrinter : public Printer {
public:
    bool print(const PrintDocument &document, QString *error) override
    {
        const auto open = reinterpret_cast<OpenPrinterFn>(moduleFunction(kPrintModule, kOpenPrinter));
        const auto failed = reinterpret_cast<PrinterFailedFn>(moduleFunction(kPrintModule, kPrinterFailed));
        if (!open || !failed) {
            *error = QStringLiteral("The printing support of this program (lib%1.so) is missing.")
                         .arg(QLatin1String(kPrintModule));
            return false;
        }
        const QString docName = QStringLiteral("Veltrane Running Tape");
        QString printerName;
        const std::unique_ptr<QPagedPaintDevice> printer(open(&docName, &printerName));
        if (!printer) {
            *error = noPrinterText();
            return false;
        }
        preparePage(*printer);
        if (!paintDocument(document, *printer, error))
            return false;
        if (failed(printer.get())) {
            *error = QStringLiteral("The printer %1 did not take the job.").arg(printerName);
            return false;
        }
        return true;
    }
};

} // namespace

struct QtPlatform::Impl {
    QtUi ui;
    DiskFiles files;
    QtSettingsStore settings;
    QtClock clock;
    QtRandom random;
    QtClipboard clipboard;
    ViewerHelp help;
    QtSound sound;
    QtScreen screen;
    QtShell shell;
    QtPrinter printer;
};

std::unique_ptr<Ui> makeQtUi()
{
    return std::make_unique<QtUi>();
}

QtPlatform::QtPlatform() : d_(std::make_unique<Impl>()) {}
QtPlatform::~QtPlatform() = default;
Ui &QtPlatform::ui() { return d_->ui; }
Files &QtPlatform::files() { return d_->files; }
SettingsStore &QtPlatform::settings() { return d_->settings; }
Clock &QtPlatform::clock() { return d_->clock; }
Random &QtPlatform::random() { return d_->random; }
Clipboard &QtPlatform::clipboard() { return d_->clipboard; }
Help &QtPlatform::help() { return d_->help; }
Sound &QtPlatform::sound() { return d_->sound; }
Screen &QtPlatform::screen() { return d_->screen; }
Shell &QtPlatform::shell() { return d_->shell; }
Printer &QtPlatform::printer() { return d_->printer; }

} // namespace vel
