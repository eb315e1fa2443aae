#include "online/descarga.h"
#include "base/configuracion.h"

#include "base/texto_1252.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <memory>

namespace velotip {

namespace {

constexpr int kBloque = 1024;   // the text is taken in blocks of this size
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

} // namespace

QString DireccionWebPrograma() {
    QString web = DireccionWeb();
    while (web.endsWith(u'/'))
        web.chop(1);
    return web;
}

QString TextoDeRespuesta(const QByteArray &cuerpo) {
    QByteArray util;
    util.reserve(cuerpo.size());
    for (qsizetype i = 0; i < cuerpo.size(); i += kBloque) {
        const QByteArray bloque = cuerpo.mid(i, kBloque);
        const qsizetype nul = bloque.indexOf('\0');
        util += nul < 0 ? bloque : bloque.left(nul);
    }
    return DecodificarWindows1252(util);
}

QString UnirDireccion(const QString &base, const QString &ruta) {
    return base.endsWith(u'/') ? base.chopped(1) + ruta : base + ruta;
}

bool DescargarTexto(const QString &url, QString &texto, int plazoMs) {
    texto.clear();
    QThread *hilo = QThread::currentThread();
    if (hilo->isInterruptionRequested()) return false;

    QNetworkAccessManager red;
    red.setProxyFactory(new ProxyDelSistema); // the manager owns it
    red.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkRequest peticion{QUrl(url)};
    peticion.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Velotip"));
    peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                          QNetworkRequest::AlwaysNetwork);
    peticion.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    peticion.setTransferTimeout(plazoMs);

    std::unique_ptr<QNetworkReply> respuesta(red.get(peticion));
    QNetworkReply *r = respuesta.get();
    QByteArray cuerpo;
    bool abierta = false;
    QEventLoop bucle;

    // Keeps the reply's buffer empty, so that an abort loses nothing already received.
    auto leer = [&] {
        if (!r->isOpen()) return;
        const qint64 falta = kTopeCuerpo - cuerpo.size();
        if (falta > 0) cuerpo += r->read(falta);
        if (cuerpo.size() >= kTopeCuerpo && !r->isFinished()) r->abort();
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

    texto = TextoDeRespuesta(cuerpo);
    return abierta || r->error() == QNetworkReply::NoError;
}

} // namespace velotip
