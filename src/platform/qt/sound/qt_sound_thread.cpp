#include "platform/qt/sound/qt_sound_thread.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <pthread.h>

SoundThreadPlayer::SoundThreadPlayer(PlayerFactory makePlayer, Resolver resolve, std::function<void()> onError)
    : worker_(new QObject), resolve_(std::move(resolve)), onError_(std::move(onError)) {
    thread_.setObjectName(QStringLiteral("zentil-sound"));
    worker_->moveToThread(&thread_);
    // The worker, and the sound server's threads that it starts, take no
    // signals: they stay with the GUI thread, whose handlers the program set.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    thread_.start();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    OnWorker([this, makePlayer = std::move(makePlayer)] { player_ = makePlayer([this] { ReportError(); }); });
}

SoundThreadPlayer::~SoundThreadPlayer() {
    // The player goes on its own thread, after every request before it; the
    // thread ends itself then, so no request is skipped by an early quit.
    OnWorker([this] {
        player_.reset();
        worker_->deleteLater();  // when the thread finishes
        QThread::currentThread()->quit();
    });
    if (thread_.wait(QDeadlineTimer(kEndWaitMs))) return;
    // The worker is stuck in a file system that does not answer (a hung
    // mount): it would hold the end of the program as long, at a log-out
    // too. This player goes only as the program ends, with its settings
    // saved, so the process ends here without it.
    std::fflush(nullptr);
    std::_Exit(0);
}

void SoundThreadPlayer::Play(const std::string& name, bool loop) {
    const unsigned request = ++requested_;
    OnWorker([this, request, name, loop] {
        served_ = request;
        if (!player_) return;
        const std::string path = resolve_(name);
        if (path.empty())
            ReportError();
        else
            player_->Play(path, loop);
    });
}

void SoundThreadPlayer::Stop() {
    const unsigned request = ++requested_;
    OnWorker([this, request] {
        served_ = request;
        if (player_) player_->Stop();
    });
}

void SoundThreadPlayer::OnWorker(std::function<void()> job) {
    QMetaObject::invokeMethod(worker_, std::move(job), Qt::QueuedConnection);
}

void SoundThreadPlayer::ReportError() {
    QMetaObject::invokeMethod(&owner_, [this, request = served_] {
        if (request == requested_ && onError_) onError_();
    }, Qt::QueuedConnection);
}
