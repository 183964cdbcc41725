// Qt's own texts in Japanese: the program's real message boxes show their
// buttons as はい/いいえ/OK whatever the desktop's language.
#include "core/PlatformServices.h"
#include "core/QtTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TestQtTranslation : public QObject {
    Q_OBJECT

    // The buttons' texts of the box the call opens, read while it is open; then it is closed.
    static QStringList ButtonsOfBox(const std::function<void()> &open)
    {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons())
                texts << button->text();
            box->done(0);
        });
        open();
        texts.sort();
        return texts;
    }

private slots:
    void initTestCase()
    {
        // The desktop speaks English; the boxes must not.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm")))
            QSKIP("qtbase_ja.qm is not installed (package qt6-translations-l10n)");
        QVERIFY(InstallQtJapanese());
    }

    void yesNoBoxSpeaksJapanese()
    {
        PlatformMessages messages;
        const QStringList texts = ButtonsOfBox([&] { messages.askYesNo(nullptr, QStringLiteral("けす？"), QString()); });
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[0].startsWith(QStringLiteral("いいえ")), qPrintable(texts.join('|')));
        QVERIFY2(texts[1].startsWith(QStringLiteral("はい")), qPrintable(texts.join('|')));
    }

    void okBoxSpeaksJapanese()
    {
        PlatformMessages messages;
        const QStringList texts = ButtonsOfBox([&] { messages.inform(nullptr, QStringLiteral("おしまい"), QString()); });
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0] == QStringLiteral("OK") || texts[0] == QStringLiteral("ＯＫ"), qPrintable(texts[0]));
    }
};

QTEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
