// Sound straight to the ALSA default device, for a machine where no sound
// server answers (the zentil_alsa module). The device is opened for each
// sound and fed from the thread's event loop without ever blocking it, so a
// Stop is served at once.
#pragma once

#include <QTimer>
#include <alsa/asoundlib.h>
#include <memory>

#include "platform/qt/sound/module/sound_output.h"

class AlsaOutput final : public SoundOutput {
public:
    AlsaOutput();
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    // Replaces what plays; false (and silence) when the device cannot be
    // opened for this sound. A sound played once is drained before the
    // device is closed.
    bool Play(std::unique_ptr<SampleFeed> feed) override;
    void Stop() override;

private:
    void Pump();
    bool Write();  // false when the device took no more for now
    void Close();

    snd_pcm_t* pcm_ = nullptr;
    std::unique_ptr<SampleFeed> feed_;
    WaveBytes pending_;  // taken from the feed, not yet written from pendingAt_ on
    std::size_t pendingAt_ = 0;
    bool draining_ = false;
    QTimer pump_;
};
