// The order panel of the settings screen: the kinds in the order the practice
// list offers them; the positions some player has passed stay where they are.
#include "settings/frmSettei.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Layout.h"
#include "core/Module1.h"
#include "study/Kinds.h"
#include "core/ScreenParts.h"
#include "core/Services.h"
#include "core/Waits.h"
#include "core/WordLines.h"

#include <QListWidget>
#include <QPushButton>
#include <algorithm>

QString frmSettei::OrderEntry(int kind)
{
    return KindTitle(kind) + QString(50, QLatin1Char(' ')) + QStringLiteral("%1").arg(kind, 2, 10, QLatin1Char('0'));
}

void frmSettei::BuildOrderPanel()
{
    lstOrder = new QListWidget(this);
    lstOrder->setObjectName(QStringLiteral("lstOrder"));
    lstOrder->setAccessibleName(QStringLiteral("出題順"));
    SetMark(lstOrder, "1");
    lstOrder->setFont(QFont(DesignFace, 10));
    // The kind number at the end of each entry is for the program, not the eye:
    // only the title is shown, whole, a long one on two lines.
    lstOrder->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstOrder->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // 25 entries never fit; the lines fit beside it
    lstOrder->setTextElideMode(Qt::ElideNone);
    lstOrder->setItemDelegate(new WordLinesDelegate(lstOrder));
    PlaceTwips(lstOrder, 3120, 1380, 5160, 4680);
    cmdUp = MakeButton(this, QStringLiteral("cmdUp"), QStringLiteral("▲"), 8460, 2520, 540, 540, 12);
    cmdDown = MakeButton(this, QStringLiteral("cmdDown"), QStringLiteral("▼"), 8460, 3240, 540, 540, 12);
    cmdUp->setAccessibleName(QStringLiteral("上へ"));
    cmdDown->setAccessibleName(QStringLiteral("下へ"));
    cmdApplyOrder = MakeButton(this, QStringLiteral("cmdApplyOrder"), QStringLiteral("適用"), 7800, 6240, 1200, 540,
                               11, false);

    On(cmdUp, &QPushButton::clicked, &frmSettei::cmdUp_Click);
    On(cmdDown, &QPushButton::clicked, &frmSettei::cmdDown_Click);
    On(cmdApplyOrder, &QPushButton::clicked, &frmSettei::cmdApplyOrder_Click);
}

void frmSettei::LoadOrderPanel()
{
    const AppState &app = App();
    for (int i = 1; i <= 25; ++i) {
        const int kind = app.KindOrder[i].Kind;
        auto *entry = new QListWidgetItem(OrderEntry(kind), lstOrder);
        entry->setData(ShownLengthRole, int(KindTitle(kind).trimmed().size()));
    }
    FarthestPosition = 0;
    for (int i = 1; i <= app.PlayerCount; ++i)
        FarthestPosition = std::max(FarthestPosition, app.Players[i].Position);
}

int frmSettei::ChosenOrderEntry() const
{
    // An entry only made current by the focus is not chosen.
    const QListWidgetItem *item = lstOrder->currentItem();
    return item && item->isSelected() ? lstOrder->row(item) : -1;
}

void frmSettei::MoveOrderEntry(int from, int to)
{
    QListWidgetItem *item = lstOrder->takeItem(from);
    lstOrder->insertItem(to, item);
    lstOrder->setCurrentRow(to);
}

void frmSettei::cmdUp_Click()
{
    const int k = ChosenOrderEntry();
    if (k < 0) {
        ShowMessage(this, QStringLiteral("順序を変更する問題を選択してください。"));
        lstOrder->setFocus();
        return;
    }
    if (k == 0) {
        ShowMessage(this, QStringLiteral("これ以上、上に移動できません。"));
        return;
    }
    if (k > FarthestPosition)
        MoveOrderEntry(k, k - 1);
    else
        ShowMessage(this, QStringLiteral("すでに回答を済ませた人がいるので変更できません。"));
}

void frmSettei::cmdDown_Click()
{
    const int k = ChosenOrderEntry();
    if (k < 0) {
        ShowMessage(this, QStringLiteral("順序を変更する問題を選択してください。"));
        lstOrder->setFocus();
        return;
    }
    if (k == lstOrder->count() - 1) {
        ShowMessage(this, QStringLiteral("これ以上、下に移動できません。"));
        return;
    }
    if (k >= FarthestPosition)
        MoveOrderEntry(k, k + 1);
    else
        ShowMessage(this, QStringLiteral("すでに回答を済ませた人がいるので変更できません。"));
}

void frmSettei::cmdApplyOrder_Click()
{
    AppState &app = App();
    std::array<OrderRecord, 26> order = app.KindOrder;
    for (int i = 0; i < 25 && i < lstOrder->count(); ++i)
        order[i + 1].Kind = qint16(lstOrder->item(i)->text().right(2).toInt());
    // An order file read damaged would be written back damaged: the practice
    // list would lose kinds for good.
    if (!IsEveryKindOnce(order)) {
        ShowMessage(this, QStringLiteral("出題順のファイル（Order1.dat）が正しく読み込めなかったため、"
                                         "出題順を変更できません。"));
        return;
    }
    if (!SaveKindOrder(order)) {
        ShowMessage(this, QStringLiteral("出題順のファイル（Order1.dat）に書き込めませんでした。"
                                         "出題順は変更されていません。"));
        return;
    }
    app.KindOrder = order;
    ShowMessage(this, QStringLiteral("出題順の変更を行いました。"));
}
