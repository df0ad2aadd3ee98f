/*
 * Plays one sound at a time through a single QSoundEffect, created at the first sound and reused.
 * PlaySound chooses the file or the built-in beep, and a load that fails later comes back through
 * statusChanged to FallBackOnError, which starts the beep instead.
 */
#include "platform/qt/qt_sound.h"

#include <QSoundEffect>
#include <QDir>
#include <QTemporaryFile>
#include <QUrl>

#include "platform/sound_files.h"
#include "platform/wave.h"

QtSound::QtSound() : QtSound(SoundFolders()) {}

QtSound::QtSound(std::vector<std::string> folders) : folders_(std::move(folders)) {}

QtSound::~QtSound() = default;

void QtSound::PlaySound(const std::string& file, SoundMode mode) {
    StopSound();
    if (file.empty()) return;
    // Kept in a member so that a beep standing in for a looping file loops as well.
    loops_ = mode == SoundMode::Loop ? QSoundEffect::Infinite : 1;
    const std::string found = FindSoundFile(file, folders_);
    // A file that is no WAVE would keep the player loading for ever.
    Start(!found.empty() && IsPlayableWaveFile(found) ? QString::fromStdString(found) : BuiltInBeep());
}

void QtSound::StopSound() {
    // Cleared first, so that an error reported after the stop does not start the beep.
    playing_.clear();
    if (effect_) effect_->stop();
}

void QtSound::Start(const QString& path) {
    if (path.isEmpty()) return;
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
        QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(),
                         [this] { FallBackOnError(); });
    }
    // Set before setSource, because a status change during that call already reads it.
    playing_ = path;
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->setLoopCount(loops_);
    effect_->play();
}

void QtSound::FallBackOnError() {
    if (effect_->status() != QSoundEffect::Error || playing_.isEmpty()) return;
    const QString beep = BuiltInBeep();
    // A beep that fails is not tried again, which would go round for ever.
    if (playing_ != beep) Start(beep);
}

QString QtSound::BuiltInBeep() {
    if (!beep_) {
        auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/zentil-beep-XXXXXX.wav");
        const WaveBytes wave = BeepWave();
        if (!file->open() || file->write(reinterpret_cast<const char*>(wave.data()), static_cast<qint64>(wave.size())) !=
                                 static_cast<qint64>(wave.size()))
            return {};
        file->flush();
        // Stored only once fully written; a failed attempt returns an empty path, which Start
        // ignores, and the next call tries again.
        beep_ = std::move(file);
    }
    return beep_->fileName();
}
