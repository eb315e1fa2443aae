// Online services against a real HTTP server of the test's own on 127.0.0.1: reading a text,
// the version comparison, the update dialog in each of its states, and the extra-lessons page.

#include "base/texto.h"
#include "online/actualizar.h"
#include "online/cargador_red.h"
#include "online/descarga.h"
#include "online/lecciones_extra.h"
#include "online/version.h"
#include "ui/enlaces.h"

#include "apoyo/archivos_prueba.h"

#include <QHostAddress>
#include <QLabel>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace velotip;

namespace {

// What the server does with a request for one path.
struct Respuesta {
    // Each mode picks one branch of NucleoServidor::Responder. Soltar turns Colgar into Normal,
    // both for the connections already held and for later requests to the same path.
    enum Modo {
        Normal,   // answers at once and closes
        Cortar,   // drops the connection without a word
        Colgar,   // says nothing until Soltar(), then answers like Normal
        Parcial,  // sends the headers and part of the body, then stalls
        Infinita, // streams digits until the client goes away
    };
    Modo modo = Normal;
    int estado = 200;
    QByteArray cuerpo;
    // These lines go right after the Connection line and before the blank line that ends the
    // header block, so a line without CR LF would run into the body.
    QByteArray cabeceras; // extra header lines, each ending in CR LF

    // Gives a Normal answer with the given status and no extra headers.
    static Respuesta Texto(const QByteArray &cuerpo, int estado = 200) {
        Respuesta r;
        r.cuerpo = cuerpo;
        r.estado = estado;
        return r;
    }
    // Keeps status 200. The body is what Soltar later sends for Colgar and the part sent before
    // stalling for Parcial. Cortar and Infinita ignore it.
    static Respuesta De(Modo modo, const QByteArray &cuerpo = {}) {
        Respuesta r;
        r.modo = modo;
        r.cuerpo = cuerpo;
        return r;
    }
};
using Rutas = QMap<QByteArray, Respuesta>;

// The body sent with status 404 for any path missing from the routes. It also serves as a page
// that must not count as present.
const QByteArray kNoExiste = "<html>\r\n<head><title>404 Not Found</title></head>\r\n"
                             "<body>\r\n<h1>Not Found</h1>\r\n</body>\r\n</html>\r\n";

// Safety net: a connection left stalled is closed after this long, so a faulty client shows
// up as a wrong result rather than as a test that never ends.
constexpr int kRedSeguridad = 20000;
// Time-out given to the program where the server is meant to keep it waiting: long enough
// for a busy machine, short of the safety net.
constexpr int kPlazoLargo = 15000;

// One record per request whose header block arrived complete. The path is the second word of the
// request line.
struct PeticionVista {
    QByteArray ruta;
    QMap<QByteArray, QByteArray> cabeceras; // names in lower case
};

// The server's innards; they live in the server's own thread.
class NucleoServidor : public QObject {
  public:
    QTcpServer *servidor = nullptr;
    // Guards rutas and vistas: Atender writes them in the server thread, and the test thread reads
    // vistas through ServidorHttp::Vistas. colgadas is only touched in the server thread.
    QMutex cerrojo;
    Rutas rutas;
    QList<PeticionVista> vistas;
    // A QPointer reads as null once its socket has been deleted after disconnecting, so Soltar
    // skips it instead of using a dangling pointer.
    QList<QPointer<QTcpSocket>> colgadas;

