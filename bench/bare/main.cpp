// The baseline of the start-up figures: a bare Qt Widgets window of the
// program's size with one button, nothing else.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("もれぽ１"));
    window.setFixedSize(648, 488);
    auto *button = new QPushButton(QStringLiteral("おわり"), &window);
    button->setGeometry(504, 352, 128, 48);
    window.show();
    return app.exec();
}
