#pragma once

// The progress window: the learner's attempts over time, the keys that hold them back and the
// list of attempts, with an export to a spreadsheet.

#include "history/base_historial.h"
#include "history/graficos_progreso.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace velotip {

// The attempts as rows: date, text, PPM, errors %, grade, finished.
class TModeloIntentos : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;
    void PonerIntentos(QList<TIntento> intentos);
    const QList<TIntento> &Intentos() const { return filas; }
    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

  private:
    QList<TIntento> filas;
};

class TFProgreso : public QDialog {
    Q_OBJECT
  public:
    // Keystrokes the heat map and the keys to practise are worked out from.
    static constexpr qint32 PulsacionesRecientes = 3000;

    // `usuario` empty: the attempts made without a user. `textoActual`: the text in practice,
    // which the chart can be narrowed to.
    TFProgreso(TBaseHistorial &base, const QString &usuario,
               const std::optional<TTextoPracticado> &textoActual, QWidget *padre = nullptr);

    // Reads the record again and shows it.
    void Cargar();
    // Writes the CSV export to `archivo`; false (with a message) if it could not be written.
    bool ExportarA(const QString &archivo);
    // Asks where the export goes ("Exportar..."); empty: cancelled. A save dialog by default.
    std::function<QString()> DialogoExportar;

    QComboBox *ComboAlcance;
    TGraficoProgreso *Grafico;
    TMapaTeclas *Mapa;
    QLabel *LabelTeclasAPracticar;
    QTableView *TablaIntentos;
    TModeloIntentos *Modelo;
    QPushButton *BotonExportar;
    QPushButton *BotonCerrar;

  private:
    void BotonExportarClick();
    void MostrarIntentos(); // chart and table for the chosen attempts
    TFiltroIntentos Filtro() const;

    TBaseHistorial &base;
    QString usuario;
    std::optional<TTextoPracticado> textoActual;
};

} // namespace velotip