    // Port 0 lets the system pick a free port, and the constructor reads it back once this
    // returns. The loop drains every pending connection, since one newConnection signal may stand
    // for several.
    void Escuchar() {
        servidor = new QTcpServer(this);
        servidor->listen(QHostAddress::LocalHost, 0);
        connect(servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = servidor->nextPendingConnection())
                Atender(s);
        });
    }

    // The buffer is shared so that each call of the lambda adds to the same bytes. Data piles up
    // until the blank line closes the header block; any request body is never read.
    void Atender(QTcpSocket *s) {
        auto entrada = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, this, [this, s, entrada] {
            *entrada += s->readAll();
            // For example "GET /v HTTP/1.1\r\nUser-Agent: Velotip\r\n\r\n" gives fin at the last
            // CR LF pair. Anything shorter returns and waits for more readyRead.
            const qsizetype fin = entrada->indexOf("\r\n\r\n");
            if (fin < 0) return;
            // After the headers are parsed, no further data on this socket can start a second
            // answer.
            disconnect(s, &QTcpSocket::readyRead, this, nullptr);
            // Splitting on LF leaves a CR at the end of each line, and trimmed removes it from
            // headers. On the request line the CR stays in the third word, so the path "/v" comes
            // out clean.
            const QList<QByteArray> lineas = entrada->left(fin).split('\n');
            PeticionVista vista;
            vista.ruta = lineas.value(0).split(' ').value(1);
            for (qsizetype i = 1; i < lineas.size(); ++i) {
                const QByteArray linea = lineas[i].trimmed();
                // A colon at position 0, or none at all, skips the line. "User-Agent: Velotip" is
                // stored as key "user-agent" with value "Velotip".
                const qsizetype dos = linea.indexOf(':');
                if (dos > 0)
                    vista.cabeceras.insert(linea.left(dos).toLower(), linea.mid(dos + 1).trimmed());
            }
            // The path is kept on the socket so Soltar can find the body to send when a held
            // connection is released.
            s->setProperty("ruta", vista.ruta);
            Respuesta r;
            {
                QMutexLocker l(&cerrojo);
                vistas.append(vista);
                // The route is copied under the lock and answered outside it. Unknown paths get
                // kNoExiste with status 404.
                r = rutas.value(vista.ruta, Respuesta::Texto(kNoExiste, 404));
            }
            Responder(s, r);
        });
    }

    // Content-Length always matches the body, and the reason phrase is a fixed "X".
    // disconnectFromHost waits for the buffered bytes to be written before closing, and the
    // disconnected signal then schedules deletion.
    static void Completa(QTcpSocket *s, const Respuesta &r) {
        s->write("HTTP/1.1 " + QByteArray::number(r.estado) + " X\r\nContent-Type: text/plain\r\n" +
                 "Content-Length: " + QByteArray::number(r.cuerpo.size()) +
                 "\r\nConnection: close\r\n" + r.cabeceras + "\r\n" + r.cuerpo);
        s->disconnectFromHost();
    }

    void Responder(QTcpSocket *s, const Respuesta &r) {
        switch (r.modo) {
        case Respuesta::Normal:
            Completa(s, r);
            break;
        case Respuesta::Cortar:
            // abort closes at once and discards anything buffered, so the client gets no status
            // line at all.
            s->abort();
            s->deleteLater();
            break;
        case Respuesta::Colgar:
            colgadas.append(s);
            // The timer uses the socket as its context, so it never fires on a socket already
            // deleted by a release or a client hang-up.
            QTimer::singleShot(kRedSeguridad, s, [s] { s->abort(); });
            break;
        case Respuesta::Parcial: {
            // Promises more than it sends; the rest comes only when the safety net goes off.
            const QByteArray resto(1000, 'X');
            // Content-Length promises the body plus 1000 more bytes. With body "6.6" it says 1003
            // and sends 3, so the client waits until its own time-out or until the safety net
            // sends the rest.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                     QByteArray::number(r.cuerpo.size() + resto.size()) +
                     "\r\nConnection: close\r\n\r\n" + r.cuerpo);
            QTimer::singleShot(kRedSeguridad, s, [s, resto] {
                s->write(resto);
                s->disconnectFromHost();
            });
            break;
        }
        case Respuesta::Infinita: {
            // With no Content-Length and Connection: close, the body only ends when the connection
            // closes.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
            auto enviados = std::make_shared<qint64>(0);
            auto alimentar = [s, enviados] {
                // Each chunk is 16380 bytes. The loop refills while fewer than 65520 bytes are
                // queued and under 64 MiB has gone out, so a client that keeps reading sees a
                // steady stream.
                static const QByteArray trozo = QByteArray("0123456789").repeated(1638);
                while (s->state() == QAbstractSocket::ConnectedState &&
                       s->bytesToWrite() < 4 * trozo.size() && *enviados < (qint64(64) << 20)) {
                    s->write(trozo);
                    *enviados += trozo.size();
                }
            };
            // Each bytesWritten tops the queue up again. The first call below starts the stream,
            // because no bytes have been written yet to raise the signal.
            connect(s, &QTcpSocket::bytesWritten, s, alimentar);
            alimentar();
            break;
        }
        }
    }

    // Both steps run under the lock. Flipping the routes makes later requests answer at once.
    // Emptying colgadas first means a second call sends nothing twice. Released sockets answer
    // with status 200 whatever estado the route had, and sockets already gone or no longer
    // connected are skipped.
    void Soltar() {
        QMutexLocker l(&cerrojo);
        for (Respuesta &r : rutas) {
            if (r.modo == Respuesta::Colgar) r.modo = Respuesta::Normal;
        }
        const QList<QPointer<QTcpSocket>> pendientes = std::exchange(colgadas, {});
        for (const QPointer<QTcpSocket> &s : pendientes) {
            if (s && s->state() == QAbstractSocket::ConnectedState)
                Completa(s,
                         Respuesta::Texto(rutas.value(s->property("ruta").toByteArray()).cuerpo));
        }
    }
};

// An HTTP/1.1 server on 127.0.0.1 in a thread of its own, so that blocking reads in the
// test's thread and the dialog's event loop both meet a server that answers independently.
class ServidorHttp {
  public:
    // The core has no parent, so it can move to the thread before the thread starts. The blocking
    // call returns only after the server listens and puerto is set, so Base() is valid as soon as
    // construction ends.
    explicit ServidorHttp(const Rutas &rutas = {}) {
        nucleo = new NucleoServidor;
        nucleo->rutas = rutas;
        nucleo->moveToThread(&hilo);
        hilo.start();
        QMetaObject::invokeMethod(
            nucleo,
            [this] {
                nucleo->Escuchar();
                puerto = nucleo->servidor->serverPort();
            },
            Qt::BlockingQueuedConnection);
    }
    // The QTcpServer, and with it its sockets, is deleted in the thread that owns it, while that
    // thread still runs. Only after the thread has stopped is the core itself deleted from here.
    ~ServidorHttp() {
        QMetaObject::invokeMethod(
            nucleo, [this] { qDeleteAll(nucleo->children()); }, Qt::BlockingQueuedConnection);
        hilo.quit();
        hilo.wait();
        delete nucleo;
    }

    // The base has no trailing slash, so paths passed to Url start with "/".
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(puerto); }
    QString Url(const QString &ruta) const { return Base() + ruta; }

    // Returns a copy taken under the lock, so the caller can use it while the server keeps
    // recording.
    QList<PeticionVista> Vistas() {
        QMutexLocker l(&nucleo->cerrojo);
        return nucleo->vistas;
    }
    QList<QByteArray> RutasPedidas() {
        QList<QByteArray> rutas;
        for (const PeticionVista &v : Vistas())
            rutas.append(v.ruta);
        return rutas;
    }
    // Held connections answer now, and the paths that held answer at once from now on.
    void Soltar() {
        // Blocking: by the time this returns, the held connections have been written to.
        QMetaObject::invokeMethod(
            nucleo, [this] { nucleo->Soltar(); }, Qt::BlockingQueuedConnection);
    }

  private:
    QThread hilo;
    NucleoServidor *nucleo;
    quint16 puerto = 0;
};

