#include "core/DataLoad.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Leftovers.h"
#include "core/PlayerDelete.h"
#include "core/PlayersFile.h"
#include "core/TextCodec.h"
#include "core/WholeFile.h"

#include <QFile>

namespace {

void Note(const QString &text)
{
    App().StartNotes.append(text);
}

QString PlayerLabel(int index)
{
    const QString name = TrimSpaces(App().Players[index].Name);
    return (name.isEmpty() ? QStringLiteral("%1番目の人").arg(index) : name + QStringLiteral("さん"))
           + QStringLiteral("の記録ファイル（%1）").arg(HistoryBaseName(index));
}

// The places come with the program; without a whole file of them the copy
// built into the program stands in, so the map still shows the island's road.
void LoadPlaces()
{
    QByteArray bytes;
    const FileRead read = ReadWholeFile(DataFileName("place1.dat"), &bytes);
    QList<QByteArray> raw = SplitRecords(bytes, PlaceRecordLength, KindCount);
    if (raw.size() < KindCount) {
        if (read == FileRead::Missing)
            App().MissingFiles.append(QStringLiteral("島の場所のファイル（place1.dat）"));
        else
            Note(QStringLiteral("島の場所のファイル（place1.dat）を正しく読み込めませんでした。"
                                "もとの場所を使います。ファイルはそのまま残してあります。"));
        QFile shipped(QStringLiteral(":/shipped/place1.dat"));
        shipped.open(QIODevice::ReadOnly);
        raw = SplitRecords(shipped.readAll(), PlaceRecordLength, KindCount);
    }
    for (int i = 0; i < raw.size(); ++i)
        App().Places[i + 1] = DecodePlace(raw[i]);
}

// Without its file the order is the kinds' own, 1 to KindCount, as shipped. A
// damaged file is used as read (the practice list offers only real kinds)
// and never written back.
void LoadKindOrder()
{
    AppState &app = App();
    QByteArray bytes;
    // Without a records folder the shipped order is the one there is.
    const QString path = app.RecordsFolderMissing ? app.AppPath + QStringLiteral("/Order1.dat") : DataFileName("Order1.dat");
    const FileRead read = ReadWholeFile(path, &bytes);
    if (read == FileRead::Missing) {
        app.MissingFiles.append(QStringLiteral("出題順のファイル（Order1.dat）"));
        for (int i = 1; i <= KindCount; ++i)
            app.KindOrder[i] = OrderRecord{0, qint16(i)};
        return;
    }
    const QList<QByteArray> raw = SplitRecords(bytes, OrderRecordLength, KindCount);
    for (int i = 0; i < raw.size(); ++i)
        app.KindOrder[i + 1] = DecodeOrder(raw[i]);
    if (!IsEveryKindOnce(app.KindOrder))
        Note(QStringLiteral("出題順のファイル（Order1.dat）を正しく読み込めませんでした。"
                            "れんしゅうの一覧には読めた問題だけを出します。ファイルはそのまま残してあります。"));
}

}  // namespace

void LoadData()
{
    AppState &app = App();
    // Each file is read on its own: one that cannot be read must not keep the
    // players from being read, or the end of the program would write no names.
    LoadPlaces();
    LoadKindOrder();
    // Without a records folder there is no name to read and nowhere to write
    // one; the start has said so once.
    if (app.RecordsFolderMissing) {
        app.PlayersUnreadable = true;
        app.PlayerCount = 0;
        return;
    }

    // A delete cut off where it cannot be finished has renumbered some of the
    // histories: the names of either table would be put over another child's
    // records. No name is shown and nothing is written until it can be finished.
    if (!FinishInterruptedDelete()) {
        app.PlayersUnreadable = true;
        app.PlayerCount = 0;
        Note(QStringLiteral("前回、名前の削除が途中で止まっていて、その続きができませんでした"
                            "（もれぽ１のフォルダーに書き込めないか、途中のファイルが読めません）。名前と記録が入れ替わらないよう、"
                            "今回は名前を出さず、何も保存しません。フォルダーに書き込めるようにしてから、"
                            "もれぽ１を起動し直してください。"));
        return;
    }
    RemoveStaleTemporaries();
    QByteArray bytes;
    const FileRead read = ReadWholeFile(DataFileName("Player1.dat"), &bytes);
    if (read == FileRead::Missing)
        CreateEmptyFile(DataFileName("Player1.dat"));  // a missing file is created empty
    app.PlayersUnreadable = read == FileRead::Unreadable;
    TakePlayersFileAsRead(bytes);
    const QList<QByteArray> raw = SplitRecords(bytes, PlayerRecordLength, 5);
    app.PlayerCount = qint16(raw.size());
    for (int i = 0; i < raw.size(); ++i)
        app.Players[i + 1] = DecodePlayer(raw[i]);
    if (app.PlayersUnreadable) {
        Note(QStringLiteral("名前のファイル（Player1.dat）を読み込めませんでした。名前は出さず、"
                            "このファイルは書き換えません。名前の登録・変更・削除もできません。"));
        return;
    }
    // A back-up copy cut short, say: the names it cut keep their histories
    // where they are, and none of them goes to a name added later.
    if (app.PlayersCut)
        Note(QStringLiteral("名前のファイル（Player1.dat）が、途中で切れています。読めた名前（%1人）だけを出し、"
                            "このファイルは書き換えません。名前を登録・変更・削除するときは、"
                            "もとのファイルと読めなかった名前の記録を、コピーとして残します。")
                 .arg(app.PlayerCount));
    TidyAsideHistories(app.PlayerCount);

    for (int i = 1; i <= app.PlayerCount; ++i) {
        const HistoryCheck check = RecountPlayer(i);
        if (!check.read)
            Note(PlayerLabel(i) + QStringLiteral("を読み込めませんでした。このファイルはそのまま残してあります。"));
        else if (check.damaged > 0)
            Note(PlayerLabel(i) + QStringLiteral("に、こわれた記録が%1件あります。その記録は数えません。")
                                      .arg(check.damaged));
    }
}
