// The network module: one HTTP transfer with QtNetwork, behind a plain C entry point. Only
// QtCore and QtNetwork here; the program decodes the bytes.

#include "online/transferencia.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

constexpr int kVigilancia = 20; // how often a reading looks for a stop request, ms

// Whatever the system is configured with (environment, desktop settings), except for this
// machine itself, which is always reached directly and without asking anyone.
class ProxyDelSistema : public QNetworkProxyFactory {
  public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &consulta) override {
        const QString host = consulta.peerHostName();
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            QHostAddress(host).isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(consulta);
    }
};

bool Transferir(const QUrl &url, int plazoMs, QByteArray &cuerpo, qsizetype tope) {
    QThread *hilo = QThread::currentThread();
    if (hilo->isInterruptionRequested()) return false;

    QNetworkAccessManager red;
    red.setProxyFactory(new ProxyDelSistema); // the manager owns it
    red.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkRequest peticion{url};
    peticion.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Velotip"));
    peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                          QNetworkRequest::AlwaysNetwork);
    peticion.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    peticion.setTransferTimeout(plazoMs);

    std::unique_ptr<QNetworkReply> respuesta(red.get(peticion));
    QNetworkReply *r = respuesta.get();
    bool abierta = false;
    QEventLoop bucle;

    // Keeps the reply's buffer empty, so that an abort loses nothing already received.
    auto leer = [&] {
        if (!r->isOpen()) return;
        const qint64 falta = tope - cuerpo.size();
        if (falta > 0) cuerpo += r->read(falta);
        if (cuerpo.size() >= tope && !r->isFinished()) r->abort();
    };
    auto verCabecera = [&] {
        if (r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) abierta = true;
    };
    QObject::connect(r, &QNetworkReply::metaDataChanged, &bucle, verCabecera);
    QObject::connect(r, &QIODevice::readyRead, &bucle, leer);
    QObject::connect(r, &QNetworkReply::finished, &bucle, [&] {
        verCabecera();
        leer();
        bucle.quit();
    });

    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, r, &QNetworkReply::abort);
    plazo.start(plazoMs);

    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, r, [r, hilo] {
        if (hilo->isInterruptionRequested()) r->abort();
    });
    vigia.start(kVigilancia);

    if (!r->isFinished()) bucle.exec();

    return abierta || r->error() == QNetworkReply::NoError;
}

} // namespace

extern "C" Q_DECL_EXPORT int velotip_red_descargar_1(const char *url, int plazoMs, char *cuerpo,
                                                     int capacidad, int *leidos) {
    *leidos = 0;
    if (capacidad < 0) capacidad = 0;
    QByteArray leido;
    const bool abierta = Transferir(QUrl(QString::fromUtf8(url)), plazoMs, leido, capacidad);
    if (leido.size() > capacidad) leido.truncate(capacidad);
    if (!leido.isEmpty()) std::memcpy(cuerpo, leido.constData(), size_t(leido.size()));
    *leidos = int(leido.size());
    return abierta ? 1 : 0;
}