// A page of 10 MB, as a server that answers with the wrong file might send.
const QByteArray &DiezMegas() {
    // Built once and shared by every row that uses it. Each line carries the page's size at that
    // point, and the loop stops at the first size of 10 MiB or more.
    static const QByteArray pagina = [] {
        QByteArray p = "<html>\r\n";
        while (p.size() < 10 * 1024 * 1024)
            p += "<p>Velotip " + QByteArray::number(p.size()) + "</p>\r\n";
        return p;
    }();
    return pagina;
}

// A port on 127.0.0.1 where nobody listens.
QString BaseApagada() {
    // The port was free a moment ago and nothing listens on it now, so connecting to it fails.
    QTcpServer ocupar;
    ocupar.listen(QHostAddress::LocalHost, 0);
    const quint16 puerto = ocupar.serverPort();
    ocupar.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(puerto);
}

// Captures the pages the program asks to open, and the thread that asked.
struct Capturador {
    // Each call of the installed opener lands here instead of opening a page. The previous opener
    // is restored when the capture ends, so captures nest in order.
    QList<QUrl> urls;
    bool fueraDelHiloGui = false;
    AbridorEnlaces anterior;
    Capturador() {
        anterior = FijarAbridorEnlaces([this](const QUrl &url) {
            if (QThread::currentThread() != qApp->thread()) fueraDelHiloGui = true;
            urls.append(url);
        });
    }
    ~Capturador() { FijarAbridorEnlaces(std::move(anterior)); }
};

// The three outcomes of the update dialog, which choose the checks in dialogoResultado.
enum class Estado { Nueva, AlDia, SinConexion };

const QString kBuscando = QStringLiteral("Buscando actualizaciones de SoftWare");
const QString kBuscandoCentral = QStringLiteral("Velotip está buscando ahora actualizaciones...");
const QString kSinNovedad = QStringLiteral("No se encontraron nuevas actualizaciones");

// The two sentences are separated by two bare CRs, which is why LabelCentral is compared through
// ComoSeVe.
QString TextoNueva(const QString &version) {
    return QStringLiteral("Tiene disponible la versión ") + version +
           QStringLiteral(" para descargar desde la Web del programa.\r\r"
                          "Pulse el botón \"Descargar\" para visitar la página de Velotip desde "
                          "donde podrá realizar la descarga.");
}

// The label shows every CR as the start of a new line.
QString ComoSeVe(QString texto) {
    // CR LF must go first so each pair becomes one newline and not two. "a\r\nb" becomes "a\nb",
    // while "a\r\rb" becomes "a\n\nb".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texto.replace(u'\r', u'\n');
}

// The state the dialog shows while a search is still running: bar visible, only Cancelar enabled,
// timer running and a connection held.
void VerificarBuscando(TFActualizar &d) {
    QCOMPARE(d.LabelSuperior->text(), kBuscando);
    QCOMPARE(d.TextoCentral(), kBuscandoCentral);
    QVERIFY(d.PanelBarrita->isVisible());
    QVERIFY(d.BtnCancelar->isEnabled());
    QVERIFY(!d.BtnFinalizar->isEnabled());
    QCOMPARE(d.BtnFinalizar->text(), QStringLiteral("Finalizar"));
    QVERIFY(d.Timer1.isActive());
    QVERIFY(d.Conexion);
}

// Records every position the bar takes.
class VigiaBarra : public QObject {
  public:
    // The filter sees every Move event of the bar and records its new x. Returning false lets the
    // event carry on as usual.
    explicit VigiaBarra(QWidget *barra) { barra->installEventFilter(this); }
    QList<int> posiciones;

  protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Move) posiciones.append(static_cast<QWidget *>(o)->x());
        return false;
    }
};

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the test's own types in data rows.
Q_DECLARE_METATYPE(Respuesta)
Q_DECLARE_METATYPE(Rutas)
Q_DECLARE_METATYPE(Estado)

class TstOnline : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void versionNueva_data();
    void versionNueva();
    void lineas_data();
    void lineas();
    void paginaPresente_data();
    void paginaPresente();

    void descargar_data();
    void descargar();
    void descargarCabeceras();
    void moduloRed_data();
    void moduloRed();

    void dialogoDisposicion();
    void dialogoResultado_data();
    void dialogoResultado();
    void dialogoEtiquetaSinMarcas();
    void barraVaYViene();
    void cerrarMientrasBusca_data();
    void cerrarMientrasBusca();

    void leccionesExtra_data();
    void leccionesExtra();
    void leccionesExtraNoEspera();
};

