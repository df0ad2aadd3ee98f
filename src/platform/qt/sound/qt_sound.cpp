#include "platform/qt/sound/qt_sound.h"

#include <QDir>
#include <QLibrary>
#include <QTemporaryFile>

#include "platform/process/program_files.h"
#include "platform/qt/sound/qt_sound_thread.h"
#include "platform/sound/sound_files.h"
#include "platform/sound/wave.h"

namespace {
// Runs on the sound thread, which the player then lives on.
std::unique_ptr<AudioPlayer> LoadPlayerFromModule(std::function<void()> onError) {
    QLibrary module(QString::fromStdString(AudioModuleFolder()) + '/' + kAudioModuleName);
    // Never unloaded: the player and its libraries stay for the rest of the run.
    if (auto make = reinterpret_cast<MakeAudioPlayerFn>(module.resolve(kMakeAudioPlayer)))
        return std::unique_ptr<AudioPlayer>(make(std::move(onError)));
    return nullptr;
}

std::unique_ptr<AudioPlayer> StartSoundThread(std::function<void()> onError) {
    // The player opens the file once and refuses what it cannot play.
    auto find = [folders = SoundFolders()](const std::string& name) { return FindSoundFile(name, folders); };
    return std::make_unique<SoundThreadPlayer>(LoadPlayerFromModule, std::move(find), std::move(onError));
}
}  // namespace

QtSound::QtSound() : QtSound(StartSoundThread) {}

QtSound::QtSound(PlayerLoader loadPlayer) : loadPlayer_(std::move(loadPlayer)) {}

QtSound::~QtSound() = default;

void QtSound::PlaySound(const std::string& file, SoundMode mode) {
    ++started_;
    StopSound();
    if (file.empty()) return;
    loop_ = mode == SoundMode::Loop;
    Start(file);
}

void QtSound::StopSound() {
    playing_.clear();
    if (player_) player_->Stop();
}

void QtSound::Start(const std::string& name) {
    if (name.empty()) return;
    playing_ = name;
    if (!player_ && !playerMissing_) {
        player_ = loadPlayer_([this] { FallBackOnError(); });
        playerMissing_ = !player_;  // like a machine without audio: silent, and not searched again
    }
    if (player_) player_->Play(name, loop_);
}

void QtSound::FallBackOnError() {
    if (playing_.empty()) return;
    const std::string beep = BuiltInBeep();
    if (playing_ != beep) Start(beep);
}

std::string QtSound::BuiltInBeep() {
    if (!beep_) {
        auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/zentil-beep-XXXXXX.wav");
        const WaveBytes wave = BeepWave();
        if (!file->open() || file->write(reinterpret_cast<const char*>(wave.data()), static_cast<qint64>(wave.size())) !=
                                 static_cast<qint64>(wave.size()))
            return {};
        file->flush();
        beep_ = std::move(file);
    }
    return QFile::encodeName(beep_->fileName()).toStdString();
}
