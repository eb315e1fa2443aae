// Measures the key sounds as the sound server really plays them. Meant to run against a private
// server with a null sink (bench/sonido.sh starts one); records that sink's monitor from inside
// this program while it plays 40 sounds 150 ms apart (ACIERTO ACIERTO FALLO FALLO ..., so both
// a sound repeated and a sound changed).
//   bench_sonido [MONITOR [FRAGMENTO_MS]]     defaults: prueba.monitor, 2
// Prints how many sounds were heard whole out of 40, the latency from the Sonar call to the
// sound's onset (median, max) and the time the Sonar call takes on the calling thread.
//
// One clock. Trigger times and recorded samples are both read on CLOCK_MONOTONIC (steady_clock),
// which is also the clock the null sink is paced by. The recorder is a libpulse record stream on
// the monitor, with a small fragment and PA_STREAM_ADJUST_LATENCY, so the sink's latency (how far
// it mixes ahead) shrinks to about one fragment too. Every fragment is logged with its arrival
// time T and the count N of samples received so far.
//
// Latency, as two bounds on when the sink mixed the sound's first sample:
//  - upper bound: arrival time of the fragment that carried the onset, minus the trigger time. The
//    sound was mixed no later than that; the figure also holds the wait for that fragment to
//    fill and the trip to this process (up to about one fragment).
//  - lower bound, from the sample clock: time(k) = min(T - N/rate) + k/rate, the minimum over
//    the fragments within 250 ms of sample k. This maps a sample to when its mixing block was
//    mixed, but a block is mixed in one go and ahead of the sink's clock, so it can put a
//    sample up to about one block early (and even a little before the trigger).
//  How the monitor hands on data depends on the fragment: with 2 ms here the upper bound was
//  about 0.5 ms (max 2.5), with 5 ms about 5.3, with 10 ms about 0.5 again, while the lower bound
//  moved the other way; keep the default of 2 ms for a narrow bracket.
//  The onset is the first sample above the threshold (about -58 dBFS; the null sink adds no
//  noise), less where the WAV itself rises above it. Both bounds include the Sonar call, the
//  request reaching the server, the server starting the cached sample, and the sink rewinding
//  and mixing it; no sound card latency (a null sink has none).
//
// The rewind. A new sound makes the sink rewind what it had already mixed ahead in silence and
// mix it again with the sound, but the monitor had already passed that stretch on and does not
// send it again. So up to one latency block of a sound's start can be missing from the
// recording: the onset found can be up to one block late, which the upper bound includes, and a
// sound counts as whole when no more than its WAV length less (sink latency + 2 ms) is heard.
#include "practice/sonido.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;
constexpr int TASA = 44100;
constexpr int UMBRAL = 40;  // about -58 dBFS, as in the sound test
constexpr int HUECO_MS = 6; // silences shorter than this stay inside one burst
constexpr int N_SONIDOS = 40;
constexpr int INTERVALO_MS = 150;