void TstOnline::initTestCase() {
    // Requests to the test's server go straight to 127.0.0.1, never through a proxy.
    for (const char *variable : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY",
                                 "HTTPS_PROXY", "ALL_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(variable);
}

// ---------------------------------------------------------------------------------------
// Version comparison against v6.6.3.1

void TstOnline::versionNueva_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("nueva");
    QTest::newRow("igual") << "6.6.3.1" << false;
    QTest::newRow("6.6.3.2") << "6.6.3.2" << true;
    QTest::newRow("6.6.4") << "6.6.4" << true;
    QTest::newRow("6.7") << "6.7" << true;
    QTest::newRow("7") << "7" << true;
    QTest::newRow("6.6.3") << "6.6.3" << false;
    QTest::newRow("6.6.2.9") << "6.6.2.9" << false;
    QTest::newRow("5.9.9.9") << "5.9.9.9" << false;
    QTest::newRow("6") << "6" << false;
    // An extra zero part counts as newer, while the shorter "6.6.3" counts as older, so on equal
    // leading parts the version with more parts wins.
    QTest::newRow("más partes") << "6.6.3.1.0" << true;
    QTest::newRow("punto final") << "6.6.3.1." << true;
    QTest::newRow("vacío") << "" << false;
    QTest::newRow("letra v") << "v6.6.4" << false;
    // "6.6.4\r\n" is rejected, but "7.0\r\n" counts as newer. The expectation is that the first
    // part that differs settles the result before a malformed later part is reached.
    QTest::newRow("CR LF al final") << "6.6.4\r\n" << false;
    QTest::newRow("CR LF tras mayor") << "7.0\r\n" << true;
    // Leading spaces in a part are accepted, trailing ones are not.
    QTest::newRow("espacios delante") << "6.6.  4" << true;
    QTest::newRow("espacio detrás") << "6.6.4 " << false;
    QTest::newRow("signo más") << "6.6.+4" << true;
    QTest::newRow("signo menos") << "6.6.3.-2" << false;
    QTest::newRow("espacio tras signo") << "6.6.+ 4" << false;
    QTest::newRow("hex") << "6.6.3.$a" << true;
    QTest::newRow("hex mayúscula") << "6.6.$A" << true;
    QTest::newRow("hex negativo") << "6.6.3.-$2" << false;
    QTest::newRow("hex sin cifras") << "6.6.$" << false;
    QTest::newRow("hex mala") << "6.6.$g" << false;
    QTest::newRow("0x no vale") << "6.6.0x10" << false;
    // 2147483647 is accepted as a part, and one more is rejected as out of range.
    QTest::newRow("mayor int32") << "6.6.3.2147483647" << true;
    QTest::newRow("fuera de rango") << "6.6.3.2147483648" << false;
    QTest::newRow("muy largo") << "6.6.3.99999999999999999999" << false;
    QTest::newRow("hex fuera de rango") << "6.6.3.$100000000" << false;
    QTest::newRow("parte vacía") << "6..7" << false;
    QTest::newRow("empieza con punto") << ".7" << false;
    QTest::newRow("ceros a la izquierda") << "06.006.0003.02" << true;
    QTest::newRow("solo signo") << "+" << false;
    QTest::newRow("html") << "<html>7.0</html>" << false;
    // 4 parts plus 17 repeats make 21 parts.
    QTest::newRow("21 partes") << "6.6.3.1" + QStringLiteral(".0").repeated(17) << true;
    QTest::newRow("21 partes menor") << "6.6.3.0" + QStringLiteral(".9").repeated(17) << false;
}

void TstOnline::versionNueva() {
    QFETCH(QString, texto);
    QFETCH(bool, nueva);
    QCOMPARE(EsVersionNueva(texto), nueva);
}

// ---------------------------------------------------------------------------------------
// Lines and the page check of the extra-lessons page

void TstOnline::lineas_data() {
    // CR, LF and CR LF each end a line. A terminator at the very end adds no empty line, and LF
    // followed by CR counts as two breaks.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("lineas");
    QTest::newRow("vacío") << "" << QStringList{};
    QTest::newRow("sin fin de línea") << "a" << QStringList{"a"};
    QTest::newRow("fin al final no cuenta") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("CR, LF y CR LF") << "a\rb\nc\r\nd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("LF CR son dos") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("vacías") << "\n\n\r\n" << QStringList{"", "", ""};
}

void TstOnline::lineas() {
    QFETCH(QString, texto);
    QFETCH(QStringList, lineas);
    QCOMPARE(PartirLineas(texto), lineas);
}

// The rows agree with a page counting as present when its third and fourth lines exist and are
// equal, case included. "a\r\nb\r\nb" has no fourth line, and kNoExiste has "<body>" then "<h1>…".
void TstOnline::paginaPresente_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("presente");
    QTest::newRow("dos vacías") << "<html>\r\n<head>\r\n\r\n\r\n</head>" << true;
    QTest::newRow("dos iguales y nada más") << "a\nb\nc\nc\n" << true;
    QTest::newRow("distintas") << "a\nb\nc\nd\n" << false;
    QTest::newRow("mayúsculas cuentan") << "a\nb\nc\nC\n" << false;
    QTest::newRow("tres líneas iguales") << "a\r\nb\r\nb" << false;
    QTest::newRow("tres líneas con fin") << "a\r\nb\r\nb\r\n" << false;
    QTest::newRow("vacía") << "" << false;
    QTest::newRow("error") << QString::fromLatin1(kNoExiste) << false;
}

void TstOnline::paginaPresente() {
    QFETCH(QString, texto);
    QFETCH(bool, presente);
    QCOMPARE(PaginaPresente(texto), presente);
}

// ---------------------------------------------------------------------------------------
// DescargarTexto

