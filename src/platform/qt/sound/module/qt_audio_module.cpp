// The player of the sound layer, built as the zentil_audio module: the WAVE
// file read by platform/sound/wave, its samples sent to the sound server, or
// to ALSA (the zentil_alsa module beside this one) when no server answers;
// with neither, nothing is heard and nothing waits.
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <dlfcn.h>
#include <memory>
#include <utility>

#include "platform/qt/sound/module/pulse_output.h"
#include "platform/qt/sound/module/sound_output.h"
#include "platform/qt/sound/qt_audio_player.h"

namespace {

// The ALSA module from the folder this module was loaded from; null without it.
std::unique_ptr<SoundOutput> LoadAlsaOutput() {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&LoadAlsaOutput), &self) || !self.dli_fname) return nullptr;
    QLibrary module(QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath() + '/' + kAlsaModuleName);
    // Never unloaded, like this module.
    if (auto make = reinterpret_cast<MakeSoundOutputFn>(module.resolve(kMakeAlsaOutput)))
        return std::unique_ptr<SoundOutput>(make());
    return nullptr;
}

class WavePlayer final : public AudioPlayer {
public:
    explicit WavePlayer(std::function<void()> onError)
        : onError_(std::move(onError)), pulse_([this](std::unique_ptr<SampleFeed> feed) { PlayOnAlsa(std::move(feed)); }) {}

    void Play(const std::string& path, bool loop) override {
        Stop();
        std::optional<WaveFile> file = WaveFile::Open(path);
        if (!file) {
            if (onError_) onError_();
            return;
        }
        pulse_.Play(std::make_unique<SampleFeed>(std::move(*file), loop));
    }

    void Stop() override {
        pulse_.Stop();
        if (alsa_) alsa_->Stop();
    }

private:
    void PlayOnAlsa(std::unique_ptr<SampleFeed> feed) {
        if (!alsa_ && !alsaMissing_) {
            alsa_ = LoadAlsaOutput();
            alsaMissing_ = !alsa_;  // not looked for again
        }
        if (alsa_) alsa_->Play(std::move(feed));
    }

    std::function<void()> onError_;
    std::unique_ptr<SoundOutput> alsa_;  // loaded when a sound first finds no server
    bool alsaMissing_ = false;
    PulseOutput pulse_;  // hands a sound on to PlayOnAlsa when no server answers
};

}  // namespace

extern "C" Q_DECL_EXPORT AudioPlayer* ZentilMakeAudioPlayer(std::function<void()> onError) {
    return new WavePlayer(std::move(onError));
}
