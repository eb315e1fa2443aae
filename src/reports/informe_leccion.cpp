#include "reports/informe_leccion.h"

#include "base/escritura.h"
#include "base/texto.h"
#include "base/texto_1252.h"

#include <QFileInfo>

#include <array>

namespace velotip {

namespace {

// Weekday and month names are fixed Spanish tables rather than the system locale's: the
// whole interface is Spanish, and the report must read the same on any machine.
const std::array<const char16_t *, 7> kDias = {
    u"lunes", u"martes", u"miércoles", u"jueves", u"viernes", u"sábado", u"domingo",
};
const std::array<const char16_t *, 12> kMeses = {
    u"enero", u"febrero", u"marzo",      u"abril",   u"mayo",      u"junio",
    u"julio", u"agosto",  u"septiembre", u"octubre", u"noviembre", u"diciembre",
};

QString CabeceraError(const QString &ruta) {
    return QStringLiteral("No se pudo guardar el archivo:\r\n") + ruta + QStringLiteral("\r\n\r\n");
}

// The report in Windows-1252, where a character that has no place in that code page (a lesson
// file named in another alphabet, for example) is written as "?", one for each character.
QByteArray CodificarInforme(const QString &texto) {
    QByteArray salida;
    salida.reserve(texto.size());
    QByteArray uno;
    for (qsizetype i = 0; i < texto.size();) {
        const qsizetype largo =
            texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        salida += CodificarWindows1252(texto.mid(i, largo), &uno) ? uno : QByteArray("?");
        i += largo;
    }
    return salida;
}

} // namespace

QString FormatearFechaInforme(const QDateTime &dado) {
    // A moment that is not a date (a default QDateTime) stands for now.
    const QDateTime momento = dado.isValid() ? dado : QDateTime::currentDateTime();
    const QDate fecha = momento.date();
    const QTime hora = momento.time();
    const int h = hora.hour();
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    return QStringLiteral("%1, %2 de %3 de %4 a las %5:%6 %7")
        .arg(QString::fromUtf16(kDias[size_t(fecha.dayOfWeek() - 1)]))
        .arg(fecha.day())
        .arg(QString::fromUtf16(kMeses[size_t(fecha.month() - 1)]))
        .arg(fecha.year(), 4, 10, QChar(u'0'))
        .arg(h12, 2, 10, QChar(u'0'))
        .arg(hora.minute(), 2, 10, QChar(u'0'))
        .arg(h < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString VeredictoNota(int nota) {
    if (nota <= 60) return QStringLiteral("Estos resultados no son buenos, deberías mejorarlos.");
    if (nota <= 70)
        return QStringLiteral(
            "Estos resultados son aceptables pero te aconsejo que los intentes mejorar.");
    return QStringLiteral("Estos resultados son buenos, puedes seguir adelante.");
}

QString TituloResultados(const QString &archivo) {
    return QStringLiteral("Resultados para: ") + archivo;
}

QStringList LineasInforme(const TDatosInforme &datos, int nota, const QDateTime &momento) {
    return {
        TituloResultados(datos.Archivo) + QStringLiteral(" del curso Velotip"),
        QStringLiteral("Realizado el ") + FormatearFechaInforme(momento),
        QString(),
        datos.PPM,
        datos.Tiempo,
        datos.NErrores,
        datos.NAciertos,
        datos.Nota,
        datos.Usuario,
        QString(),
        VeredictoNota(nota),
    };
}

QString NombreArchivoTxt(const QString &nombre) {
    return CambiarExtension(nombre, QStringLiteral(".txt"));
}

bool GuardarInforme(const QString &ruta, const QStringList &lineas, QString *error) {
    auto fallo = [&](const QString &motivo) {
        if (error) *error = CabeceraError(ruta) + motivo;
        return false;
    };

    QByteArray contenido;
    for (const QString &texto : lineas) {
        contenido += CodificarInforme(texto);
        contenido += "\r\n";
    }

    // The file is replaced through a temporary one, which would also replace a read-only file.
    const QFileInfo info(ruta);
    if (info.exists() && info.isFile() && !info.isWritable())
        return fallo(QStringLiteral("El archivo es de solo lectura."));

    const TResultadoEscritura r = EscribirArchivoEntero(ruta, contenido);
    return r.Bien() || fallo(MotivoFalloEscritura(r));
}

} // namespace velotip