void TstOnline::descargar_data() {
    // plazo is in milliseconds, and -1 means the program's own default. abierta is what
    // DescargarTexto returns, and texto is what it must leave in its output.
    QTest::addColumn<Rutas>("rutas");
    QTest::addColumn<int>("plazo");
    QTest::addColumn<bool>("abierta");
    QTest::addColumn<QString>("texto");

    QTest::newRow("texto") << Rutas{{"/v", Respuesta::Texto("6.6.4")}} << 5000 << true << "6.6.4";
    // A 404 or 500 still counts as opened and yields its body, because the status is not checked.
    QTest::newRow("página de error") << Rutas{{"/v", Respuesta::Texto(kNoExiste, 404)}} << 5000
                                     << true << QString::fromLatin1(kNoExiste);
    QTest::newRow("error del servidor")
        << Rutas{{"/v", Respuesta::Texto("fallo", 500)}} << 5000 << true << "fallo";
    // When nothing arrives, the result is false and the output is emptied of whatever it held
    // before.
    QTest::newRow("conexión cortada")
        << Rutas{{"/v", Respuesta::De(Respuesta::Cortar)}} << 5000 << false << "";
    // Bytes 0xF3 and 0x80 are read as Windows-1252, giving "ó" and "€".
    QTest::newRow("Windows-1252") << Rutas{{"/v", Respuesta::Texto("versi\xf3n \x80")}} << 5000
                                  << true << QStringLiteral("versión €");

    // Each block of 1024 bytes counts up to its first NUL.
    QByteArray conNul = "abc" + QByteArray(1, '\0') + QByteArray(1020, 'y') + "zz";
    // The first block is 3 + 1 + 1020 = 1024 bytes, so only "abc" counts from it. "zz" fills the
    // second block, giving "abczz".
    QTest::newRow("NUL corta su bloque")
        << Rutas{{"/v", Respuesta::Texto(conNul)}} << 5000 << true << "abczz";

    // The client follows the Location header to /destino and returns that page's text.
    Respuesta redirige = Respuesta::Texto("", 302);
    redirige.cabeceras = "Location: /destino\r\n";
    QTest::newRow("redirección") << Rutas{{"/v", redirige}, {"/destino", Respuesta::Texto("6.7")}}
                                 << 5000 << true << "6.7";

    // The time-out gives up on a stalled answer and keeps what arrived.
    QTest::newRow("se queda a medias")
        << Rutas{{"/v", Respuesta::De(Respuesta::Parcial, "6.6")}} << 1000 << true << "6.6";
    // A server that never answers within the given plazo gives false and an empty text. The held
    // connection is dropped when the server is destroyed.
    QTest::newRow("no contesta") << Rutas{{"/v", Respuesta::De(Respuesta::Colgar, "6.6.4")}} << 1000
                                 << false << "";
    // A server silent for longer than anyone waits, with the program's own time-out.
    QTest::newRow("no contesta, plazo del programa")
        << Rutas{{"/v", Respuesta::De(Respuesta::Colgar, "6.6.4")}} << -1 << false << "";

    // 6554 repeats give 65540 digits, cut at kTopeCuerpo. The read stops at the cap instead of
    // waiting for the whole stream.
    QTest::newRow("cuerpo enorme")
        << Rutas{{"/v", Respuesta::De(Respuesta::Infinita)}} << 5000 << true
        << QString("0123456789").repeated(6554).left(kTopeCuerpo);
    // A full 10 MiB answer with a Content-Length is cut at the same cap.
    QTest::newRow("10 MB de una vez") << Rutas{{"/v", Respuesta::Texto(DiezMegas())}} << 5000
                                      << true << QString::fromLatin1(DiezMegas().left(kTopeCuerpo));
}

// The output starts with leftover text, so each row also checks that it is overwritten or cleared.
void TstOnline::descargar() {
    QFETCH(Rutas, rutas);
    QFETCH(int, plazo);
    QFETCH(bool, abierta);
    QFETCH(QString, texto);
    ServidorHttp servidor(rutas);
    QString leido = QStringLiteral("basura de antes");
    QElapsedTimer reloj;
    reloj.start();
    QCOMPARE(plazo < 0 ? DescargarTexto(servidor.Url("/v"), leido)
                       : DescargarTexto(servidor.Url("/v"), leido, plazo),
             abierta);
    // The reading ended on its own, not because the server's safety net dropped it.
    QVERIFY2(reloj.elapsed() < kRedSeguridad, qPrintable(QString::number(reloj.elapsed())));
    // Comparing sizes first reports a length mismatch as two numbers before the full text
    // comparison.
    QCOMPARE(leido.size(), texto.size());
    QCOMPARE(leido, texto);
}

// Atender stores header names in lower case, which is why the lookups below use "user-agent" and
// "cache-control".
void TstOnline::descargarCabeceras() {
    ServidorHttp servidor({{"/v", Respuesta::Texto("6.6.4")}});
    QString leido;
    QVERIFY(DescargarTexto(servidor.Url("/v"), leido));
    const QList<PeticionVista> vistas = servidor.Vistas();
    QCOMPARE(vistas.size(), 1);
    QCOMPARE(vistas[0].cabeceras.value("user-agent"), QByteArray("Velotip"));
    // Straight from the server: no cache on the way may answer for it.
    QCOMPARE(vistas[0].cabeceras.value("cache-control"), QByteArray("no-cache"));
}

// Where the network module is taken from, and a download when none could be loaded. Each
// entry of `carpetas` is one folder, in the order searched, and what it holds: nothing, a file
// that is no library, a library without the entry point, or the module.
void TstOnline::moduloRed_data() {
    // An empty string is a folder holding nothing.
    QTest::addColumn<QStringList>("carpetas");
    QTest::addColumn<bool>("cargado");

    QTest::newRow("ninguna lo tiene") << QStringList{"", ""} << false;
    QTest::newRow("no es una biblioteca") << QStringList{"basura"} << false;
    QTest::newRow("sin la función") << QStringList{"sin función"} << false;
    QTest::newRow("en la segunda") << QStringList{"", "módulo"} << true;
    QTest::newRow("tras uno roto") << QStringList{"basura", "sin función", "módulo"} << true;
}

void TstOnline::moduloRed() {
    QFETCH(QStringList, carpetas);
    QFETCH(bool, cargado);
    // Folders are named 0, 1, 2… by their index, inside a temporary directory removed when the
    // test ends.
    QTemporaryDir raiz;
    QVERIFY(raiz.isValid());
    const QString modulo = QCoreApplication::applicationDirPath() + "/" VELOTIP_MODULO_RED;
    QStringList rutas;
    for (const QString &contenido : carpetas) {
        const QString carpeta = raiz.filePath(QString::number(rutas.size()));
        QVERIFY(QDir().mkpath(carpeta));
        rutas << carpeta;
        const QString destino = carpeta + "/" VELOTIP_MODULO_RED;
        // 4096 bytes of 'x' sit under the module's name but cannot load as a library.
        if (contenido == "basura")
            QVERIFY(prueba::Escribir(destino, QByteArray(4096, 'x')));
        else if (contenido == "sin función")
            QVERIFY(QFile::copy(VELOTIP_MODULO_SIN_FUNCION, destino));
        else if (contenido == "módulo")
            QVERIFY(QFile::copy(modulo, destino));
    }
    // Not found, the program says why, naming the places it looked in.
    if (!cargado)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("No se puede cargar el módulo de red .*" +
                                                QRegularExpression::escape(rutas.last())));
    // The folders are tried in the order given. A null result means none of them yielded the entry
    // point.
    const VelotipFuncionRed funcion = CargarModuloRed(rutas);
    QCOMPARE(funcion != nullptr, cargado);

    // Without the module a server that answers counts as not reached.
    ServidorHttp servidor({{"/v", Respuesta::Texto("6.6.4")}});
    QString leido = QStringLiteral("basura de antes");
    // With a null function, the download fails even against a server that answers, and the output
    // is cleared.
    QCOMPARE(DescargarTextoCon(funcion, servidor.Url("/v"), leido, 5000), cargado);
    QCOMPARE(leido, cargado ? QStringLiteral("6.6.4") : QString());
}

