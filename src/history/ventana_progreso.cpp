/*
 * Builds the progress dialog. A combo chooses which attempts to show, and each change reads them
 * again from the record and hands the same list to the chart and to the table model.
 * TModeloIntentos keeps that list as rows and formats each column as text, aligning the numeric
 * ones to the right. Cargar fills the chart, the table, the heat map and the label of keys to
 * practise; the constructor calls it once, after every widget exists. Export asks for its path
 * through the replaceable DialogoExportar, so ExportarA can also be called with a path directly.
 */
#include "history/ventana_progreso.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace velotip {

namespace {

// data and headerData switch on these values. The alignment test relies on colPPM through colNota
// being contiguous, and NumColumnas is the count columnCount reports.
enum Columna { colFecha, colTexto, colPPM, colErrores, colNota, colTerminado, NumColumnas };

} // namespace

void TModeloIntentos::PonerIntentos(QList<TIntento> intentos) {
    // A full reset makes attached views drop their selection and reread every row; the list is
    // taken by value and moved in.
    beginResetModel();
    filas = std::move(intentos);
    endResetModel();
}

int TModeloIntentos::rowCount(const QModelIndex &padre) const {
    // A flat table: only the invisible root has rows, and any valid parent has none.
    return padre.isValid() ? 0 : int(filas.size());
}

int TModeloIntentos::columnCount(const QModelIndex &padre) const {
    return padre.isValid() ? 0 : NumColumnas;
}

QVariant TModeloIntentos::data(const QModelIndex &indice, int rol) const {
    // Rejects an index whose row no longer exists after a reset.
    if (!indice.isValid() || indice.row() >= filas.size()) return {};
    const TIntento &i = filas[indice.row()];
    // Alignment is answered for every column before the role check; PPM, errors and grade are
    // right-aligned, the rest left.
    if (rol == Qt::TextAlignmentRole)
        return indice.column() >= colPPM && indice.column() <= colNota
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    // The tooltip gives the same text as the cell, so a cut-off text cell can still be read whole.
    if (rol != Qt::DisplayRole && rol != Qt::ToolTipRole) return {};
    switch (indice.column()) {
    case colFecha:
        return i.Inicio.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    case colTexto:
        return DescribirTexto(i.Texto);
    case colPPM:
        return QString::number(i.PPM);
    case colErrores:
        return QStringLiteral("%1 %").arg(i.PorcentajeErrores);
    case colNota:
        // Games record points rather than a grade, so their grade cell reads, for 40 points, "40
        // puntos".
        if (i.Texto.Tipo == TTipoTexto::Juego) return QStringLiteral("%1 puntos").arg(i.Puntos);
        return QString::number(i.Nota);
    case colTerminado:
        return i.Terminado ? QStringLiteral("Sí") : QStringLiteral("No");
    }
    return {};
}

QVariant TModeloIntentos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    // Rows are numbered from 1, although the dialog hides this header.
    if (orientacion == Qt::Vertical) return QString::number(seccion + 1);
    switch (seccion) {
    case colFecha:
        return QStringLiteral("Fecha");
    case colTexto:
        return QStringLiteral("Texto");
    case colPPM:
        return QStringLiteral("PPM");
    case colErrores:
        return QStringLiteral("Errores %");
    case colNota:
        return QStringLiteral("Nota");
    case colTerminado:
        return QStringLiteral("Terminado");
    }
    return {};
}

// ---------------------------------------------------------------------------

