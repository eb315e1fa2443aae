#include "app/form1.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTime>

namespace velotip {

// ---- Keys ---------------------------------------------------------------------------------

void TForm1::FormKeyPressChar(QChar Key) {
    Motor.FormKeyPress(Key);
}

void TForm1::keyPressEvent(QKeyEvent *e) {
    // TAB is judged when it is released, once per press.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return;
    const QString texto = CaracteresJuzgables(*e);
    if (texto.isEmpty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    for (QChar c : texto)
        FormKeyPressChar(c);
}

QString TForm1::CaracteresJuzgables(const QKeyEvent &e) {
    // Ctrl or Alt with a key is a command, not typing, whatever text the platform attaches to it.
    // Both together are AltGr on some systems, which does type characters.
    const Qt::KeyboardModifiers m = e.modifiers();
    const bool ctrl = m.testFlag(Qt::ControlModifier), alt = m.testFlag(Qt::AltModifier);
    if (ctrl != alt || m.testFlag(Qt::MetaModifier)) return {};
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Escape:
        return QString(QChar(27));
    default:
        break;
    }
    // Only characters that print: Delete, and the controls some keys carry, are not typing.
    QString texto;
    for (QChar c : e.text())
        if (c.isPrint()) texto += c;
    return texto;
}

void TForm1::keyReleaseEvent(QKeyEvent *e) {
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !e->isAutoRepeat()) {
        FormKeyPressChar(QChar(9));
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void TForm1::inputMethodEvent(QInputMethodEvent *e) {
    // Characters composed with a dead key (á, é, ü...) arrive here as one commit.
    for (QChar c : e->commitString())
        FormKeyPressChar(c);
    e->accept();
}

QVariant TForm1::inputMethodQuery(Qt::InputMethodQuery consulta) const {
    switch (consulta) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return QRect(PanelLineas->mapTo(this, ImgFlecha->geometry().topLeft()), QSize(1, 1));
    case Qt::ImHints:
        return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    default:
        return QWidget::inputMethodQuery(consulta);
    }
}

// ---- Timers -------------------------------------------------------------------------------

void TForm1::TimerPPMTimer() {
    ++Estado.NSegundos;
    MostrarEstadisticas();
}

void TForm1::Timer1Timer() {
    LabelReloj->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

} // namespace velotip