// ---------------------------------------------------------------------------------------
// The update dialog

void TstOnline::dialogoDisposicion() {
    // The held answer keeps the dialog in its searching state for every check here. The Soltar at
    // the end releases it before the server is destroyed.
    ServidorHttp servidor({{"/nversion/Velotip.txt", Respuesta::De(Respuesta::Colgar, "6.6.4")}});
    TFActualizar d;
    d.FijarBase(servidor.Base());
    QCOMPARE(d.windowTitle(), QStringLiteral("Actualización de software"));
    QCOMPARE(d.size(), QSize(396, 330));
    QCOMPARE(d.palette().color(QPalette::Window), QColor(222, 222, 222));
    QCOMPARE(d.PanelBarrita->geometry(), QRect(24, 136, 353, 15));
    QCOMPARE(d.imgBarrita->size(), QSize(70, 15));
    QCOMPARE(d.LabelCentral->geometry(), QRect(16, 16, 365, 73));
    QVERIFY(d.BtnFinalizar->isDefault());
    QVERIFY(!d.BtnFinalizar->icon().isNull());
    QVERIFY(!d.Image1->pixmap().isNull());
    QVERIFY(!d.imgBarrita->pixmap().isNull());
    // The timer ticks every 10 ms, but only once the dialog is shown; showing it starts the
    // search.
    QCOMPARE(d.Timer1.interval(), 10);
    QVERIFY(!d.Timer1.isActive());

    d.show();
    VerificarBuscando(d);
    QCOMPARE(d.imgBarrita->x(), 0);
    QCOMPARE(d.Paso, 2);
    servidor.Soltar();
}

void TstOnline::dialogoResultado_data() {
    // leeSegunda says whether the second address must have been requested.
    QTest::addColumn<Rutas>("rutas");
    QTest::addColumn<bool>("apagado");
    QTest::addColumn<Estado>("estado");
    QTest::addColumn<QString>("version"); // as quoted when newer
    QTest::addColumn<bool>("leeSegunda");

    // Two addresses tried in this order; a missing route answers 404 with kNoExiste.
    const QByteArray r1 = "/nversion/Velotip.txt";
    const QByteArray r2 = "/nversion_Velotip.txt";
    auto t = [](const char *s) { return Respuesta::Texto(s); };
    const Respuesta cortada = Respuesta::De(Respuesta::Cortar);
    const Respuesta muda = Respuesta::De(Respuesta::Colgar, "7");

    QTest::newRow("al día") << Rutas{{r1, t("6.6.3.1")}, {r2, t("6.6.3.1")}} << false
                            << Estado::AlDia << "" << true;
    // A newer version at the first address ends the search there, and the second is never
    // requested.
    for (const char *v : {"6.6.3.2", "6.6.4", "6.7", "7", "6.6.3.1.0"})
        QTest::newRow(v) << Rutas{{r1, t(v)}} << false << Estado::Nueva << v << false;
    // An unreadable version at both addresses is reported as up to date, not as a failure.
    QTest::newRow("letra v") << Rutas{{r1, t("v6.6.4")}, {r2, t("v6.6.4")}} << false
                             << Estado::AlDia << "" << true;
    QTest::newRow("CR LF") << Rutas{{r1, t("6.6.4\r\n")}, {r2, t("6.6.4\r\n")}} << false
                           << Estado::AlDia << "" << true;
    QTest::newRow("primera caída, segunda 6.6.4")
        << Rutas{{r1, cortada}, {r2, t("6.6.4")}} << false << Estado::Nueva << "6.6.4" << true;
    QTest::newRow("primera vieja, segunda 6.6.4")
        << Rutas{{r1, t("6.6.3")}, {r2, t("6.6.4")}} << false << Estado::Nueva << "6.6.4" << true;
    // The first address is up to date, but the second fails to connect, and the expected result is
    // SinConexion.
    QTest::newRow("primera 6.6.3.1, segunda caída")
        << Rutas{{r1, t("6.6.3.1")}, {r2, cortada}} << false << Estado::SinConexion << "" << true;
    // With no routes, both addresses answer 404 pages that open but hold no version, so the
    // outcome is AlDia.
    QTest::newRow("páginas de error") << Rutas{} << false << Estado::AlDia << "" << true;
    QTest::newRow("ambas caídas") << Rutas{{r1, cortada}, {r2, cortada}} << false
                                  << Estado::SinConexion << "" << true;
    // Each held address costs one 1500 ms time-out, and both running out gives SinConexion.
    QTest::newRow("servidor mudo")
        << Rutas{{r1, muda}, {r2, muda}} << false << Estado::SinConexion << "" << true;
    QTest::newRow("10 MB en cada dirección")
        << Rutas{{r1, Respuesta::Texto(DiezMegas())}, {r2, Respuesta::Texto(DiezMegas())}} << false
        << Estado::AlDia << "" << true;
    // With the server off, no request reaches it, so leeSegunda is not checked for this row.
    QTest::newRow("sin servidor") << Rutas{} << true << Estado::SinConexion << "" << false;
}

