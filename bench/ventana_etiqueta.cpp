// An empty Qt 6 window whose one label shows the last key typed: what the cost of a keystroke
// on a real display is compared with.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace {

class TVentana : public QWidget {
  public:
    TVentana() : etiqueta(this) {
        etiqueta.setGeometry(20, 20, 400, 40);
        etiqueta.setTextFormat(Qt::PlainText);
    }

  protected:
    void keyPressEvent(QKeyEvent *e) override {
        if (!e->text().isEmpty()) etiqueta.setText(e->text());
    }

  private:
    QLabel etiqueta;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    TVentana ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana vacia"));
    ventana.resize(783, 532);
    ventana.show();
    return app.exec();
}
