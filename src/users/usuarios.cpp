/*
 * Builds and runs the modal, frameless dialog where a user name is typed to save progress under,
 * or picked from the saved ones to open. The constructor lays out fixed-position widgets and wires
 * four clickable labels to BtnAceptarClick and BtnCancelarClick. Each showing rereads the names
 * from the progress file and sets the box up for the current Modo, so Modo must be set before the
 * dialog is shown. Accepting goes through Rechazo, which keeps the dialog open with a message
 * until the name passes. Enter and Esc reach the same two handlers through the event filter even
 * while the name box has focus.
 */
#include "users/usuarios.h"

#include "ui/colores.h"
#include "ui/cursores.h"
#include "ui/dibujos.h"
#include "ui/fuentes.h"
#include "ui/mensajes.h"
#include "ui/pantalla.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>

namespace velotip {

namespace {

// Sets only the label's text colour, through a copy of its palette.
void Marino(QLabel *l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColorMarino);
    l->setPalette(p);
}

} // namespace

// Archivo is bound to the default progress path once, at construction; every later showing rereads
// that same file.
TFUsuarios::TFUsuarios(QWidget *padre)
    : QDialog(padre, Qt::FramelessWindowHint | Qt::Dialog),
      Archivo(TArchivoProgreso::RutaPorDefecto()) {
    setWindowTitle(QStringLiteral("Usuarios"));
    setFixedSize(403, 241);
    setModal(true);
    QPalette plata = palette();
    plata.setColor(QPalette::Window, ColorGrisPlata);
    setPalette(plata);
    setAutoFillBackground(true);
    auto *marco = new QFrame(this);
    // The sunken frame covers the whole dialog and draws its only border, since the window has no
    // system frame.
    marco->setGeometry(0, 0, 403, 241);
    marco->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    marco->setLineWidth(2);

    auto *blanco = new QWidget(this);
    blanco->setGeometry(8, 8, 385, 225);
    QPalette pb = blanco->palette();
    pb.setColor(QPalette::Window, Qt::white);
    blanco->setPalette(pb);
    blanco->setAutoFillBackground(true);

    const QFont fuente = Fuente(QStringLiteral("MS Sans Serif"), 11);
    auto *fondo = new QLabel(blanco);
    fondo->setPixmap(DibujoSvg(QStringLiteral(":/pictures/usuarios_fondo.svg"), QSize(305, 218)));
    fondo->setGeometry(0, -1, 305, 218);
    auto *dibujo = new QLabel(blanco);
    dibujo->setPixmap(DibujoSvg(QStringLiteral(":/pictures/usuarios_dibujo.svg"), QSize(56, 48)));
    dibujo->setGeometry(296, 144, 56, 48);

    Label1 = new QLabel(blanco);
    QFont negrita = fuente;
    negrita.setBold(true);
    Label1->setFont(negrita);
    Marino(Label1);
    Label1->move(16, 120);
    Label3 = new QLabel(QStringLiteral("Nombre:"), blanco);
    Label3->setFont(fuente);
    Marino(Label3);
    Label3->move(16, 152);
    Label3->adjustSize();
    CBUsuarios = new QComboBox(blanco);
    CBUsuarios->setGeometry(64, 148, 209, 21);
    CBUsuarios->setFont(fuente);
    CBUsuarios->setInsertPolicy(QComboBox::NoInsert);
    // Filtered so that Enter and Esc reach the dialog while the box has focus.
    CBUsuarios->installEventFilter(this);
    Label3->setBuddy(CBUsuarios);
    CBUsuarios->setAccessibleName(QStringLiteral("Nombre"));

    auto boton = [&](const QString &dibujoRecurso, QPoint pos) {
        auto *img = new TEtiquetaPulsable(blanco);
        img->setPixmap(DibujoSvg(dibujoRecurso, QSize(18, 18)));
        img->setGeometry(pos.x(), pos.y(), 18, 18);
        img->setCursor(CursorApuntando());
        return img;
    };
    auto etiqueta = [&](const QString &texto, QPoint pos) {
        auto *l = new TEtiquetaPulsable(texto, blanco, TEtiquetaPulsable::Realce::Subrayado);
        l->setFont(fuente);
        Marino(l);
        l->move(pos);
        QFont subrayada = fuente;
        subrayada.setUnderline(true);
        // Sized for the underlined font plus 2 pixels, so the underline drawn while the label is
        // highlighted fits inside it.
        l->resize(QFontMetrics(subrayada).horizontalAdvance(texto) + 2,
                  QFontMetrics(subrayada).height() + 2);
        l->setCursor(CursorApuntando());
        return l;
    };
    ImgAceptar = boton(QStringLiteral(":/pictures/aceptar_18.svg"), {316, 22});
    ImgAceptar->setAccessibleName(QStringLiteral("Aceptar"));
    LabelAceptar = etiqueta(QStringLiteral("Aceptar"), {336, 24});
    ImgCancelar = boton(QStringLiteral(":/pictures/cancelar_18.svg"), {316, 46});
    ImgCancelar->setAccessibleName(QStringLiteral("Cancelar"));
    LabelCancelar = etiqueta(QStringLiteral("Cancelar"), {336, 48});
    // Each handler is given the label that was clicked, so its underline can be cleared before a
    // message or closing.
    connect(ImgAceptar, &TEtiquetaPulsable::pulsada, this, [this] { BtnAceptarClick(ImgAceptar); });
    connect(LabelAceptar, &TEtiquetaPulsable::pulsada, this,
            [this] { BtnAceptarClick(LabelAceptar); });
    connect(ImgCancelar, &TEtiquetaPulsable::pulsada, this,
            [this] { BtnCancelarClick(ImgCancelar); });
    connect(LabelCancelar, &TEtiquetaPulsable::pulsada, this,
            [this] { BtnCancelarClick(LabelCancelar); });
}

