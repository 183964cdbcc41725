#include "core/Module1.h"

#include "core/AppState.h"

QString MinuteSuffix(int minutes)
{
    if (minutes == 0)
        return QStringLiteral("ふん");
    switch (qAbs(minutes) % 10) {
    case 2: case 5: case 7: case 9:
        return QStringLiteral("ふん");
    default:
        return QStringLiteral("ぷん");
    }
}

QString KindTitle(int kind)
{
    struct Title { const char16_t *text; int spaces; bool wideSpace; };
    static const Title titles[25] = {
        {u"もののかず１", 33, false},
        {u"かずをくらべる１(１～５)", 19, true},
        {u"もののかず２", 33, false},
        {u"かずをくらべる２(１～１０)", 17, true},
        {u"おおきなかずをえらぶ１(１～１０)", 13, false},
        {u"かずのじゅんばん１(じゅんばんにならべる)", 5, false},
        {u"かずのじゅんばん２(なんばんめ)", 15, false},
        {u"かずのじゅんばん３(あなうめ)", 17, false},
        {u"あといくつ１(１０)", 27, false},
        {u"いくつといくつ１(１～１０)", 19, false},
        {u"あわせていくつ１", 29, false},
        {u"のこりはいくつ１", 29, false},
        {u"いくつおおい１", 31, false},
        {u"いくつといくつ２", 29, false},
        {u"おおきなかずをえらぶ２(１～２０)", 13, false},
        {u"かずのじゅんばん４(あなうめ：１１～２０)", 5, false},
        {u"かずのじゅんばん５(じゅんばんにならべる：１１～２０)", 0, false},
        {u"しきをつくる１(たしざん/くりあがりなし)", 6, false},
        {u"しきをつくる２(ひきざん/くりさがりなし)", 6, false},
        {u"しきをつくる３(たしざん/くりあがりあり)", 6, false},
        {u"しきをつくる４(ひきざん/くりさがりあり)", 6, false},
        {u"しきをつくる５(たしざん/ひきざん)", 12, false},
        {u"おおきなかずをえらぶ３(１～１００)", 11, false},
        {u"かずのじゅんばん６(あなうめ：２1～１００)", 4, false},
        {u"かずのじゅんばん７(じゅんばんにならべる：２１～１００)", 0, false},
    };
    if (kind < 1 || kind > 25)
        return QString();
    const Title &t = titles[kind - 1];
    QString title = QString::fromUtf16(t.text) + QString(t.spaces, QLatin1Char(' '));
    if (t.wideSpace)
        title += QChar(0x3000);
    return title;
}

void ResetSlots()
{
    AppState &app = App();
    for (int n = 1; n <= 10; ++n) {
        for (int i = 1; i <= 5; ++i)
            app.SlotNumbers[i][n] = 0;
        for (int i = 1; i <= 2; ++i) {
            app.SlotGiven[i][n].clear();
            app.SlotCorrect[i][n].clear();
            app.SlotHint[i][n].clear();
        }
        app.SlotKind[n] = 0;
        app.SlotResult[n] = 0;
        app.SlotQuestion[n].clear();
    }
}
