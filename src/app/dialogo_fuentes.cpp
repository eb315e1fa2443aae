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

TDialogoFuentes::TDialogoFuentes(const QFont &fuente, const QColor &c, QWidget *padre)
    : QDialog(padre) {
    setWindowTitle(QStringLiteral("Tipo de letra"));
    Selector = new QFontDialog(fuente, this);
    Selector->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    Selector->setWindowFlags(Qt::Widget);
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
    return Selector->currentFont();
}

void TDialogoFuentes::FijarColor(const QColor &c) {
    color = c;
    QPixmap muestra(16, 16);
    muestra.fill(c);
    BotonColor->setIcon(QIcon(muestra));
}

} // namespace velotip
