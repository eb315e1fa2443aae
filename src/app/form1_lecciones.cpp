#include "app/form1.h"

#include "course/archivo_texto.h"
#include "course/bloq_num.h"
#include "guides/manos.h"
#include "guides/teclado.h"
#include "reports/ver_examen.h"
#include "ui/mensajes.h"

#include <QFileDialog>
#include <QFileInfo>

namespace velotip {

// ---- Lessons and packs --------------------------------------------------------------------

void TForm1::CrearMenuLecciones() {
    const QList<QAction *> viejos = mnuLecciones->actions();
    for (qsizetype i = viejos.size() - 1; i >= 0; --i) {
        mnuLecciones->removeAction(viejos[i]);
        viejos[i]->deleteLater();
    }
    for (int k = 0; k < LeccionesPorPack; ++k) {
        QAction *a = mnuLecciones->addAction(QStringLiteral("Lección %1").arg(k + 1));
        a->setData(k);
        connect(a, &QAction::triggered, this, [this, a] { mnuLeccionClick(a); });
    }
}

void TForm1::mnuLeccionClick(QAction *item) {
    CargarLeccion(item->data().toInt());
}

void TForm1::CargarLeccion(int indice) {
    if (indice < 0 || indice >= LeccionesPorPack) return;
    Motor.ReiniciarPractica();
    Estado.NLeccion = indice + 1;
    Motor.CargarLineas(DividirEnLineas(Curso.EjerciciosActuales[indice]), [&] {
        LabelExplica->setText(Curso.ExplicacionesActuales[indice]);
        LabelExplica->adjustSize();
        QString nombre = QStringLiteral("Lección %1").arg(indice + 1);
        if (mnuTecladoNumerico->isChecked()) nombre += QStringLiteral(" (Tec. Num)");
        if (mnuCursoBruto->isChecked()) nombre += QStringLiteral(" (2º Método)");
        if (mnuCursoCompleto2->isChecked()) nombre += QStringLiteral(" (3º Método)");
        LabelArchivo->setText(nombre);
        MostrarFlecha(true);
        MostrarEstadisticas();
    });
}

void TForm1::mnuTecladoNumericoClick(QAction *item) {
    const int pack = int(mnuCurso->actions().indexOf(item));
    if (pack < 0) return;
    Estado.NCurso = pack;
    item->setChecked(true);
    SeleccionarPack(pack);
}

void TForm1::SeleccionarPack(int pack) {
    Curso.CopiarPack(pack);
    CrearMenuLecciones();
    CargarLeccion(0);
    FTeclado->ModoTecladoNumerico(false);
    fManos->ModoManoDerecha(false);
    FijarBloqNum(false);
    if (pack == plTecladoNumerico) {
        FTeclado->ModoTecladoNumerico(true);
        fManos->ModoManoDerecha(true);
        FijarBloqNum(true);
    }
    GuiarTecla(CaracterSiguiente());
}
// ---- Own texts and exams ------------------------------------------------------------------

void TForm1::mnuCargarLeccionClick(QAction *item) {
    const QString carpeta = QCoreApplication::applicationDirPath();
    const QString titulo = item->text().mid(1, 500); // without the leading "&"
    const int filtro = item->data().toInt();
    QString ruta;
    if (DialogoAbrir) {
        ruta = DialogoAbrir(titulo, carpeta, filtro);
    } else {
        const QString todos = QStringLiteral("Todos los archivos (*)");
        const QString textos = QStringLiteral("Archivos de texto (*.txt)");
        QString elegido = filtro == 2 ? textos : todos;
        ruta = QFileDialog::getOpenFileName(this, titulo, carpeta,
                                            todos + QStringLiteral(";;") + textos, &elegido);
    }
    if (ruta.isEmpty()) return;
    CargarArchivoTexto(ruta, item->text().contains(QStringLiteral("examen")));
}

void TForm1::CargarArchivoTexto(const QString &ruta, bool esExamen) {
    Motor.ReiniciarPractica();
    Estado.Examen = esExamen;
    Estado.NLeccion = 0;
    QString texto, error, aviso;
    if (!LeerArchivoTexto(ruta, &texto, &error, &aviso)) {
        MostrarMensaje(error, tmError); // the practice stays reset
        MostrarEstadisticas();
        return;
    }
    if (!aviso.isEmpty()) MostrarMensaje(aviso, tmAviso); // only the first part is taken
    const QString nombre = NombreSinCarpeta(ruta);
    Motor.CargarLineas(DividirEnLineas(texto), [&] {
        QString explicacion;
        const QString rutaExp = RutaExplicacion(ruta);
        QString textoExp;
        if (QFileInfo(rutaExp).isFile() && LeerArchivoTexto(rutaExp, &textoExp, nullptr)) {
            for (const QString &l : DividirEnLineas(textoExp))
                explicacion += l + QStringLiteral("\r\n");
        } else if (esExamen) {
            explicacion =
                QStringLiteral("Está realizando una prueba de examen con el archivo: ") + nombre +
                QStringLiteral(
                    "\r\nDebe procurar que la nota final de los exámenes sea superior a 75 "
                    "puntos.\r\nDurante la realización de los exámenes, no se producirán "
                    "interrupciones de la escritura al cometer errores");
        } else {
            explicacion = QStringLiteral("Está trabajando con el archivo: ") + nombre;
        }
        LabelExplica->setText(explicacion);
        LabelExplica->adjustSize();
        LabelArchivo->setText(nombre);
        MostrarFlecha(true);
        MostrarEstadisticas();
    });
}

void TForm1::CrearMenuExamenes() {
    for (int n = 1; n <= NumExamenes; ++n) {
        QAction *ver = mnuExamenes->addAction(QStringLiteral("Ver/Imprimir examen nº %1").arg(n));
        ver->setData(n - 1);
        connect(ver, &QAction::triggered, this, [this, ver] { mnuVerExamenClick(ver); });
        QAction *hacer = mnuExamenes->addAction(QStringLiteral("Realizar examen nº %1").arg(n));
        hacer->setData(n - 1);
        connect(hacer, &QAction::triggered, this, [this, hacer] { mnuRealizarExamenClick(hacer); });
        mnuExamenes->addSeparator();
    }
}

void TForm1::mnuVerExamenClick(QAction *item) {
    VerExamen(item->data().toInt());
}

void TForm1::mnuRealizarExamenClick(QAction *item) {
    RealizarExamen(item->data().toInt());
}

void TForm1::VerExamen(int i) {
    if (i < 0 || i >= NumExamenes) return;
    // The practice is not touched.
    FVerExamen->PonerTexto(Curso.TextosExamen[i]);
    FVerExamen->exec();
}

void TForm1::RealizarExamen(int i) {
    if (i < 0 || i >= NumExamenes) return;
    Motor.ReiniciarPractica();
    Estado.Examen = true;
    Estado.NLeccion = 0;
    Motor.CargarLineas(DividirEnLineas(Curso.TextosExamen[i]), [&] {
        LabelExplica->setText(
            QStringLiteral("Está realizando el examen nº %1\r\n").arg(i + 1) +
            QStringLiteral(
                "Debe procurar que la nota final de los exámenes sea superior a 75 puntos."
                "\r\nDurante la realización de los exámenes, no se producirán "
                "interrupciones de la escritura al cometer errores"));
        LabelExplica->adjustSize();
        LabelArchivo->setText(QStringLiteral("Examen nº %1").arg(i + 1));
        MostrarFlecha(true);
        MostrarEstadisticas();
    });
}

} // namespace velotip
