/*
 * Plays the two feedback sounds through PulseAudio. The constructor parses the WAV resources into
 * PCM and connects a context on a threaded main loop. Once the context is ready, each sample is
 * uploaded to the server's cache, and Sonar then plays it by name, stopping the sound still
 * playing. Sonar, Listo, construction and destruction take the loop's lock, because callbacks run
 * on the loop's thread. A failed or absent server is retried from Sonar at most every three
 * seconds.
 */
#include "practice/sonido.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>

#include <pulse/pulseaudio.h>

#include <atomic>
#include <unistd.h>

namespace velotip {

namespace {

struct TMuestra {
    QString recurso;   // resource name used by callers
    QByteArray nombre; // name in the server's cache
    QByteArray datos;  // PCM samples
    pa_sample_spec formato{};
    bool subida = false;
};

// Reads the PCM samples and format of a WAV file.
bool LeerWav(const QByteArray &wav, pa_sample_spec &formato, QByteArray &datos) {
    // The first twelve bytes hold the RIFF tag, the file size and the WAVE tag.
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return false;
    qsizetype pos = 12;
    bool hayFormato = false;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(pos, 4);
        const quint32 largo = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        const qsizetype cuerpo = pos + 8;
        if (cuerpo + qsizetype(largo) > wav.size()) return false;
        if (id == "fmt " && largo >= 16) {
            const char *f = wav.constData() + cuerpo;
            const quint16 tipo = qFromLittleEndian<quint16>(f);
            const quint16 canales = qFromLittleEndian<quint16>(f + 2);
            const quint32 tasa = qFromLittleEndian<quint32>(f + 4);
            const quint16 bits = qFromLittleEndian<quint16>(f + 14);
            // Only uncompressed 16-bit PCM with at least one channel is accepted; bits per sample
            // sit at offset 14 of the fmt body.
            if (tipo != 1 || bits != 16 || canales == 0) return false;
            formato.format = PA_SAMPLE_S16LE;
            formato.channels = uint8_t(canales);
            formato.rate = tasa;
            hayFormato = true;
        } else if (id == "data") {
            datos = wav.mid(cuerpo, largo);
            // Stops at the first data chunk, which counts only when a format chunk came before it.
            return hayFormato && !datos.isEmpty();
        }
        // Each chunk is an id and a little-endian length followed by a body padded to an even
        // length. A 17-byte body moves pos on by 8 + 18.
        pos = cuerpo + largo + (largo & 1);
    }
    return false;
}

} // namespace

struct TSonidos::Impl {
    pa_threaded_mainloop *bucle = nullptr;
    pa_context *contexto = nullptr;
    TMuestra muestras[2];
    // Written by AlEmpezar on the loop's thread, then taken and cleared by Sonar.
    std::atomic<uint32_t> ultimo{PA_INVALID_INDEX}; // sink input of the sound playing
    QElapsedTimer desdeIntento;

    Impl() {
        const QString recursos[2] = {QStringLiteral("ACIERTO"), QStringLiteral("FALLO")};
        const QString archivos[2] = {QStringLiteral(":/sounds/acierto.wav"),
                                     QStringLiteral(":/sounds/fallo.wav")};
        for (int i = 0; i < 2; ++i) {
            muestras[i].recurso = recursos[i];
            muestras[i].nombre =
                QStringLiteral("velotip-%1-%2").arg(recursos[i].toLower()).arg(getpid()).toUtf8();
            QFile f(archivos[i]);
            // A resource that cannot be read or parsed leaves datos empty, and Subir skips that
            // sample.
            if (f.open(QIODevice::ReadOnly))
                LeerWav(f.readAll(), muestras[i].formato, muestras[i].datos);
        }
        bucle = pa_threaded_mainloop_new();
        // Without a running loop, bucle stays null, and Sonar and Listo do nothing.
        if (!bucle) return;
        if (pa_threaded_mainloop_start(bucle) < 0) {
            pa_threaded_mainloop_free(bucle);
            bucle = nullptr;
            return;
        }
        pa_threaded_mainloop_lock(bucle);
        Conectar();
        pa_threaded_mainloop_unlock(bucle);
    }

    ~Impl() {
        if (!bucle) return;
        pa_threaded_mainloop_lock(bucle);
        if (contexto) {
            for (auto &m : muestras)
                if (m.subida && pa_context_get_state(contexto) == PA_CONTEXT_READY)
                    if (pa_operation *op = pa_context_remove_sample(contexto, m.nombre.constData(),
                                                                    nullptr, nullptr))
                        pa_operation_unref(op);
            pa_context_disconnect(contexto);
            pa_context_unref(contexto);
            contexto = nullptr;
        }
        pa_threaded_mainloop_unlock(bucle);
        pa_threaded_mainloop_stop(bucle);
        pa_threaded_mainloop_free(bucle);
    }

