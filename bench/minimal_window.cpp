// The start-up baseline: the least a Qt Widgets program does to show a window
// of the main window's outer size. Its fill is the green the start-up harness
// looks for, which costs no more than the default fill.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(palette);
    window.resize(440, 321);
#ifdef WITH_LABEL
    (new QLabel(QStringLiteral("The Main Hexagram"), &window))->move(40, 40);
#endif
    // Centred as the real program places its window, so both map alike.
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2));
    window.show();
    return app.exec();
}