QString TFUsuarios::Nombre() const {
    return CBUsuarios->currentText();
}

void TFUsuarios::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    FormShow();
}

void TFUsuarios::FormShow() {
    // Emptied first, so the open mode's list does not pile up over repeated showings.
    CBUsuarios->clear();
    Nombres = Archivo.Secciones();
    CBUsuarios->setEditable(Modo == modoGuardar);
    if (Modo == modoGuardar) {
        // A plain field: the saved names are checked against, never shown or completed.
        CBUsuarios->setCompleter(nullptr);
        // An editable box receives keys in its line edit, which therefore needs the same filter as
        // the box.
        CBUsuarios->lineEdit()->installEventFilter(this);
        Label1->setText(QStringLiteral("Escriba el nombre de usuario para guardar:"));
        CBUsuarios->setCurrentIndex(-1);
        CBUsuarios->setEditText(QString());
    } else {
        CBUsuarios->addItems(Nombres);
        Label1->setText(QStringLiteral("Seleccione un nombre de usuario de la lista:"));
        // With no saved users the box has no selection, and Rechazo then reports that none is
        // saved.
        CBUsuarios->setCurrentIndex(CBUsuarios->count() > 0 ? 0 : -1);
    }
    Label1->adjustSize();
    // Centred at every showing, after the label has taken its new size.
    CentrarEnPantalla(this);
    CBUsuarios->setFocus();
}

QString TFUsuarios::Rechazo(int *tipo) const {
    const QString nombre = Nombre();
    // Errors are the default kind; only an empty name in save mode is a notice.
    if (tipo) *tipo = tmError;
    if (Modo == modoAbrir) {
        // In open mode the name comes only from the list, so only an empty box is refused.
        if (nombre.trimmed().isEmpty()) return QStringLiteral("No hay ningún usuario guardado");
        return QString();
    }
    if (nombre.trimmed().isEmpty()) {
        if (tipo) *tipo = tmAviso;
        return QStringLiteral("Asigne un nombre o pulse Cancelar");
    }
    // Counted in UTF-16 units of the untrimmed name: 50 characters are taken, 51 are refused.
    if (nombre.size() > kLargoMaximoNombre)
        return QStringLiteral("El nombre no puede tener más de %1 caracteres.")
            .arg(kLargoMaximoNombre);
    const QString problema = ProblemaNombreUsuario(nombre);
    if (!problema.isEmpty()) return problema;
    // The same comparison the file makes, so a new name never lands in another user's section.
    for (const QString &guardado : Nombres)
        if (MismoNombreIni(guardado, nombre))
            return QStringLiteral("Nombre de usuario que ya existe");
    return QString();
}

void TFUsuarios::BtnAceptarClick(QLabel *sender) {
    if (sender) PonerSubrayado(sender, false);
    int tipo = tmError;
    const QString rechazo = Rechazo(&tipo);
    // A refused name shows its message and leaves the dialog open for another try.
    if (!rechazo.isEmpty()) {
        MostrarMensaje(rechazo, TipoMensaje(tipo));
        return;
    }
    accept();
}

void TFUsuarios::BtnCancelarClick(QLabel *sender) {
    if (sender) PonerSubrayado(sender, false);
    reject();
}

bool TFUsuarios::eventFilter(QObject *objeto, QEvent *e) {
    // The dialog sees Enter and Esc before the name box does.
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        // These keys are consumed here and handled by keyPressEvent, so the box's own handling of
        // them never runs.
        if (tecla == Qt::Key_Escape || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            keyPressEvent(static_cast<QKeyEvent *>(e));
            return true;
        }
    }
    return QDialog::eventFilter(objeto, e);
}

void TFUsuarios::keyPressEvent(QKeyEvent *e) {
    switch (e->key()) {
    case Qt::Key_Escape:
        // A key press passes no sender, since there is no label to clear.
        BtnCancelarClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BtnAceptarClick();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace velotip
