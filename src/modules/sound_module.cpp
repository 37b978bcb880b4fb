// The sound module: Qt Multimedia plays the program's short sounds.
#include "platform/modules.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <map>
#include <memory>

namespace {

struct Effect {
    std::unique_ptr<QTemporaryFile> file;
    std::unique_ptr<QSoundEffect> effect;
};

} // namespace

extern "C" Q_DECL_EXPORT void vel_play_wave(const char *data, long long size)
{
    static_assert(std::is_same_v<decltype(&vel_play_wave), vel::PlayWaveFn>);
    // The audio back end reports a missing sound server on the console;
    // a missing device only means no beep.
    struct Quiet {
        QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        ~Quiet() { qInstallMessageHandler(previous); }
    } quiet;
    // One effect per sound, made at its first play.
    static std::map<QByteArray, Effect> effects;
    const QByteArray wave(data, qsizetype(size));
    auto [it, added] = effects.try_emplace(wave);
    Effect &e = it->second;
    if (added) {
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        e.file = std::make_unique<QTemporaryFile>();
        if (!e.file->open() || e.file->write(wave) < 0 || !e.file->flush())
            return;
        e.effect = std::make_unique<QSoundEffect>();
        e.effect->setSource(QUrl::fromLocalFile(e.file->fileName()));
        e.effect->setVolume(0.5f);
    }
    if (e.effect)
        e.effect->play(); // returns at once; the beep plays on its own
}