double Segundos(Reloj::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

struct TFragmento {
    double llegada; // seconds on the monotonic clock
    long long fin;  // samples received so far, this fragment included
};

struct TGrabador {
    pa_threaded_mainloop *bucle = nullptr;
    pa_context *contexto = nullptr;
    pa_stream *flujo = nullptr;
    std::vector<int16_t> muestras;
    std::vector<TFragmento> fragmentos;
    bool fallo = false;

    static void AlLeer(pa_stream *s, size_t, void *datos) {
        auto *g = static_cast<TGrabador *>(datos);
        const double ahora = Segundos(Reloj::now());
        const void *p = nullptr;
        size_t n = 0;
        while (pa_stream_readable_size(s) > 0) {
            if (pa_stream_peek(s, &p, &n) < 0 || n == 0) break;
            const size_t cuantas = n / 2;
            if (p) {
                const auto *m = static_cast<const int16_t *>(p);
                g->muestras.insert(g->muestras.end(), m, m + cuantas);
            } else {
                g->muestras.insert(g->muestras.end(), cuantas, 0); // a hole: silence
            }
            pa_stream_drop(s);
        }
        g->fragmentos.push_back({ahora, (long long)g->muestras.size()});
    }

    static void AlCambiar(pa_context *, void *datos) {
        pa_threaded_mainloop_signal(static_cast<TGrabador *>(datos)->bucle, 0);
    }
    static void AlCambiarFlujo(pa_stream *, void *datos) {
        pa_threaded_mainloop_signal(static_cast<TGrabador *>(datos)->bucle, 0);
    }

    bool Empezar(const char *monitor, int fragmentoMs) {
        bucle = pa_threaded_mainloop_new();
        pa_threaded_mainloop_start(bucle);
        pa_threaded_mainloop_lock(bucle);
        contexto = pa_context_new(pa_threaded_mainloop_get_api(bucle), "bench_sonido grabador");
        pa_context_set_state_callback(contexto, &AlCambiar, this);
        pa_context_connect(contexto, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        for (;;) {
            const auto e = pa_context_get_state(contexto);
            if (e == PA_CONTEXT_READY) break;
            if (!PA_CONTEXT_IS_GOOD(e)) {
                pa_threaded_mainloop_unlock(bucle);
                return false;
            }
            pa_threaded_mainloop_wait(bucle);
        }
        pa_sample_spec formato{PA_SAMPLE_S16LE, TASA, 1};
        flujo = pa_stream_new(contexto, "monitor", &formato, nullptr);
        pa_stream_set_state_callback(flujo, &AlCambiarFlujo, this);
        pa_stream_set_read_callback(flujo, &AlLeer, this);
        pa_buffer_attr atributos;
        std::memset(&atributos, 0xff, sizeof atributos);
        atributos.fragsize = uint32_t(pa_usec_to_bytes(pa_usec_t(fragmentoMs) * 1000, &formato));
        pa_stream_connect_record(flujo, monitor, &atributos, PA_STREAM_ADJUST_LATENCY);
        for (;;) {
            const auto e = pa_stream_get_state(flujo);
            if (e == PA_STREAM_READY) break;
            if (!PA_STREAM_IS_GOOD(e)) {
                pa_threaded_mainloop_unlock(bucle);
                return false;
            }
            pa_threaded_mainloop_wait(bucle);
        }
        pa_threaded_mainloop_unlock(bucle);
        return true;
    }

    void Parar() {
        pa_threaded_mainloop_lock(bucle);
        pa_stream_set_read_callback(flujo, nullptr, nullptr);
        pa_stream_disconnect(flujo);
        pa_stream_unref(flujo);
        pa_context_disconnect(contexto);
        pa_context_unref(contexto);
        pa_threaded_mainloop_unlock(bucle);
        pa_threaded_mainloop_stop(bucle);
        pa_threaded_mainloop_free(bucle);
    }

    // The configured latency of the sink whose monitor is recorded, in ms (-1 if unknown).
    struct TConsulta {
        TGrabador *g;
        uint32_t sumidero = PA_INVALID_INDEX;
        double ms = -1;
        int pendientes = 1;
    };
    static void AlSumidero(pa_context *, const pa_sink_info *i, int fin, void *datos) {
        auto *q = static_cast<TConsulta *>(datos);
        if (i) q->ms = double(i->configured_latency) / 1000.0;
        if (fin) --q->pendientes;
        pa_threaded_mainloop_signal(q->g->bucle, 0);
    }
    static void AlMonitor(pa_context *c, const pa_source_info *i, int fin, void *datos) {
        auto *q = static_cast<TConsulta *>(datos);
        if (i) q->sumidero = i->monitor_of_sink;
        if (fin) {
            if (q->sumidero != PA_INVALID_INDEX) {
                if (pa_operation *op =
                        pa_context_get_sink_info_by_index(c, q->sumidero, &AlSumidero, q)) {
                    pa_operation_unref(op);
                    ++q->pendientes;
                }
            }
            --q->pendientes;
        }
        pa_threaded_mainloop_signal(q->g->bucle, 0);
    }
    double LatenciaSumidero(const char *monitor) {
        TConsulta q{this};
        pa_threaded_mainloop_lock(bucle);
        if (pa_operation *op =
                pa_context_get_source_info_by_name(contexto, monitor, &AlMonitor, &q))
            pa_operation_unref(op);
        else
            q.pendientes = 0;
        while (q.pendientes > 0)
            pa_threaded_mainloop_wait(bucle);
        pa_threaded_mainloop_unlock(bucle);
        return q.ms;
    }

    long long Recibidas() {
        pa_threaded_mainloop_lock(bucle);
        const long long n = (long long)muestras.size();
        pa_threaded_mainloop_unlock(bucle);
        return n;
    }
};

struct TWav {
    double duracionMs = 0; // from the first to the last sample above the threshold
    double entradaMs = 0;  // where it first rises above the threshold
};

bool LeerWav(const QString &ruta, TWav &wav) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    qsizetype pos = 12;
    int tasa = 0;
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        const quint32 largo = qFromLittleEndian<quint32>(b.constData() + pos + 4);
        if (id == "fmt ") tasa = int(qFromLittleEndian<quint32>(b.constData() + pos + 12));
        if (id == "data" && tasa > 0) {
            const char *d = b.constData() + pos + 8;
            const qsizetype n = qsizetype(std::min<qint64>(largo, b.size() - pos - 8)) / 2;
            qsizetype primera = -1, ultima = -1;
            for (qsizetype i = 0; i < n; ++i)
                if (std::abs(qFromLittleEndian<qint16>(d + 2 * i)) > UMBRAL) {
                    if (primera < 0) primera = i;
                    ultima = i;
                }
            if (primera < 0) return false;
            wav.entradaMs = 1000.0 * double(primera) / tasa;
            wav.duracionMs = 1000.0 * double(ultima + 1 - primera) / tasa;
            return true;
        }
        pos += 8 + largo + (largo & 1);
    }
    return false;
}

