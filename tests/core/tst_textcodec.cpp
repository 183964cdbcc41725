// Code page 932 both ways: the shortcut for printable ASCII gives what the
// converter itself gives, and other text (control codes the code page moves,
// Japanese) still goes through the converter.
#include "core/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

class TestTextCodec : public QObject {
    Q_OBJECT

private slots:
    void sameAsTheConverter_data()
    {
        QTest::addColumn<QString>("text");
        QString ascii;
        for (int c = 0; c < 128; ++c)
            ascii += QChar(c);
        QTest::newRow("every ASCII code") << ascii;
        QTest::newRow("printable ASCII") << ascii.mid(0x20, 0x5f);
        QTest::newRow("a stamp") << QStringLiteral("20260601 210503 ");
        QTest::newRow("backslash and tilde") << QStringLiteral("a\\b~c");
        QTest::newRow("a name") << QStringLiteral("はなこ");
        QTest::newRow("mixed") << QStringLiteral("ゆい2ｱ～－①");
        QTest::newRow("empty") << QString();
    }
    void sameAsTheConverter()
    {
        QFETCH(QString, text);
        QStringEncoder encoder("windows-31j");
        const QByteArray bytes = encoder.encode(text);
        QCOMPARE(ToCp932(text), bytes);
        QCOMPARE(Cp932Length(text), int(bytes.size()));
        QStringDecoder decoder("windows-31j");
        QCOMPARE(FromCp932(bytes), decoder.decode(bytes));
    }

    // A byte that starts no character stands as U+FFFD and what follows it
    // still reads, however many such bytes came before.
    void damagedBytesLeaveTheRestReadable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("before a name") << QByteArray("\x80\x82\xa0") << QStringLiteral("\uFFFDあ");
        QTest::newRow("inside a name") << QByteArray("\x82\xa0\x80\x82\xa2") << QStringLiteral("あ\uFFFDい");
        QTest::newRow("two of them") << QByteArray("\x80\x82\xa0\xfd\x82\xa2") << QStringLiteral("\uFFFDあ\uFFFDい");
        QTest::newRow("a cut lead byte") << QByteArray("\x82\xa0\x82") << QStringLiteral("あ\uFFFD");
    }
    void damagedBytesLeaveTheRestReadable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(FromCp932(bytes), text);
        QCOMPARE(FromCp932(QByteArray("\x82\xa4")), QStringLiteral("う"));  // and the next text too
    }

    void unknownCharactersStillRefused()
    {
        QCOMPARE(Cp932Length(QStringLiteral("😀")), -1);
        QCOMPARE(Cp932Length(QStringLiteral("abc")), 3);
    }
};

QTEST_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