TFProgreso::TFProgreso(TBaseHistorial &base_, const QString &usuario_,
                       const std::optional<TTextoPracticado> &textoActual_, QWidget *padre)
    : QDialog(padre), base(base_), usuario(usuario_), textoActual(textoActual_) {
    setWindowTitle(usuario.isEmpty() ? QStringLiteral("Progreso")
                                     : QStringLiteral("Progreso - %1").arg(usuario));
    setModal(true);
    auto *caja = new QVBoxLayout(this);

    auto *fila = new QHBoxLayout;
    auto *etiqueta = new QLabel(QStringLiteral("&Mostrar:"), this);
    ComboAlcance = new QComboBox(this);
    etiqueta->setBuddy(ComboAlcance);
    ComboAlcance->addItem(QStringLiteral("Todas las lecciones del curso"),
                          int(TFiltroIntentos::Lecciones));
    // The current-text item exists only when a text is in practice, so item positions shift; each
    // item carries its scope as data, which Filtro reads instead of the index.
    if (textoActual)
        ComboAlcance->addItem(
            QStringLiteral("El texto en práctica: %1").arg(DescribirTexto(*textoActual)),
            int(TFiltroIntentos::UnTexto));
    ComboAlcance->addItem(QStringLiteral("Todos los textos y juegos"), int(TFiltroIntentos::Todos));
    // With a built-in lesson in practice that was practised before, the chart starts on it;
    // an empty chart would hide every other lesson's attempts.
    if (textoActual && textoActual->Tipo == TTipoTexto::Leccion &&
        !base.Intentos(usuario, {TFiltroIntentos::UnTexto, *textoActual}, 1).isEmpty())
        ComboAlcance->setCurrentIndex(1);
    fila->addWidget(etiqueta);
    fila->addWidget(ComboAlcance);
    fila->addStretch();
    caja->addLayout(fila);

    Grafico = new TGraficoProgreso(this);
    // Stretch factors 3 and 2 give the chart three fifths and the table two fifths of the spare
    // height.
    caja->addWidget(Grafico, 3);

    LabelTeclasAPracticar = new QLabel(this);
    // Plain text, so a key such as '<' or '&' is shown as itself rather than read as markup.
    LabelTeclasAPracticar->setTextFormat(Qt::PlainText);
    QFont negrita = LabelTeclasAPracticar->font();
    negrita.setBold(true);
    LabelTeclasAPracticar->setFont(negrita);
    caja->addWidget(LabelTeclasAPracticar);

    Mapa = new TMapaTeclas(this);
    caja->addWidget(Mapa);

    Modelo = new TModeloIntentos(this);
    TablaIntentos = new QTableView(this);
    TablaIntentos->setModel(Modelo);
    TablaIntentos->setAccessibleName(QStringLiteral("Intentos, del más reciente al más antiguo"));
    TablaIntentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    TablaIntentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaIntentos->setAlternatingRowColors(true);
    TablaIntentos->verticalHeader()->hide();
    // Rows are one line of the dialog's font plus 6 pixels.
    TablaIntentos->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    TablaIntentos->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 1 is the text column; it takes the remaining width while the others fit their
    // contents.
    TablaIntentos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Only 50 rows are measured when fitting columns to their contents, which keeps resizing cheap
    // with a long record.
    TablaIntentos->horizontalHeader()->setResizeContentsPrecision(50);
    caja->addWidget(TablaIntentos, 2);

    auto *botones = new QHBoxLayout;
    BotonExportar = new QPushButton(QStringLiteral("&Exportar..."), this);
    BotonCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    BotonCerrar->setDefault(true);
    botones->addWidget(BotonExportar);
    botones->addStretch();
    botones->addWidget(BotonCerrar);
    caja->addLayout(botones);

    connect(BotonCerrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BotonExportar, &QPushButton::clicked, this, &TFProgreso::BotonExportarClick);
    // Connected after the starting item is chosen, so building the combo loads nothing; Cargar at
    // the end does the first load.
    connect(ComboAlcance, &QComboBox::currentIndexChanged, this, &TFProgreso::MostrarIntentos);
    // Kept as a replaceable function so the export can be driven without a save dialog; an empty
    // result means cancelled.
    DialogoExportar = [this] {
        // For a user "a/b" the suggested name becomes "progreso de a_b.csv".
        QString nombre = usuario.isEmpty() ? QStringLiteral("progreso.csv")
                                           : QStringLiteral("progreso de %1.csv").arg(usuario);
        // A name is not a path.
        nombre.replace(u'/', u'_').replace(u'\\', u'_');
        const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(this, QStringLiteral("Exportar el progreso"),
                                            QDir(carpeta).filePath(nombre),
                                            QStringLiteral("Hojas de cálculo CSV (*.csv)"));
    };
    resize(760, 820);
    Cargar();
}

TFiltroIntentos TFProgreso::Filtro() const {
    TFiltroIntentos filtro;
    // The scope comes from the item's data, not from its position.
    filtro.alcance = TFiltroIntentos::Alcance(ComboAlcance->currentData().toInt());
    // The one-text scope takes the text in practice; in any other scope Texto keeps its default.
    if (filtro.alcance == TFiltroIntentos::UnTexto && textoActual) filtro.Texto = *textoActual;
    return filtro;
}

void TFProgreso::MostrarIntentos() {
    // A single read feeds both chart and table, so they always show the same attempts.
    const QList<TIntento> intentos = base.Intentos(usuario, Filtro());
    Grafico->PonerIntentos(intentos);
    Modelo->PonerIntentos(intentos);
}

void TFProgreso::Cargar() {
    MostrarIntentos();
    // The heat map and keys to practise come from the last PulsacionesRecientes (3000) keystrokes,
    // whatever the combo shows, so a scope change does not redo them.
    const QHash<QChar, TResumenTecla> teclas = base.Teclas(usuario, PulsacionesRecientes);
    Mapa->PonerTeclas(teclas);
    const QList<QChar> practicar = TeclasAPracticar(teclas);
    QString texto = TextoTeclasAPracticar(practicar);
    // With no keys to practise, the label ends in "ninguna por ahora" after the text
    // TextoTeclasAPracticar gives.
    if (practicar.isEmpty()) texto += QStringLiteral("ninguna por ahora");
    LabelTeclasAPracticar->setText(texto);
}

bool TFProgreso::ExportarA(const QString &archivo) {
    // The export gets only the user and the path, not the combo's scope.
    if (base.ExportarCSV(usuario, archivo)) return true;
    // Avisar is optional; without it a failure only shows as the false result.
    if (base.Avisar)
        base.Avisar(QStringLiteral("No se ha podido escribir el archivo \"%1\".")
                        .arg(QDir::toNativeSeparators(archivo)));
    return false;
}

void TFProgreso::BotonExportarClick() {
    const QString archivo = DialogoExportar();
    // An empty path means the dialog was cancelled and nothing is written; the result is not
    // needed here because ExportarA has already warned.
    if (!archivo.isEmpty()) ExportarA(archivo);
}

} // namespace velotip
