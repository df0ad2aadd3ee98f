// The Qt Multimedia side of the sound layer, built as the zentil_audio module.
#include <QSoundEffect>
#include <QUrl>
#include <utility>

#include "platform/qt/qt_audio_player.h"

namespace {

class SoundEffectPlayer final : public AudioPlayer {
public:
    // The effect is also the connection's context, so the connection ends with it. An empty
    // onError is allowed and is tested when an error arrives.
    explicit SoundEffectPlayer(std::function<void()> onError) : onError_(std::move(onError)) {
        QObject::connect(&effect_, &QSoundEffect::statusChanged, &effect_, [this] {
            if (effect_.status() == QSoundEffect::Error && onError_) onError_();
        });
    }

    void Play(const QString& path, bool loop) override {
        effect_.setSource(QUrl::fromLocalFile(path));
        effect_.setLoopCount(loop ? QSoundEffect::Infinite : 1);
        effect_.play();
    }

    void Stop() override { effect_.stop(); }

private:
    QSoundEffect effect_;
    std::function<void()> onError_;
};

}  // namespace

// Ownership of the new player passes to the caller. C linkage keeps the exported name unmangled,
// so it can be looked up as written.
extern "C" Q_DECL_EXPORT AudioPlayer* ZentilMakeAudioPlayer(std::function<void()> onError) {
    return new SoundEffectPlayer(std::move(onError));
}
