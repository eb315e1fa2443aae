#pragma once

// The pictures of the progress window: speed and errors per attempt over time, and the Spanish
// keyboard coloured by each key's error rate.

#include "history/base_historial.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QWidget>

namespace velotip {

// PPM and error percentage of each attempt, oldest on the left. Pointing at a point shows its
// figures; the same figures are in the attempts table for screen readers.
class TGraficoProgreso : public QWidget {
    Q_OBJECT
  public:
    explicit TGraficoProgreso(QWidget *padre = nullptr);

    // The attempts in any order; they are drawn oldest first.
    void PonerIntentos(QList<TIntento> intentos);
    int NumPuntos() const { return int(puntos.size()); }
    // The attempt whose point lies within a few pixels of `pos`; -1 for none.
    int PuntoEn(QPoint pos) const;
    QPoint PosicionPunto(int i, bool ppm) const;
    // What pointing at attempt i says.
    QString TextoPunto(int i) const;

    QSize sizeHint() const override { return {700, 230}; }
    QSize minimumSizeHint() const override { return {360, 160}; }

  protected:
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *e) override;

  private:
    QRect Area() const;
    QList<TIntento> puntos;
    qint32 maxPPM = 50, maxErrores = 10;
};

// The colour of a key by its error percentage; keys with fewer presses than the minimum are
// neutral.
QColor ColorErrores(const TCifrasTecla &cifras);
// Whether dark text reads better than white on that colour.
bool TextoOscuroSobre(const QColor &fondo);
// The steps of the colour scale: their colours and the legend's texts, neutral last.
QList<QPair<QColor, QString>> EscalaColores();

// One key of the heat map: its shape, caption and figures. A screen reader reads its name and
// figures; pointing at it shows them.
class TTeclaCalor : public QWidget {
    Q_OBJECT
  public:
    TTeclaCalor(QWidget *padre, int indice, const QList<QRect> &formas);
    int Indice() const { return indice; }
    QString Rotulo() const { return rotulo; }
    QColor Color() const { return color; }
    const TCifrasTecla &Cifras() const { return cifras; }
    // Takes the figures of the key's characters from the record.
    void PonerCifras(const QHash<QChar, TResumenTecla> &teclas);

  protected:
    void paintEvent(QPaintEvent *) override;

  private:
    int indice;
    QList<QRect> formas; // inside the widget
    QString rotulo;
    QColor color;
    TCifrasTecla cifras;
};

// The main block of the Spanish keyboard as the keyboard guide draws it, with a legend.
class TMapaTeclas : public QWidget {
    Q_OBJECT
  public:
    explicit TMapaTeclas(QWidget *padre = nullptr);
    void PonerTeclas(const QHash<QChar, TResumenTecla> &teclas);
    // The key that types c without Shift or AltGr on the main block; nullptr for none.
    TTeclaCalor *TeclaDe(QChar c) const;
    const QList<TTeclaCalor *> &TodasLasTeclas() const { return teclas; }

  private:
    QList<TTeclaCalor *> teclas;
};

// A key's figures in words, for its tooltip and a screen reader.
QString DescribirCifras(const QString &nombre, const TCifrasTecla &cifras,
                        const QList<QPair<QChar, qint32>> &sustitutas);

} // namespace velotip