void TstOnline::dialogoResultado() {
    QFETCH(Rutas, rutas);
    QFETCH(bool, apagado);
    QFETCH(Estado, estado);
    QFETCH(QString, version);
    QFETCH(bool, leeSegunda);

    ServidorHttp servidor(rutas);
    const QString base = apagado ? BaseApagada() : servidor.Base();
    Capturador abiertas;
    TFActualizar d;
    d.FijarBase(base);
    d.FijarPlazo(1500); // the mute server costs two of these
    d.show();
    VerificarBuscando(d);
    // The timer stopping marks the end of the search; the rest is checked after that.
    QTRY_VERIFY_WITH_TIMEOUT(!d.Timer1.isActive(), 15000);

    QVERIFY(!d.PanelBarrita->isVisible());
    QVERIFY(!d.BtnCancelar->isEnabled());
    QVERIFY(d.BtnFinalizar->isEnabled());
    QVERIFY(!d.Conexion); // released once it was seen to end
    switch (estado) {
    case Estado::Nueva:
        QCOMPARE(d.LabelSuperior->text(), QStringLiteral("Hay disponible una NUEVA VERSIÓN"));
        QCOMPARE(d.TextoCentral(), TextoNueva(version));
        QCOMPARE(d.LabelCentral->text(), ComoSeVe(TextoNueva(version)));
        QCOMPARE(d.BtnFinalizar->text(), QStringLiteral("Descargar"));
        break;
    case Estado::AlDia:
        QCOMPARE(d.LabelSuperior->text(), kSinNovedad);
        QCOMPARE(d.TextoCentral(), QStringLiteral("No hay nuevas actualizaciones disponibles"));
        QCOMPARE(d.BtnFinalizar->text(), QStringLiteral("Finalizar"));
        break;
    case Estado::SinConexion:
        QCOMPARE(d.LabelSuperior->text(), kSinNovedad);
        QCOMPARE(d.TextoCentral(),
                 QStringLiteral("No se ha podido conectar con el servidor de actualizaciones."));
        QCOMPARE(d.BtnFinalizar->text(), QStringLiteral("Finalizar"));
        break;
    }
    if (!apagado) QCOMPARE(servidor.RutasPedidas().contains("/nversion_Velotip.txt"), leeSegunda);

    // Descargar opens the web site; Finalizar only closes.
    d.BtnFinalizar->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Only Descargar opens a page, and that page is exactly the base address.
    QCOMPARE(abiertas.urls, estado == Estado::Nueva ? QList<QUrl>{QUrl(base)} : QList<QUrl>{});
}

void TstOnline::dialogoEtiquetaSinMarcas() {
    // Markup from the server is shown as it is written, never interpreted.
    const QByteArray marcas = "7.<a href=\"http://127.0.0.1:1/\"><b>pulse</b></a>";
    ServidorHttp servidor({{"/nversion/Velotip.txt", Respuesta::Texto(marcas)}});
    TFActualizar d;
    d.FijarBase(servidor.Base());
    d.show();
    QTRY_VERIFY_WITH_TIMEOUT(!d.Timer1.isActive(), 15000);
    QCOMPARE(d.BtnFinalizar->text(), QStringLiteral("Descargar"));
    QVERIFY(d.LabelCentral->text().contains(QString::fromLatin1(marcas)));
    QCOMPARE(d.LabelCentral->textFormat(), Qt::PlainText);
    QVERIFY(!d.LabelCentral->openExternalLinks());
}

// Panel 353 wide, bar 70 wide, steps of 2. The first recorded position is 2, the peak 284 is at
// index 141, which is 2 × 142, and the bar falls back to 0 at index 283, which is 141 + 142. At
// least 2 × 142 + 2 = 286 positions make index 284 exist.
void TstOnline::barraVaYViene() {
    // The server takes its time; the dialog keeps animating meanwhile.
    ServidorHttp servidor({{"/nversion/Velotip.txt", Respuesta::De(Respuesta::Colgar, "6.6.4")}});
    TFActualizar d;
    d.FijarBase(servidor.Base());
    // The long time-out keeps the search running while nearly 300 moves of 10 ms each are
    // recorded.
    d.FijarPlazo(kPlazoLargo);
    d.show();
    VigiaBarra vigia(d.imgBarrita);
    // There and back again: out to the right edge, back to 0 and off again.
    QTRY_VERIFY_WITH_TIMEOUT(vigia.posiciones.size() > 2 * 142 + 2, 30000);
    VerificarBuscando(d);

    const QList<int> &p = vigia.posiciones;
    QCOMPARE(p.first(), 2);
    for (qsizetype i = 1; i < p.size(); ++i)
        QCOMPARE(qAbs(p[i] - p[i - 1]), 2);
    // 284 + 70 = 354 reaches the panel's 353: turn; 0: turn again.
    QCOMPARE(*std::max_element(p.begin(), p.end()), 284);
    QCOMPARE(*std::min_element(p.begin(), p.end()), 0);
    QCOMPARE(p.indexOf(284), 141);
    QCOMPARE(p[142], 282);
    QCOMPARE(p.indexOf(0), 283);
    QCOMPARE(p[284], 2);

    servidor.Soltar();
    QTRY_VERIFY_WITH_TIMEOUT(!d.Timer1.isActive(), 15000);
    QCOMPARE(d.BtnFinalizar->text(), QStringLiteral("Descargar"));
}

void TstOnline::cerrarMientrasBusca_data() {
    QTest::addColumn<QString>("como");
    QTest::newRow("Cancelar") << "Cancelar";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("cierre de la ventana") << "cierre";
}

