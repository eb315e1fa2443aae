#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

namespace velotip {

// The options the learner chooses in the menu, with their values at start.
struct TOpcionesPractica {
    bool Sonido = true;              // "Con s&onidos de teclas"
    bool Diferenciar = true;         // "&Diferenciar Mayúsculas de minúsculas"
    bool NoLetrasEspeciales = false; // do not check ñ and accented vowels
    bool VerManos = false;           // the hands guide is open
    bool VerTeclado = false;         // the keyboard guide is open
    bool Colorines = true;           // finger colours in the guides
    bool VerLineaSiguiente = false;  // the grey preview of the next line
    bool NoRomperPalabras = true;    // cut segments at word boundaries
    QFont Fuente;                    // of the practice rows; the window sets its own at start
    QColor ColorLineas{0, 0, 128};   // of the row to copy
};

// The one store of the options. The menu's actions change it; the practice, the guides and the
// sounds read it. Every change is announced.
class TAlmacenOpciones : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    const TOpcionesPractica &Valores() const { return valores; }
    const TOpcionesPractica *operator->() const { return &valores; }

    // Changes one option; announces it when the value is new.
    template <typename T> void Fijar(T TOpcionesPractica::*campo, const T &valor) {
        if (valores.*campo == valor) return;
        valores.*campo = valor;
        emit Cambiada();
    }

  signals:
    void Cambiada();

  private:
    TOpcionesPractica valores;
};

} // namespace velotip
