/*
 * Lets the user tick kinds of problem and a number of sheets, and turns them into one
 * WorksheetRequest that goes either to a PDF or to a printer. save() and print() take the same
 * path: stop if no kind is ticked, fix the request, ask for the file or printer, then produce the
 * sheets. Cancelling that question ends either one silently. Saving reports both success and
 * failure, printing only failure.
 */
#include "settings/WorksheetDialog.h"

#include "core/Layout.h"
#include "core/Services.h"
#include "print/SheetPainter.h"
#include "study/Kinds.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, const QString &spoken)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(spoken);
    // Push buttons in a QDialog are auto-default otherwise, and Enter pressed in the sheet count
    // could then start a save.
    button->setAutoDefault(false);
    return button;
}

QString AskForFile(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("プリントをPDFで保存"), suggested,
                                        QStringLiteral("PDF (*.pdf)"));
}

}  // namespace

WorksheetDialog::WorksheetDialog(QWidget *parent) : QDialog(parent), chooseFile(&AskForFile)
{
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(QStringLiteral("プリント"));
    setAccessibleName(QStringLiteral("プリント"));
    QFont face(DesignFace);
    face.setPointSize(11);
    // Must come before the list is measured below, because the row widths depend on this face.
    setFont(face);

    lblKinds = new QLabel(QStringLiteral("問題の種類（いくつでも選べます）"), this);
    lblKinds->setObjectName(QStringLiteral("lblKinds"));
    lstKinds = new QListWidget(this);
    lstKinds->setObjectName(QStringLiteral("lstKinds"));
    lstKinds->setAccessibleName(QStringLiteral("問題の種類"));
    lblKinds->setBuddy(lstKinds);
    for (int kind = 1; kind <= KindCount; ++kind) {
        auto *row = new QListWidgetItem(QStringLiteral("%1　%2").arg(kind, 2).arg(QString::fromUtf16(Traits(kind).title)),
                                        lstKinds);
        // chosenKinds() reads the number from here, so the row's text can change without affecting
        // which kind is printed.
        row->setData(Qt::UserRole, kind);
        // Without the selectable flag a row is never highlighted, so the tick is the only sign
        // that a kind is chosen.
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Needed even though nothing is ticked yet: a list item shows no check box until it has a
        // check state.
        row->setCheckState(Qt::Unchecked);
    }
    // Wide enough for the longest title, so no row is cut.
    lstKinds->setMinimumSize(lstKinds->sizeHintForColumn(0) + 2 * lstKinds->frameWidth()
                                 + lstKinds->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8,
                             320);
    // The minimum width was measured with all rows in place; rows added after that point could be
    // cut with no way to scroll to the rest.
    lstKinds->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    lblSheets = new QLabel(QStringLiteral("枚数（種類ごと）"), this);
    lblSheets->setObjectName(QStringLiteral("lblSheets"));
    spnSheets = new QSpinBox(this);
    spnSheets->setObjectName(QStringLiteral("spnSheets"));
    spnSheets->setAccessibleName(lblSheets->text());
    // The spin box keeps its value within these limits, so request() passes it on without a check.
    spnSheets->setRange(1, MostSheets);
    spnSheets->setSuffix(QStringLiteral(" 枚"));
    lblSheets->setBuddy(spnSheets);

    cmdSave = Button(this, "cmdSave", QStringLiteral("PDFで保存…"), QStringLiteral("PDFで保存"));
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("印刷…"), QStringLiteral("印刷"));
    cmdHelp = Button(this, "cmdHelp", QStringLiteral("ヘルプ"), QStringLiteral("ヘルプ"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("閉じる"), QStringLiteral("閉じる"));
    // Printing is offered only where the system knows a printer.
    const bool printer = !QPrinterInfo::availablePrinterNames().isEmpty();
    cmdPrint->setEnabled(printer);
    if (!printer)
        cmdPrint->setToolTip(QStringLiteral("プリンターが見つかりません。PDFで保存してから印刷してください。"));

    auto *sheets = new QHBoxLayout;
    sheets->addWidget(lblSheets);
    sheets->addWidget(spnSheets);
    sheets->addStretch();
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {cmdSave, cmdPrint, cmdHelp, cmdClose})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblKinds);
    layout->addWidget(lstKinds);
    layout->addLayout(sheets);
    layout->addWidget(new QLabel(QStringLiteral("どのプリントにも、最後に答えのページがつきます。"), this));
    layout->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, &WorksheetDialog::save);
    connect(cmdPrint, &QPushButton::clicked, this, &WorksheetDialog::print);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { Services::help().show(this, HelpTopic); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

QList<int> WorksheetDialog::chosenKinds() const
{
    QList<int> kinds;
    for (int i = 0; i < lstKinds->count(); ++i)
        if (lstKinds->item(i)->checkState() == Qt::Checked)
            kinds.append(lstKinds->item(i)->data(Qt::UserRole).toInt());
    return kinds;
}

// Tells the user itself when nothing is ticked, so callers just return on false.
bool WorksheetDialog::anyKindChosen()
{
    if (!chosenKinds().isEmpty())
        return true;
    Services::messages().inform(this, QStringLiteral("問題の種類を１つ以上選んでください。"), MessageTitle);
    return false;
}

WorksheetRequest WorksheetDialog::request() const
{
    WorksheetRequest request;
    request.kinds = chosenKinds();
    request.sheets = spnSheets->value();
    // Spreads a fraction over the 32-bit range, as the factor is 2 to the power 32: 0.5 becomes
    // 2147483648. next() must stay below 1, since 1 itself would not fit a quint32.
    request.seed = quint32(Services::random().next() * 4294967296.0);
    return request;
}

void WorksheetDialog::save()
{
    if (!anyKindChosen())
        return;
    // Taken once and kept, because each call of request() draws a new seed.
    const WorksheetRequest chosen = request();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = chooseFile(this, QDir(folder).filePath(QStringLiteral("もれぽ１プリント.pdf")));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteWorksheetPdf(path, chosen, &error)) {
        Services::messages().inform(this, error, MessageTitle);
        return;
    }
    // Qt keeps paths with forward slashes; on Windows the message shows them with backslashes, as
    // the user knows them.
    Services::messages().inform(this, QStringLiteral("プリントを保存しました。\n%1").arg(QDir::toNativeSeparators(path)),
                                MessageTitle);
}

void WorksheetDialog::print()
{
    if (!anyKindChosen())
        return;
    const WorksheetRequest chosen = request();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("もれぽ１ プリント"));
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The page is set up before this point so that the dialog starts from it. The dialog puts the
    // user's choices into the same printer object, which is then painted on.
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The sheets are drawn only after the dialog was accepted, so a cancelled print costs no
    // drawing.
    if (!PaintWorksheets(printer, DrawSheets(chosen)))
        Services::messages().inform(this, QStringLiteral("プリントを印刷できませんでした。プリンターを確かめてください。"),
                                    MessageTitle);
}