void TstOnline::cerrarMientrasBusca() {
    QFETCH(QString, como);
    const QByteArray ruta = "/nversion/Velotip.txt";
    ServidorHttp servidor({{ruta, Respuesta::De(Respuesta::Colgar, "6.6.4")}});
    Capturador abiertas;
    TFActualizar d;
    d.FijarBase(servidor.Base());
    d.FijarPlazo(kPlazoLargo);
    d.show();
    // The bar must have moved first, so the close comes while the animation is really running.
    QTRY_COMPARE(servidor.RutasPedidas().count(ruta), 1);
    QTRY_VERIFY(d.imgBarrita->x() > 10);

    if (como == QLatin1String("Cancelar"))
        d.BtnCancelar->click();
    else if (como == QLatin1String("Esc"))
        QTest::keyClick(&d, Qt::Key_Escape);
    else
        d.close();
    // Cancelar, Esc and closing the window all reject, stop the timer and let go of the
    // connection.
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.Timer1.isActive());
    QVERIFY(!d.Conexion);

    // A new showing starts over with a check of its own.
    d.show();
    VerificarBuscando(d);
    QCOMPARE(d.imgBarrita->x(), 0);
    QCOMPARE(d.Paso, 2);
    // The first connection is still held, so a second request arrives. Soltar then answers both,
    // and the result comes from the new search.
    QTRY_COMPARE(servidor.RutasPedidas().count(ruta), 2);
    servidor.Soltar();
    QTRY_VERIFY_WITH_TIMEOUT(!d.Timer1.isActive(), 15000);
    QCOMPARE(d.BtnFinalizar->text(), QStringLiteral("Descargar"));
    QCOMPARE(d.TextoCentral(), TextoNueva(QStringLiteral("6.6.4")));
    // No button that opens the site was pressed in either showing.
    QVERIFY(abiertas.urls.isEmpty());
}

// ---------------------------------------------------------------------------------------
// The extra-lessons page

void TstOnline::leccionesExtra_data() {
    QTest::addColumn<Rutas>("rutas");
    QTest::addColumn<bool>("apagado");
    // An empty value means the base address itself is opened.
    QTest::addColumn<QString>("abre"); // path opened; empty for the home page
    QTest::addColumn<bool>("leeSegunda");

    const QByteArray r1 = "/curso/leccionesextra.html";
    const QByteArray r2 = "/curso_leccionesextra.html";
    const Respuesta presente = Respuesta::Texto("<html>\r\n<head>\r\n\r\n\r\n</head>\r\n</html>");
    const Respuesta tresLineas = Respuesta::Texto("<html>\r\n\r\n\r\n");

    // When the first page is present, the second is never requested.
    QTest::newRow("primera") << Rutas{{r1, presente}, {r2, presente}} << false
                             << QString::fromLatin1(r1) << false;
    QTest::newRow("segunda") << Rutas{{r2, presente}} << false << QString::fromLatin1(r2) << true;
    QTest::newRow("primera caída, segunda")
        << Rutas{{r1, Respuesta::De(Respuesta::Cortar)}, {r2, presente}} << false
        << QString::fromLatin1(r2) << true;
    // Both addresses answer 404 pages, neither present, so the home page is opened.
    QTest::newRow("ninguna") << Rutas{} << false << "" << true;
    QTest::newRow("error con líneas distintas")
        << Rutas{{r1, Respuesta::Texto("a\nb\nc\nd\n", 500)}, {r2, Respuesta::Texto("x\ny\nz\nw")}}
        << false << "" << true;
    // "<html>\r\n\r\n\r\n" splits into only three lines, so the page is not present even though
    // its second and third lines are equal.
    QTest::newRow("tres líneas") << Rutas{{r1, tresLineas}, {r2, tresLineas}} << false << ""
                                 << true;
    QTest::newRow("sin servidor") << Rutas{} << true << "" << false;
}

void TstOnline::leccionesExtra() {
    QFETCH(Rutas, rutas);
    QFETCH(bool, apagado);
    QFETCH(QString, abre);
    QFETCH(bool, leeSegunda);

    ServidorHttp servidor(rutas);
    const QString base = apagado ? BaseApagada() : servidor.Base();
    Capturador abiertas;
    QObject contexto;
    // The call returns before anything opens. The result arrives later through the event loop, and
    // the opener must run in the GUI thread.
    AbrirLeccionesExtra(base, &contexto);
    QTRY_COMPARE_WITH_TIMEOUT(abiertas.urls.size(), 1, 15000);
    QCOMPARE(abiertas.urls[0], QUrl(abre.isEmpty() ? base : base + abre));
    QVERIFY(!abiertas.fueraDelHiloGui);
    if (!apagado)
        QCOMPARE(servidor.RutasPedidas().contains("/curso_leccionesextra.html"), leeSegunda);
}

void TstOnline::leccionesExtraNoEspera() {
    const QByteArray r1 = "/curso/leccionesextra.html";
    // The held body has equal third and fourth lines, so it counts as present once released.
    ServidorHttp servidor({{r1, Respuesta::De(Respuesta::Colgar, "1\n2\n3\n3\n")}});
    Capturador abiertas;
    QObject contexto;
    AbrirLeccionesExtra(servidor.Base(), &contexto, kPlazoLargo);
    // Back at once, with the server still holding the first page.
    QVERIFY(abiertas.urls.isEmpty());
    QTRY_COMPARE(servidor.RutasPedidas().count(r1), 1);
    QVERIFY(abiertas.urls.isEmpty());
    servidor.Soltar();
    QTRY_COMPARE_WITH_TIMEOUT(abiertas.urls.size(), 1, 15000);
    // The first address opens only after Soltar lets its page through.
    QCOMPARE(abiertas.urls[0], QUrl(servidor.Url(QString::fromLatin1(r1))));
}

QTEST_MAIN(TstOnline)
#include "tst_online.moc"
