#include "app/dialogo_fuentes.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace velotip {

namespace {

// The face a font really resolves to. A family such as "Courier New" may only be a substitution
// alias, which the chooser's lists do not hold: it would select some other face instead.
QFont CaraResuelta(const QFont &fuente) {
    const QFontInfo info(fuente);
    QFont cara(info.family());
    cara.setStyleName(info.styleName());
    cara.setWeight(QFont::Weight(info.weight()));
    cara.setItalic(info.italic());
    cara.setPixelSize(info.pixelSize());
    cara.setUnderline(fuente.underline());
    cara.setStrikeOut(fuente.strikeOut());
    return cara;
}

} // namespace

TDialogoFuentes::TDialogoFuentes(const QFont &fuente, const QColor &c, QWidget *padre)
    : QDialog(padre), original(fuente) {
    setWindowTitle(QStringLiteral("Tipo de letra"));
    Selector = new QFontDialog(CaraResuelta(fuente), this);
    Selector->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    Selector->setWindowFlags(Qt::Widget);
    // The chooser only offers whole point sizes: remember what it shows for the current font,
    // so that confirming it untouched keeps that font exactly.
    sinCambios = Selector->currentFont();
    // Enter and Esc inside the chooser finish the chooser alone, which would leave this window
    // empty: they finish the whole window instead.
    connect(Selector, &QDialog::finished, this, [this](int resultado) {
        Selector->show();
        done(resultado == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected);
    });
    BotonColor = new QPushButton(QStringLiteral("&Color..."), this);
    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(BotonColor, &QPushButton::clicked, this, [this] {
        const QColor elegido =
            QColorDialog::getColor(color, this, QStringLiteral("Color de la letra"));
        if (elegido.isValid()) FijarColor(elegido);
    });
    auto *fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Color de la letra:"), this));
    fila->addWidget(BotonColor);
    fila->addStretch();
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(Selector);
    columna->addLayout(fila);
    columna->addWidget(botones);
    FijarColor(c);
}

QFont TDialogoFuentes::Fuente() const {
    const QFont elegida = Selector->currentFont();
    return elegida == sinCambios ? original : elegida;
}

void TDialogoFuentes::FijarColor(const QColor &c) {
    color = c;
    QPixmap muestra(16, 16);
    muestra.fill(c);
    BotonColor->setIcon(QIcon(muestra));
}

} // namespace velotip
