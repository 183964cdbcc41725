// The baseline of the start-up figures: a bare Qt Widgets window of the
// program's size with one button, nothing else. With MOREPO_BARE_TEXTS set it
// also shows the menu's texts in the menu's fonts (the same six sizes, bold
// where the menu's are), and nothing else of the menu: what the texts alone
// cost a start.
#include "core/Layout.h"  // the design's face and stand-ins only: inline, nothing linked

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

// The menu's family with the same stand-ins the program registers.
QFont MenuFont(int points, bool bold)
{
    QFont font(DesignFace);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

void AddMenuTexts(QWidget *window, QPushButton *end)
{
    QFont::insertSubstitutions(DesignFace, DesignFaceStandIns);
    const struct {
        const char16_t *text;
        int x, y, points;
        bool bold;
    } labels[] = {{u"もれぽになれるかな!?", 24, 8, 26, true},
                  {u"ぽむぽむじま１しゅう", 48, 48, 15, true},
                  {u"え・おと・プログラム", 416, 424, 9, false},
                  {u"もれぽ１せいさくチーム", 416, 442, 9, false},
                  {u"(C) 2026 もれぽ１ Ver 1.0.0", 416, 460, 9, false},
                  {u"おうちのひとに「設定」で なまえを いれてもらってね", 8, 460, 11, true}};
    for (const auto &l : labels) {
        auto *label = new QLabel(QString::fromUtf16(l.text), window);
        label->setFont(MenuFont(l.points, l.bold));
        label->move(l.x, l.y);
        label->adjustSize();
    }
    const struct {
        const char16_t *text;
        int y, size, points;
    } buttons[] = {{u"べんきょう", 96, 128, 15}, {u"せいせき", 160, 128, 15}, {u"設定", 224, 128, 15}, {u"?", 288, 48, 18}};
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromUtf16(b.text), window);
        button->setFont(MenuFont(b.points, false));
        button->setGeometry(504, b.y, b.size, 48);
    }
    end->setFont(MenuFont(15, false));
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("もれぽ１"));
    window.setFixedSize(648, 488);
    auto *button = new QPushButton(QStringLiteral("おわり"), &window);
    button->setGeometry(504, 352, 128, 48);
    if (qEnvironmentVariableIsSet("MOREPO_BARE_TEXTS"))
        AddMenuTexts(&window, button);
    window.show();
    return app.exec();
}
