// The Qt Multimedia side of the sound layer, built as the zentil_audio module.
#include <QSoundEffect>
#include <QUrl>
#include <memory>
#include <utility>

#include "platform/qt/sound/qt_audio_player.h"

namespace {

// A fresh QSoundEffect for every sound: one that was stopped before it had
// played out, as a stroke is by the next, came back from play() feeding the
// sound server next to nothing.
class SoundEffectPlayer final : public AudioPlayer {
public:
    explicit SoundEffectPlayer(std::function<void()> onError) : onError_(std::move(onError)) {}

    void Play(const QString& path, bool loop) override {
        effect_ = std::make_unique<QSoundEffect>();
        QSoundEffect* effect = effect_.get();
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
            if (effect->status() == QSoundEffect::Error && onError_) onError_();
        });
        effect->setSource(QUrl::fromLocalFile(path));
        effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        effect->play();
    }

    void Stop() override { effect_.reset(); }

private:
    std::unique_ptr<QSoundEffect> effect_;
    std::function<void()> onError_;
};

}  // namespace

extern "C" Q_DECL_EXPORT AudioPlayer* ZentilMakeAudioPlayer(std::function<void()> onError) {
    return new SoundEffectPlayer(std::move(onError));
}
