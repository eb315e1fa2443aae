// An empty Qt 6 window whose one label shows the last key typed: what the cost of a keystroke
// on a real display is compared with. Given "guias", it also shows two tool windows the size of
// the keyboard and hands guides, whose labels show the key too: what three windows that repaint
// at each keystroke cost with nothing else to do.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QWidget>

namespace {

class TVentana : public QWidget {
  public:
    TVentana() : etiqueta(this) {
        etiqueta.setGeometry(20, 20, 400, 40);
        etiqueta.setTextFormat(Qt::PlainText);
    }

    // Two more windows, placed as the guides are, under this one.
    void AbrirGuias() {
        const QSize tamanos[2] = {QSize(554, 210), QSize(412, 210)};
        int x = 0;
        for (const QSize &tam : tamanos) {
            auto *guia = new QWidget(this, Qt::Tool);
            guia->resize(tam);
            auto *etiquetaGuia = new QLabel(guia);
            etiquetaGuia->setGeometry(20, 20, 100, 40);
            etiquetaGuia->setTextFormat(Qt::PlainText);
            guia->move(x, 560);
            guia->show();
            otras.append(etiquetaGuia);
            x += tam.width() + 2;
        }
    }

  protected:
    void keyPressEvent(QKeyEvent *e) override {
        if (e->text().isEmpty()) return;
        etiqueta.setText(e->text());
        for (QLabel *l : std::as_const(otras))
            l->setText(e->text());
    }

  private:
    QLabel etiqueta;
    QList<QLabel *> otras;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    TVentana ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana vacia"));
    ventana.resize(783, 532);
    ventana.show();
    if (app.arguments().contains(QStringLiteral("guias"))) ventana.AbrirGuias();
    return app.exec();
}
