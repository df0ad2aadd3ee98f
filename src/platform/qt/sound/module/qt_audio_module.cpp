// The player of the sound layer, built as the zentil_audio module: the WAVE
// file read by platform/sound/wave, its samples sent to the sound server, or
// to ALSA when no server answers; with neither, nothing is heard and nothing
// waits.
#include <QFile>
#include <memory>
#include <utility>

#include "platform/qt/sound/module/alsa_output.h"
#include "platform/qt/sound/module/pulse_output.h"
#include "platform/qt/sound/qt_audio_player.h"

namespace {

class WavePlayer final : public AudioPlayer {
public:
    explicit WavePlayer(std::function<void()> onError)
        : onError_(std::move(onError)), pulse_([this](std::unique_ptr<SampleFeed> feed) { alsa_.Play(std::move(feed)); }) {}

    void Play(const QString& path, bool loop) override {
        Stop();
        std::optional<WaveSound> sound = ReadWaveFile(QFile::encodeName(path).toStdString());
        if (!sound) {
            if (onError_) onError_();
            return;
        }
        pulse_.Play(std::make_unique<SampleFeed>(std::make_shared<const WaveSound>(std::move(*sound)), loop));
    }

    void Stop() override {
        pulse_.Stop();
        alsa_.Stop();
    }

private:
    std::function<void()> onError_;
    AlsaOutput alsa_;
    PulseOutput pulse_;  // hands a sound on to alsa_ when no server answers
};

}  // namespace

extern "C" Q_DECL_EXPORT AudioPlayer* ZentilMakeAudioPlayer(std::function<void()> onError) {
    return new WavePlayer(std::move(onError));
}
