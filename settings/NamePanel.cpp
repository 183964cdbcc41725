// The name panel of the settings screen: adding, renaming and deleting players.
#include "settings/frmSettei.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/PlayersFile.h"
#include "core/ScreenParts.h"
#include "core/Services.h"
#include "core/TextCodec.h"
#include "core/Waits.h"
#include "settings/PlayerNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

QRadioButton *Option(QGroupBox *frame, const char *name, const QString &caption, int top)
{
    // Qt makes radio buttons with the same parent exclude each other, so creating them in the
    // frame is what makes 追加, 変更 and 削除 one choice.
    auto *option = new QRadioButton(caption, frame);
    option->setObjectName(QLatin1String(name));
    SetMark(option, "1");
    PlaceTwips(option, 240, top, 1800, 360);
    return option;
}

// What the guardian reads when a file could not be changed: nothing has.
QString FailureText(NameResult result)
{
    // A result not named here gets the write failure's text, so a new NameResult needs its own
    // test. Callers come here only when the result is not Done.
    if (result == NameResult::HistoryFailed)
        return QStringLiteral("記録ファイル（Kiroku1*.dat）を作成・削除・変更できませんでした。"
                              "名前の登録は変更されていません。");
    if (result == NameResult::PlayersChanged)
        return QStringLiteral("名前のファイル（Player1.dat）が、もれぽ１を起動したあとで、ほかで書き換えられています。"
                              "名前がなくならないよう、名前の登録は変更していません。"
                              "もれぽ１を終わらせて、起動し直してください。");
    return QStringLiteral("名前のファイル（Player1.dat）に書き込めませんでした。名前の登録は変更されていません。");
}

}  // namespace

void frmSettei::BuildNamePanel()
{
    lblName = MakeLabel(this, QStringLiteral("lblName"), QStringLiteral("名前"), 3120, 1380, 11);
    SetTransparent(lblName, Qt::black);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    SetMark(txtName, "1");
    txtName->setFont(QFont(DesignFace, 11));
    PlaceTwips(txtName, 3120, 1680, 3240, 420);
    lblName->setBuddy(txtName);

    lstName = new QListWidget(this);
    lstName->setObjectName(QStringLiteral("lstName"));
    lstName->setAccessibleName(QStringLiteral("登録されている名前"));
    SetMark(lstName, "1");
    lstName->setFont(QFont(DesignFace, 11));
    PlaceTwips(lstName, 3120, 2220, 3240, 2160);

    frmSelect = new QGroupBox(QStringLiteral("処理"), this);
    frmSelect->setObjectName(QStringLiteral("frmSelect"));
    SetMark(frmSelect, "1");
    PlaceTwips(frmSelect, 6720, 1380, 2280, 1860);
    optInsert = Option(frmSelect, "optInsert", QStringLiteral("追加"), 420);
    optAmend = Option(frmSelect, "optAmend", QStringLiteral("変更"), 870);
    optDel = Option(frmSelect, "optDel", QStringLiteral("削除"), 1320);

    cmdApplyName = MakeButton(this, QStringLiteral("cmdApplyName"), QStringLiteral("適用"), 7800, 6240, 1200, 540, 11,
                              false);

    // Both signals are needed: the first also follows the keyboard, the second comes when the row
    // already selected is clicked again, which puts its name back in the box.
    On(lstName, &QListWidget::itemSelectionChanged, &frmSettei::lstName_Click);
    On(lstName, &QListWidget::itemClicked, &frmSettei::lstName_Click);
    On(cmdApplyName, &QPushButton::clicked, &frmSettei::cmdApplyName_Click);
    // Enter in the name box is 適用, as a parent typing the first name expects.
    connect(txtName, &QLineEdit::returnPressed, cmdApplyName, &QPushButton::click);
}

// Rebuilds the list from Players, which counts from 1 while the rows count from 0: row 0 is
// Players[1], and lstName_Click relies on that match. A choice of 変更 or 削除 already made is kept,
// even with no names left.
void frmSettei::FillNameList()
{
    lstName->clear();
    for (int i = 1; i <= App().PlayerCount; ++i)
        lstName->addItem(App().Players[i].Name);
    // With no names the only thing to do is to add one.
    if (App().PlayerCount == 0 && !optAmend->isChecked() && !optDel->isChecked())
        optInsert->setChecked(true);
}

void frmSettei::lstName_Click()
{
    QListWidgetItem *item = lstName->currentItem();
    // The signal also comes when a selection is taken away; the box and SelectedPlayer then keep
    // what they had.
    if (!item || !item->isSelected())
        return;
    txtName->setText(TrimSpaces(item->text()));
    SelectedPlayer = qint16(lstName->row(item) + 1);
}

