#include "core/speech/Voice.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#ifdef MOREPO_HAVE_ESPEAK
#include <espeak-ng/espeak_ng.h>
#endif

namespace {

// Slower than the library's 175 words a minute: the listeners are six.
constexpr int WordsPerMinute = 150;
// The voice counts as there when this probe gives at least this much sound
// (the Japanese dictionary missing, it gives a few milliseconds).
constexpr int ProbeLeastMs = 100;

struct Job {
    QString kana;
    quint64 number = 0;
    std::function<void(Speech)> done;  // on the voice's thread
};

// The one voice of the process: the library keeps its state in globals.
class Engine {
public:
    ~Engine() { stopThread(); }

    void start()
    {
        std::call_once(started_, [this] {
            thread_ = std::thread([this] { run(); });
            begun_.store(true);
        });
    }
    bool begun() const { return begun_.load(); }
    bool available()
    {
        start();
        return availableFuture_.get();
    }
    quint64 submit(Job job)
    {
        start();
        std::lock_guard lock(mutex_);
        job.number = ++lastNumber_;
        current_.store(job.number);
        pending_ = std::move(job);  // an older one not begun yet is dropped
        wake_.notify_one();
        return lastNumber_;
    }
    void cancel()
    {
        std::lock_guard lock(mutex_);
        current_.store(++lastNumber_);
        pending_.reset();
    }
    bool isCurrent(quint64 number) const { return current_.load() == number; }

    // The synthesis in progress, for the library's callback: its samples and number.
    QByteArray *collecting = nullptr;
    quint64 speaking = 0;

private:
    void run();
    bool setUp();
    Speech speak(const QString &kana, quint64 number);
    void stopThread()
    {
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
            current_.store(0);
            wake_.notify_one();
        }
        if (thread_.joinable())
            thread_.join();
    }

    std::once_flag started_;
    std::atomic<bool> begun_{false};
    std::thread thread_;
    std::promise<bool> availablePromise_;
    std::shared_future<bool> availableFuture_ = availablePromise_.get_future().share();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    quint64 lastNumber_ = 0;
    std::atomic<quint64> current_{0};
    bool ending_ = false;
};

Engine &TheEngine()
{
    static Engine engine;
    return engine;
}

#ifdef MOREPO_HAVE_ESPEAK
int Collect(short *samples, int count, espeak_EVENT *)
{
    Engine &engine = TheEngine();
    if (engine.speaking != 0 && !engine.isCurrent(engine.speaking))
        return 1;  // replaced or cancelled: the library stops this synthesis
    if (samples && count > 0 && engine.collecting)
        engine.collecting->append(reinterpret_cast<const char *>(samples), qsizetype(count) * 2);
    return 0;
}

bool Engine::setUp()
{
    const QByteArray folder = qgetenv("MOREPO_SPEECH_DATA");
    espeak_ng_InitializePath(folder.isEmpty() ? nullptr : folder.constData());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK)
        return false;
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        return false;
    espeak_SetSynthCallback(&Collect);
    if (espeak_ng_SetVoiceByName("ja") != ENS_OK)
        return false;
    espeak_ng_SetParameter(espeakRATE, WordsPerMinute, 0);
    // The voice is there when it really speaks: its dictionary can be missing.
    // (Number 0 is never replaced.)
    const Speech probe = speak(QStringLiteral("あいう"), 0);
    return probe.sampleRate > 0 && probe.samples.size() / 2 >= qsizetype(probe.sampleRate) * ProbeLeastMs / 1000;
}

Speech Engine::speak(const QString &kana, quint64 number)
{
    Speech speech;
    speech.sampleRate = espeak_ng_GetSampleRate();
    const QByteArray text = kana.toUtf8();
    collecting = &speech.samples;
    speaking = number;
    espeak_ng_Synthesize(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                         nullptr);
    collecting = nullptr;
    return speech;
}
#else
bool Engine::setUp()
{
    return false;
}

Speech Engine::speak(const QString &, quint64)
{
    return {};
}
#endif

void Engine::run()
{
    const bool ready = setUp();
    availablePromise_.set_value(ready);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || pending_; });
            if (ending_)
                break;
            job = std::move(*pending_);
            pending_.reset();
        }
        Speech speech = ready ? speak(job.kana, job.number) : Speech{};
        if (isCurrent(job.number))
            job.done(std::move(speech));
    }
#ifdef MOREPO_HAVE_ESPEAK
    espeak_ng_Terminate();
#endif
}

}  // namespace

namespace Voice {

void start()
{
    TheEngine().start();
}

bool started()
{
    return TheEngine().begun();
}

bool available()
{
    return TheEngine().available();
}

void request(const QString &kana, QObject *context, std::function<void(const Speech &)> done)
{
    QPointer<QObject> target(context);
    Engine &engine = TheEngine();
    auto number = std::make_shared<quint64>(0);
    *number = engine.submit({kana, 0, [target, done, number, &engine](Speech speech) {
        if (!target)
            return;
        QMetaObject::invokeMethod(target.data(), [done, number, &engine, speech = std::move(speech)] {
            if (engine.isCurrent(*number))  // not replaced or cancelled meanwhile
                done(speech);
        }, Qt::QueuedConnection);
    }});
}

void cancel()
{
    TheEngine().cancel();
}

Speech synthesise(const QString &kana)
{
    auto result = std::make_shared<std::promise<Speech>>();
    std::future<Speech> future = result->get_future();
    TheEngine().submit({kana, 0, [result](Speech speech) { result->set_value(std::move(speech)); }});
    try {
        return future.get();
    } catch (const std::future_error &) {
        return {};  // replaced by a newer request before it was done
    }
}

}  // namespace Voice
