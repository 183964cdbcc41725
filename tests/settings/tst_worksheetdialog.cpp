// The guardian's worksheet dialog: every control is named for a screen reader,
// the kinds are listed by title, a chosen set is saved as a PDF where the
// guardian said, and a refusal or a failed write says so and loses nothing.
#include "core/Layout.h"
#include "settings/WorksheetDialog.h"
#include "settings/frmSettei.h"
#include "study/Kinds.h"
#include "tests/common/TestEnvironment.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

// Drives the worksheet dialog through its own widgets and checks what comes out: messages, the PDF
// on disk and the help topic. Each test creates its TestEnvironment before the dialog, so the
// environment is destroyed after it and can record everything the dialog reports. Tests that save
// replace chooseFile with a function returning a fixed path, so no real file chooser opens and
// waits for a user.
class TestWorksheetDialog : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test.
    void initTestCase() { RegisterFonts(); }

    void everyControlIsNamed()
    {
        TestEnvironment env;
        WorksheetDialog dialog;
        // Only buttons, lists and spin boxes are checked, as findChildren() also returns inner
        // helper widgets. A failure prints the object name of the control.
        for (QWidget *control : dialog.findChildren<QWidget *>()) {
            if (qobject_cast<QPushButton *>(control) || qobject_cast<QListWidget *>(control)
                || qobject_cast<QSpinBox *>(control))
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(dialog.lstKinds->count(), KindCount);
        // Rows count from 0 and kinds from 1, so row 17 must show the title of kind 18.
        QVERIFY(dialog.lstKinds->item(17)->text().contains(QString::fromUtf16(Traits(18).title)));
        QCOMPARE(dialog.spnSheets->minimum(), 1);

        frmSettei settings;
        QCOMPARE(settings.cmdPrint->text(), QStringLiteral("プリント"));
        QCOMPARE(settings.cmdPrint->accessibleName(), QStringLiteral("プリント"));
        // The settings screen is never shown here, so isVisible() would be false in any case;
        // isHidden() tells whether the button itself was hidden.
        QVERIFY(!settings.cmdPrint->isHidden());
    }

    void savesTheChosenKindsWhereTheGuardianSaid()
    {
        TestEnvironment env;
        WorksheetDialog dialog;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("print.pdf"));
        QStringList asked;
        // Noting each suggested name also tells how often the chooser was asked for.
        dialog.chooseFile = [&](QWidget *, const QString &suggested) {
            asked.append(suggested);
            return path;
        };
        // No kind: asked for one, no file chooser.
        dialog.cmdSave->click();
        QCOMPARE(env.messages->calls.size(), 1);
        QCOMPARE(env.messages->calls[0].text, QStringLiteral("問題の種類を１つ以上選んでください。"));
        QVERIFY(asked.isEmpty());

        // Rows 0 and 21 are kinds 1 and 22.
        dialog.lstKinds->item(0)->setCheckState(Qt::Checked);
        dialog.lstKinds->item(21)->setCheckState(Qt::Checked);
        dialog.spnSheets->setValue(2);
        env.random->values.enqueue(0.25);
        dialog.cmdSave->click();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].endsWith(QStringLiteral("もれぽ１プリント.pdf")));
        QCOMPARE(env.messages->calls.size(), 2);
        QVERIFY(env.messages->calls[1].text.startsWith(QStringLiteral("プリントを保存しました。")));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Page objects are counted in the raw bytes. The (?!s) in the pattern leaves out /Pages,
        // the page tree, and 2 kinds × 2 sheets × 2 for the keys gives 8.
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // Two kinds, two sheets each, every sheet with its key: at least eight pages.
        QVERIFY(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))) >= 8);
    }

    void aFailedWriteSaysWhatAndKeepsTheOldFile()
    {
        TestEnvironment env;
        WorksheetDialog dialog;
        QTemporaryDir folder;
        // An ordinary file stands where the path needs a folder, so afile/x.pdf cannot be created
        // whatever rights the user has.
        const QString blocker = folder.filePath(QStringLiteral("afile"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
        file.close();
        dialog.chooseFile = [&](QWidget *, const QString &) { return blocker + QStringLiteral("/x.pdf"); };
        dialog.lstKinds->item(4)->setCheckState(Qt::Checked);
        env.random->values.enqueue(0.5);
        dialog.cmdSave->click();
        QCOMPARE(env.messages->calls.size(), 1);
        QVERIFY2(env.messages->calls[0].text.startsWith(
                     QStringLiteral("プリントのPDF（%1/x.pdf）を保存できませんでした。").arg(blocker)),
                 qPrintable(env.messages->calls[0].text));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file in the way must keep its contents; the failed save may not replace it with a
        // folder or a PDF.
        QCOMPARE(file.readAll(), QByteArray("keep"));
    }

    void helpOpensItsTopic()
    {
        TestEnvironment env;
        WorksheetDialog dialog;
        dialog.cmdHelp->click();
        // Comparing the whole list proves that help was opened exactly once.
        QCOMPARE(env.help->topics, QList<int>{WorksheetDialog::HelpTopic});
    }
};

QTEST_MAIN(TestWorksheetDialog)
#include "tst_worksheetdialog.moc"
