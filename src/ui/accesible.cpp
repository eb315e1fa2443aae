#include "ui/accesible.h"

#include <QAccessibleWidget>
#include <QTimer>

namespace velotip {

namespace {

// A picture or a label that acts on a click, read as a button that can be pressed.
class TAccesiblePulsable : public QAccessibleWidget {
  public:
    TAccesiblePulsable(QWidget *w, TPulsable *pulsable)
        : QAccessibleWidget(w, pulsable->RolAccesible), pulsable(pulsable) {}

    // Asked each time: the owner may choose the role after building the control.
    QAccessible::Role role() const override { return pulsable->RolAccesible; }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.hasPopup = pulsable->RolAccesible == QAccessible::ButtonMenu;
        return estado;
    }

    // A label without a name of its own is named by its text, as a button by its caption.
    QString text(QAccessible::Text cual) const override {
        QString texto = QAccessibleWidget::text(cual);
        if (cual == QAccessible::Name && texto.isEmpty())
            if (const auto *etiqueta = qobject_cast<const QLabel *>(widget()))
                texto = etiqueta->text();
        return texto;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &accion) override {
        if (accion != pressAction()) return;
        TPulsable *p = pulsable;
        QTimer::singleShot(0, widget(), [p] { p->Pulsar(); });
    }

  private:
    TPulsable *pulsable; // the widget itself, seen through its other base
};

// Drawn for its looks only: says nothing and is not shown to a screen reader.
class TAccesibleOculto : public QAccessibleWidget {
  public:
    explicit TAccesibleOculto(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.invisible = true;
        return estado;
    }
};

// A plain QWidget that is a window of its own reads as a window, not as a panel inside one.
class TAccesibleVentana : public QAccessibleWidget {
  public:
    explicit TAccesibleVentana(QWidget *w) : QAccessibleWidget(w, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

// Qt asks this for each class of an object, the most derived first.
QAccessibleInterface *Fabrica(const QString &clase, QObject *objeto) {
    if (!objeto || !objeto->isWidgetType()) return nullptr;
    auto *w = static_cast<QWidget *>(objeto);
    if (auto *pulsable = dynamic_cast<TPulsable *>(objeto))
        return new TAccesiblePulsable(w, pulsable);
    if (qobject_cast<TEtiquetaSombra *>(objeto)) return new TAccesibleOculto(w);
    if (clase == QLatin1String("QWidget") && w->isWindow()) return new TAccesibleVentana(w);
    return nullptr;
}

} // namespace

void InstalarLecturaAccesible() {
    static const bool instalada = [] {
        QAccessible::installFactory(Fabrica);
        return true;
    }();
    (void)instalada;
}

TPulsable::TPulsable() {
    InstalarLecturaAccesible();
}

TEtiquetaSombra::TEtiquetaSombra(QWidget *padre) : QLabel(padre) {
    InstalarLecturaAccesible();
}

} // namespace velotip
