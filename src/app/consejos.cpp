/*
 * Builds the posture-advice window: a white, modal tool window whose only content is a vertical
 * scroll area. The constructor sets up the window and leaves the scroll area empty. The first
 * showEvent fills it with a column of advice texts read from the resources and SVG pictures
 * between them, and any later showing finds that column already in place. Two helpers make the
 * pieces: a word-wrapped, selectable label in navy, and a centred picture.
 */
#include "app/consejos.h"

#include "ui/colores.h"
#include "ui/dibujos.h"
#include "ui/fuentes.h"

#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velotip {

namespace {

QString LeerConsejo(const QString &nombre) {
    QFile f(QStringLiteral(":/consejos/") + nombre);
    // A missing or unreadable resource gives an empty string, so its block shows nothing rather
    // than stopping the window from opening.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}

QLabel *Bloque(const QString &texto, int pixeles, bool negrita) {
    auto *l = new QLabel;
    // Plain text, so the advice appears exactly as written and nothing in it is taken as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(Fuente(QStringLiteral("MS Sans Serif"), pixeles, negrita));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColorMarino);
    l->setPalette(p);
    l->setText(texto);
    return l;
}

QLabel *Dibujo(const QString &recurso, QSize tam) {
    auto *l = new QLabel;
    l->setPixmap(DibujoSvg(recurso, tam));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TFConsejos::TFConsejos(QWidget *padre) : QDialog(padre) {
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Consejos sobre posturas adecuadas."));
    setModal(true);
    resize(632, 453);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    desplazable = new QScrollArea(this);
    desplazable->setFrameShape(QFrame::NoFrame);
    // With horizontal scrolling off and a resizable widget, the column is as wide as the viewport,
    // so the labels wrap to it and only vertical scrolling is left.
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazable->setWidgetResizable(true);
    desplazable->verticalScrollBar()->setTracking(true);
    auto *marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(desplazable);
}

// The texts and pictures are laid out the first time the window opens: most learners never
// open it, and laying out the long texts is the costliest part of building the windows.
void TFConsejos::showEvent(QShowEvent *evento) {
    // The scroll area has no widget only before the first showing, so the column is built once.
    if (!desplazable->widget()) {
        QPalette p = palette();
        auto *contenido = new QWidget;
        contenido->setAutoFillBackground(true);
        // The column takes the dialog's white window colour, so the margins around the blocks stay
        // white.
        contenido->setPalette(p);
        auto *columna = new QVBoxLayout(contenido);
        columna->setContentsMargins(16, 12, 16, 16);
        columna->setSpacing(12);
        columna->addWidget(Bloque(LeerConsejo(QStringLiteral("introduccion.txt")), 16, true));
        columna->addWidget(
            Dibujo(QStringLiteral(":/pictures/consejos_postura.svg"), QSize(260, 300)));
        columna->addWidget(Bloque(LeerConsejo(QStringLiteral("consejos.txt")), 11, false));
        columna->addWidget(Dibujo(QStringLiteral(":/pictures/consejos_mano.svg"), QSize(260, 180)));
        columna->addWidget(Bloque(LeerConsejo(QStringLiteral("mano.txt")), 11, false));
        // The stretch keeps the blocks at the top when the window is taller than they are.
        columna->addStretch();
        desplazable->setWidget(contenido);
    }
    QDialog::showEvent(evento);
}

} // namespace velotip
