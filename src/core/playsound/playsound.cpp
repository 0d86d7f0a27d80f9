#include "playsound.h"

#include <QDir>

#if defined(Q_OS_WIN)
#include <QLocale>
#include <QRandomGenerator>
#include <windows.h>
#include <mmsystem.h>
#elif defined(Q_OS_MACOS)
#include <QThread>
#include <ios>
#include <objc/message.h>
#include <objc/runtime.h>
#else
#include <gst/gst.h>
#endif

namespace soundlib {

#if defined(Q_OS_WIN)

namespace {

// Sends one command string; a non-zero code becomes PlaysoundException with the interface's
// own error text. Every text crosses the interface as UTF-16, so Turkish paths arrive whole.
QString winCommand(const QStringList &parts)
{
    const QString command = parts.join(QLatin1Char(' '));
    wchar_t buffer[255] = {};
    const MCIERROR code = mciSendStringW(reinterpret_cast<const wchar_t *>(command.utf16()), buffer, 254, nullptr);
    if (code != 0) {
        wchar_t errorBuffer[255] = {};
        mciGetErrorStringW(code, errorBuffer, 254);
        throw PlaysoundException(QStringLiteral("\n    Error %1 for command:\n        %2\n    %3")
                                     .arg(QString::number(static_cast<qint64>(code)), command,
                                          QString::fromWCharArray(errorBuffer)));
    }
    return QString::fromWCharArray(buffer);
}

} // namespace

void _playsoundWin(const QString &sound, bool block)
{
    Q_UNUSED(block) // the play command always waits
    const QString alias = QStringLiteral("playsound_")
        + QString::number(QRandomGenerator::global()->generateDouble(), 'g', QLocale::FloatingPointShortest);
    winCommand({QStringLiteral("open \"") + sound + QStringLiteral("\" alias"), alias});
    winCommand({QStringLiteral("play"), alias, QStringLiteral("wait")});
    winCommand({QStringLiteral("close"), alias});
}

#elif defined(Q_OS_MACOS)

namespace {

template <typename R, typename... Args>
R send(id receiver, const char *selector, Args... args)
{
    using Fn = R (*)(id, SEL, Args...);
    return reinterpret_cast<Fn>(objc_msgSend)(receiver, sel_registerName(selector), args...);
}

id cls(const char *name)
{
    return reinterpret_cast<id>(objc_getClass(name));
}

} // namespace

void _playsoundOSX(const QString &sound, bool block)
{
    QString url = sound;
    if (!url.contains(QLatin1String("://"))) {
        if (!url.startsWith(QLatin1Char('/')))
            url = QDir::currentPath() + QLatin1Char('/') + url;
        url.prepend(QStringLiteral("file://"));
    }
    const QByteArray utf8 = url.toUtf8();
    id text = send<id>(cls("NSString"), "stringWithUTF8String:", utf8.constData());
    id nsUrl = send<id>(cls("NSURL"), "URLWithString:", text);
    id player = send<id>(cls("NSSound"), "alloc");
    player = send<id>(player, "initWithContentsOfURL:byReference:", nsUrl, static_cast<BOOL>(YES));
    if (!player)
        throw std::ios_base::failure(("Unable to load sound named: " + url).toStdString());
    send<BOOL>(player, "play");
    if (block) {
        const double seconds = send<double>(player, "duration");
        QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
    }
}

#else

namespace {

// Drops the element's reference on every way out; the element is set to NULL first.
struct PlaybinGuard {
    GstElement *element = nullptr;
    ~PlaybinGuard()
    {
        if (element) {
            gst_element_set_state(element, GST_STATE_NULL);
            gst_object_unref(element);
        }
    }
};

} // namespace

void _playsoundNix(const QString &sound, bool block)
{
    if (!block)
        throw NotImplementedError(QStringLiteral("block=False cannot be used on this platform yet"));

    GError *initError = nullptr;
    if (!gst_init_check(nullptr, nullptr, &initError)) {
        const QString text = initError ? QString::fromUtf8(initError->message) : QString();
        g_clear_error(&initError);
        throw PlaysoundException(QStringLiteral("GStreamer başlatılamadı: %1").arg(text));
    }

    PlaybinGuard playbin{gst_element_factory_make("playbin", "playbin")};
    if (!playbin.element)
        throw PlaysoundException(QStringLiteral("GStreamer \"playbin\" öğesi oluşturulamadı"));

    const QByteArray sink = qgetenv("TALVO_AUDIO_SINK");
    if (!sink.isEmpty()) {
        GError *parseError = nullptr;
        GstElement *audioSink = gst_parse_launch(sink.constData(), &parseError);
        if (!audioSink) {
            const QString text = parseError ? QString::fromUtf8(parseError->message) : QString();
            g_clear_error(&parseError);
            throw PlaysoundException(QStringLiteral("Ses çıkışı kurulamadı: %1").arg(text));
        }
        g_clear_error(&parseError);
        g_object_set(playbin.element, "audio-sink", audioSink, nullptr); // playbin takes the reference
    }

    const QByteArray uri = playbinUri(sound).toUtf8();
    g_object_set(playbin.element, "uri", uri.constData(), nullptr);

    const GstStateChangeReturn started = gst_element_set_state(playbin.element, GST_STATE_PLAYING);
    if (started != GST_STATE_CHANGE_ASYNC)
        throw PlaysoundException(QStringLiteral("playbin.set_state returned ")
                                 + QString::fromUtf8(gst_element_state_change_return_get_name(started)));

    // The end of the stream, or an error from a damaged file or a missing decoder: either ends
    // the wait, so a bad sound never holds its thread for ever.
    // gst_bus_poll would run a GLib main loop on the default context, which the GUI thread owns
    // (Qt's GLib dispatcher), so a worker thread would wait on it; popping needs no main loop.
    // Looked at every 50 ms, so that the end of the program stops the sound.
    GstBus *bus = gst_element_get_bus(playbin.element);
    GstMessage *message = nullptr;
    while (!message && !playsoundStopping())
        message = gst_bus_timed_pop_filtered(bus, 50 * GST_MSECOND,
                                             static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    gst_object_unref(bus);
    QString failure;
    if (message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        GError *error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        failure = error ? QString::fromUtf8(error->message) : QStringLiteral("bilinmeyen hata");
        g_clear_error(&error);
    }
    if (message)
        gst_message_unref(message);
    gst_element_set_state(playbin.element, GST_STATE_NULL);
    if (!failure.isEmpty())
        throw PlaysoundException(QStringLiteral("playbin bir hata bildirdi: %1").arg(failure));
}

#endif

} // namespace soundlib

namespace {

using Player = void (*)(const QString &, bool);

// Bound once, when the component is loaded, as the system's name selects.
Player bindPlayer()
{
    switch (soundlib::bodyFor(soundlib::systemName())) {
#if defined(Q_OS_WIN)
    case soundlib::Body::Windows:
        return &soundlib::_playsoundWin;
#elif defined(Q_OS_MACOS)
    case soundlib::Body::Mac:
        return &soundlib::_playsoundOSX;
#else
    case soundlib::Body::GStreamer:
        return &soundlib::_playsoundNix;
#endif
    default:
        return nullptr;
    }
}

const Player s_player = bindPlayer();

} // namespace

void playsound(const QString &sound, bool block)
{
    s_player(sound, block);
}