double Percentil(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(p * double(v.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const char *monitor = argc > 1 ? argv[1] : "prueba.monitor";
    const int fragmentoMs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;

    TWav wavs[2]; // ACIERTO, FALLO
    if (!LeerWav(QStringLiteral(":/sounds/acierto.wav"), wavs[0]) ||
        !LeerWav(QStringLiteral(":/sounds/fallo.wav"), wavs[1])) {
        std::fprintf(stderr, "no se pudieron leer los WAV\n");
        return 2;
    }

    velotip::TSonidos &sonidos = velotip::TSonidos::Instancia();
    const auto limite = Reloj::now() + std::chrono::seconds(8);
    while (!sonidos.Listo() && Reloj::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!sonidos.Listo()) {
        std::fprintf(stderr, "los sonidos no llegaron al servidor\n");
        return 2;
    }

    TGrabador grabador;
    if (!grabador.Empezar(monitor, fragmentoMs)) {
        std::fprintf(stderr, "no se pudo grabar %s\n", monitor);
        return 2;
    }
    // Let the recorder settle: half a second of silence first.
    while (grabador.Recibidas() < TASA / 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    const QString nombres[2] = {QStringLiteral("ACIERTO"), QStringLiteral("FALLO")};
    std::vector<double> disparos(N_SONIDOS), llamadasUs(N_SONIDOS);
    const auto inicio = Reloj::now();
    for (int i = 0; i < N_SONIDOS; ++i) {
        const auto cuando = inicio + std::chrono::milliseconds(i * INTERVALO_MS);
        while (Reloj::now() < cuando - std::chrono::microseconds(300))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        while (Reloj::now() < cuando) {
        }
        const auto antes = Reloj::now();
        sonidos.Sonar(nombres[(i / 2) % 2]);
        const auto despues = Reloj::now();
        disparos[i] = Segundos(antes);
        llamadasUs[i] = std::chrono::duration<double, std::micro>(despues - antes).count();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const double latenciaSumidero = grabador.LatenciaSumidero(monitor);
    grabador.Parar();

    const std::vector<int16_t> &m = grabador.muestras;
    const std::vector<TFragmento> &frag = grabador.fragmentos;

    // Bursts: runs of samples above the threshold, joining gaps shorter than HUECO_MS.
    struct TRafaga {
        long long a, b;
    };
    std::vector<TRafaga> rafagas;
    const long long hueco = TASA * HUECO_MS / 1000;
    for (long long i = 0; i < (long long)m.size(); ++i) {
        if (std::abs(int(m[size_t(i)])) <= UMBRAL) continue;
        if (!rafagas.empty() && i - rafagas.back().b <= hueco)
            rafagas.back().b = i + 1;
        else
            rafagas.push_back({i, i + 1});
    }

    // Sample position -> monotonic time, from the fragments within 250 ms of it.
    const long long ventana = TASA / 4;
    auto tiempoDe = [&](long long k) {
        double mejor = 1e300;
        for (const auto &f : frag)
            if (f.fin >= k - ventana && f.fin <= k + ventana)
                mejor = std::min(mejor, f.llegada - double(f.fin) / TASA);
        return mejor + double(k) / TASA;
    };
    auto llegadaDe = [&](long long k) { // when the fragment carrying sample k arrived
        for (const auto &f : frag)
            if (f.fin > k) return f.llegada;
        return frag.back().llegada;
    };

    // Each trigger gets the first burst that reached the recorder after it and before the next
    // trigger (a sound cannot arrive before its own trigger).
    const double toleranciaMs = std::max(latenciaSumidero, double(fragmentoMs)) + 2.0;
    int oidos = 0, enteros = 0;
    double faltaMax = 0;
    std::vector<double> latencias, llegadas;
    size_t r = 0;
    for (int i = 0; i < N_SONIDOS; ++i) {
        const double siguiente = i + 1 < N_SONIDOS ? disparos[size_t(i) + 1] : 1e300;
        while (r < rafagas.size() && llegadaDe(rafagas[r].a) <= disparos[size_t(i)])
            ++r;
        if (r >= rafagas.size() || llegadaDe(rafagas[r].a) > siguiente) continue;
        const TWav &w = wavs[(i / 2) % 2];
        ++oidos;
        const double largoMs = 1000.0 * double(rafagas[r].b - rafagas[r].a) / TASA;
        faltaMax = std::max(faltaMax, w.duracionMs - largoMs);
        if (largoMs >= w.duracionMs - toleranciaMs) ++enteros;
        latencias.push_back(1000.0 * (tiempoDe(rafagas[r].a) - disparos[size_t(i)]) - w.entradaMs);
        llegadas.push_back(1000.0 * (llegadaDe(rafagas[r].a) - disparos[size_t(i)]));
        ++r;
    }

    // How steady the fragments came: median fragment and how far the sample count strays from
    // the clock over the whole recording (should be near 0 with a null sink).
    std::vector<double> fragMs;
    for (size_t i = 1; i < frag.size(); ++i)
        fragMs.push_back(1000.0 * double(frag[i].fin - frag[i - 1].fin) / TASA);
    const double deriva = frag.size() > 2
                              ? 1000.0 * ((frag.back().llegada - frag.back().fin / double(TASA)) -
                                          (frag[1].llegada - frag[1].fin / double(TASA)))
                              : 0;

    auto linea = [](const char *nombre, double valor, const char *unidad) {
        std::printf("%-50s %8.1f %s\n", nombre, valor, unidad);
    };
    std::printf("%-50s %8s\n", "sonidos de tecla (40, cada 150 ms)", "valor");
    std::printf("%-50s %4d de %d\n", "ráfagas oídas", int(rafagas.size()), N_SONIDOS);
    std::printf("%-50s %4d de %d\n", "oídos, cada uno tras su disparo", oidos, N_SONIDOS);
    std::printf("%-50s %4d de %d\n", "de ellos, oídos enteros", enteros, N_SONIDOS);
    linea("lo más que le falta a uno respecto a su WAV", faltaMax, "ms");
    linea("  (tolerado: latencia del sumidero + 2 ms)", toleranciaMs, "ms");
    linea("latencia disparo → inicio, cota superior, mediana", Percentil(llegadas, 0.5), "ms");
    linea("latencia disparo → inicio, cota superior, máxima", Percentil(llegadas, 1.0), "ms");
    linea("latencia disparo → inicio, cota inferior, mediana", Percentil(latencias, 0.5), "ms");
    linea("latencia disparo → inicio, cota inferior, máxima", Percentil(latencias, 1.0), "ms");
    linea("llamada a Sonar en el hilo que llama, mediana", Percentil(llamadasUs, 0.5), "µs");
    linea("llamada a Sonar en el hilo que llama, máxima", Percentil(llamadasUs, 1.0), "µs");
    linea("latencia configurada del sumidero", latenciaSumidero, "ms");
    linea("fragmento de grabación, mediana", Percentil(fragMs, 0.5), "ms");
    linea("deriva de la cuenta de muestras frente al reloj", deriva, "ms");
    return 0;
}