// Makes the checks that all three actions share before one of them can touch the players; AddName,
// AmendName and DeleteName then test only what is their own. The text is handed on as it stands in
// the box, not trimmed.
void frmSettei::cmdApplyName_Click()
{
    const QString typed = txtName->text();
    if (TrimSpaces(typed).isEmpty()) {
        ShowMessage(this, QStringLiteral("名前を入力あるいは選択してください。"));
        txtName->setFocus();
        return;
    }
    if (!optInsert->isChecked() && !optAmend->isChecked() && !optDel->isChecked()) {
        ShowMessage(this, QStringLiteral("処理を選択してください。"));
        return;
    }
    if (App().RecordsFolderMissing) {
        ShowMessage(this, QStringLiteral("記録のフォルダーを作れなかったため、名前の登録・変更・削除はできません。"));
        return;
    }
    // Written now, the names would replace a players file that is there but
    // could not be read: every child's name in it would be lost.
    if (App().PlayersUnreadable) {
        ShowMessage(this, QStringLiteral("名前のファイル（Player1.dat）を読み込めなかったため、"
                                         "名前の登録・変更・削除はできません。"));
        return;
    }
    if (optInsert->isChecked())
        AddName(typed);
    else if (optAmend->isChecked())
        AmendName(typed);
    else
        DeleteName(typed);
    // A cut players file kept as a copy by this change.
    const QString kept = TakePlayersFileNotice();
    // Asked for after each action, also one that was refused; empty means there is nothing to
    // tell.
    if (!kept.isEmpty())
        ShowMessage(this, kept);
}

bool frmSettei::NameFits(const QString &typed)
{
    // The limit is in CP932 bytes, where a full-width character takes two: six of them, or twelve
    // half-width ones, make 12. A negative length means the name cannot be written in CP932, and
    // is tested first because it would pass the other test.
    const int bytes = Cp932Length(TrimSpaces(typed));
    if (bytes < 0) {
        txtName->setFocus();
        ShowMessage(this, QStringLiteral("名前に使えない文字（絵文字など）が含まれています。別の文字で入力してください。"));
        return false;
    }
    if (bytes > 12) {
        txtName->setFocus();
        ShowMessage(this, QStringLiteral("名前は全角で６文字、半角で１２文字以内で入力してください。"));
        return false;
    }
    return true;
}

void frmSettei::AddName(const QString &typed)
{
    if (App().PlayerCount >= 5) {
        ShowMessage(this, QStringLiteral("既に５人登録されています。追加の前に削除を行ってください。"));
        return;
    }
    if (!NameFits(typed))
        return;
    const NameResult result = AddPlayer(StoredName(typed));
    if (result != NameResult::Done) {
        ShowMessage(this, FailureText(result));
        return;
    }
    // After a successful AddPlayer the new player is the last one, so PlayerCount is its number.
    // SelectedPlayer is set by hand below, since adding a row does not select it.
    lstName->addItem(App().Players[App().PlayerCount].Name);
    txtName->clear();
    SelectedPlayer = App().PlayerCount;
}

void frmSettei::AmendName(const QString &typed)
{
    // Nothing chosen yet, or the chosen one was deleted: no player to rename.
    if (SelectedPlayer < 1 || SelectedPlayer > App().PlayerCount) {
        ShowMessage(this, QStringLiteral("変更する名前を一覧から選択してください。"));
        lstName->setFocus();
        return;
    }
    // The stored name is trimmed as lstName_Click trims it for the box, so choosing a name and
    // pressing 適用 without a change ends here.
    if (TrimSpaces(App().Players[SelectedPlayer].Name) == typed) {
        ShowMessage(this, QStringLiteral("名前が変更されていません。"));
        txtName->setFocus();
        return;
    }
    if (!NameFits(typed))
        return;
    const NameResult result = RenamePlayer(SelectedPlayer, StoredName(typed));
    if (result != NameResult::Done) {
        ShowMessage(this, FailureText(result));
        return;
    }
    // Emptied only once the rename is done: after a failure the text stays for another try.
    txtName->clear();
    FillNameList();
    ShowMessage(this, QStringLiteral("名前の変更が終了しました。"));
}

void frmSettei::DeleteName(const QString &typed)
{
    // Also refuses a number left from a longer list: with two names left, a SelectedPlayer of 3
    // stops here.
    if (SelectedPlayer < 1 || SelectedPlayer > App().PlayerCount) {
        ShowMessage(this, QStringLiteral("削除する名前を一覧から選択してください。"));
        lstName->setFocus();
        return;
    }
    // The box must still hold the chosen name, which ties the deletion to what the user sees: if
    // the text was changed after the choice, nothing is deleted, even when it is now another
    // child's name.
    if (TrimSpaces(App().Players[SelectedPlayer].Name) != typed) {
        ShowMessage(this, QStringLiteral("名前が変更されています。"));
        lstName->setFocus();
        return;
    }
    // Asked after the checks, so that a yes leads straight to the deletion.
    if (!AskYesNo(this, QStringLiteral("１回削除するとデータを戻せません。いいですか？")))
        return;
    const NameResult result = DeletePlayer(SelectedPlayer);
    if (result != NameResult::Done) {
        ShowMessage(this, FailureText(result));
        return;
    }
    txtName->clear();
    FillNameList();
}