    // Called with the main loop locked.
    void Conectar() {
        desdeIntento.start();
        if (contexto) {
            // The old context's callback is detached first, so its last state changes no longer
            // reach this Impl.
            pa_context_set_state_callback(contexto, nullptr, nullptr);
            pa_context_disconnect(contexto);
            pa_context_unref(contexto);
        }
        // A new context starts with nothing uploaded; the samples go up again when it turns ready.
        for (auto &m : muestras)
            m.subida = false;
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Velotip");
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
        contexto =
            pa_context_new_with_proplist(pa_threaded_mainloop_get_api(bucle), "Velotip", props);
        pa_proplist_free(props);
        if (!contexto) return;
        pa_context_set_state_callback(contexto, &Impl::AlCambiarEstado, this);
        // No server is started if none is running. A failed connect leaves contexto null, which
        // Sonar treats as failed and retries.
        if (pa_context_connect(contexto, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            pa_context_unref(contexto);
            contexto = nullptr;
        }
    }

    static void AlCambiarEstado(pa_context *c, void *datos) {
        auto *self = static_cast<Impl *>(datos);
        // Runs on the loop's thread each time the context changes state.
        if (pa_context_get_state(c) == PA_CONTEXT_READY)
            for (auto &m : self->muestras)
                self->Subir(m);
    }

    // Allocated for each upload, passed to the stream callback, and deleted when the stream
    // terminates or fails.
    struct TSubida {
        Impl *impl;
        TMuestra *muestra;
    };

    void Subir(TMuestra &m) {
        if (m.datos.isEmpty() || !pa_sample_spec_valid(&m.formato)) return;
        pa_stream *s = pa_stream_new(contexto, m.nombre.constData(), &m.formato, nullptr);
        if (!s) return;
        pa_stream_set_state_callback(s, &Impl::AlCambiarEstadoSubida, new TSubida{this, &m});
        if (pa_stream_connect_upload(s, size_t(m.datos.size())) < 0) {
            pa_stream_unref(s);
            return;
        }
    }

    static void AlCambiarEstadoSubida(pa_stream *s, void *datos) {
        auto *subida = static_cast<TSubida *>(datos);
        switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY: {
            const QByteArray &d = subida->muestra->datos;
            pa_stream_write(s, d.constData(), size_t(d.size()), nullptr, 0, PA_SEEK_RELATIVE);
            pa_stream_finish_upload(s);
            break;
        }
        case PA_STREAM_TERMINATED:
            // Only a terminated stream marks the sample as uploaded. A failed upload leaves the
            // sample unplayable until the next connection.
            subida->muestra->subida = true;
            [[fallthrough]];
        case PA_STREAM_FAILED:
            pa_stream_set_state_callback(s, nullptr, nullptr);
            pa_stream_unref(s);
            delete subida;
            break;
        default:
            break;
        }
    }

    static void AlEmpezar(pa_context *, uint32_t indice, void *datos) {
        auto *self = static_cast<Impl *>(datos);
        // The index of the sink input just started, kept so that the next Sonar can stop it.
        self->ultimo.store(indice, std::memory_order_relaxed);
    }

    void Sonar(const QString &recurso) {
        if (!bucle) return;
        pa_threaded_mainloop_lock(bucle);
        // A missing context counts as failed. While the context is still connecting, nothing
        // plays.
        const pa_context_state_t estado =
            contexto ? pa_context_get_state(contexto) : PA_CONTEXT_FAILED;
        if (estado == PA_CONTEXT_FAILED || estado == PA_CONTEXT_TERMINATED) {
            // The server went away or was never there: try again now and then, quietly.
            if (desdeIntento.elapsed() > 3000) Conectar();
        } else if (estado == PA_CONTEXT_READY) {
            for (auto &m : muestras) {
                // A name that is not among the samples, or a sample not yet uploaded, plays
                // nothing.
                if (m.recurso != recurso || !m.subida) continue;
                // The previous sound is stopped so that quick keystrokes do not pile up sounds.
                // The exchange takes the index and clears it in one step.
                const uint32_t anterior = ultimo.exchange(PA_INVALID_INDEX);
                if (anterior != PA_INVALID_INDEX)
                    if (pa_operation *op =
                            pa_context_kill_sink_input(contexto, anterior, nullptr, nullptr))
                        pa_operation_unref(op);
                if (pa_operation *op = pa_context_play_sample_with_proplist(
                        contexto, m.nombre.constData(), nullptr, PA_VOLUME_NORM, nullptr,
                        &Impl::AlEmpezar, this))
                    pa_operation_unref(op);
                break;
            }
        }
        pa_threaded_mainloop_unlock(bucle);
    }

    bool Listo() {
        if (!bucle) return false;
        pa_threaded_mainloop_lock(bucle);
        // Ready only with a connected context and both samples uploaded.
        bool listo = contexto && pa_context_get_state(contexto) == PA_CONTEXT_READY;
        for (auto &m : muestras)
            listo = listo && m.subida;
        pa_threaded_mainloop_unlock(bucle);
        return listo;
    }
};

TSonidos &TSonidos::Instancia() {
    // Built on first use and destroyed at program exit.
    static TSonidos sonidos;
    return sonidos;
}

TSonidos::TSonidos() : d(new Impl) {}

TSonidos::~TSonidos() {
    delete d;
}

void TSonidos::Sonar(const QString &NombreRecurso) {
    d->Sonar(NombreRecurso);
}

bool TSonidos::Listo() const {
    return d->Listo();
}

// Plays through the single TSonidos, creating it and its connection on the first call.
void SonarRecurso(const QString &NombreRecurso) {
    TSonidos::Instancia().Sonar(NombreRecurso);
}

} // namespace velotip
