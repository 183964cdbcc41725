/*
 * Shows a table of up to five players, or of the one chosen pupil when CurrentPupil() is not 0,
 * with their laps, island place and set counts. Load sizes the grid, writes the headings and calls
 * FillRow for each player, which gets its place text and picture number from PlaceOf. Row r holds
 * App().Players[r] when no pupil is chosen, and the click handler relies on this to turn a row
 * back into a player. It passes the choice on through App().CurrentPlayer and CurrentName, which
 * the next screen reads.
 */
#include "records/frmSeiseki1.h"

#include "core/AppState.h"
#include "core/Grid.h"
#include "core/Layout.h"
#include "core/Navigator.h"
#include "core/Pictures.h"
#include "core/ScreenParts.h"
#include "core/TextCodec.h"
#include "school/School.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

const QColor RecordBlue(0, 128, 255);

}  // namespace

frmSeiseki1::frmSeiseki1()
{
    setObjectName(QStringLiteral("frmSeiseki1"));
    SetBackColour(this, RecordBlue);

    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("もれぽになれるかな!?"), 360, 120, 22, true);
    lblSubTitle = MakeLabel(this, QStringLiteral("lblSubTitle"), QStringLiteral("みんな の せいせきひょう"), 480, 840,
                            15, true);
    SetTransparent(lblSubTitle, QColor(255, 255, 160));

    // One heading row and five player rows; the 6 in Load's row heights and its limit of 5 players
    // go with this size.
    msgSeiseki = new Grid(6, 8, this);
    msgSeiseki->setObjectName(QStringLiteral("msgSeiseki"));
    SetMark(msgSeiseki, "1");
    // Small type in narrow columns: a header that does not fit takes two lines.
    msgSeiseki->setFont(QFont(DesignFace, 8));
    msgSeiseki->setTextElideMode(Qt::ElideNone);
    msgSeiseki->setIconSize(QSize(32, 32));
    msgSeiseki->setWordWrap(true);
    PlaceTwips(msgSeiseki, 240, 1440, 9240, 4380);

    lblDetail = MakeLabel(this, QStringLiteral("lblDetail"),
                          QStringLiteral("なまえをマウスでおすと、もっとくわしいせいせきがみられるよ。"), 360, 5940, 12);
    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("もどる"), 7560, 6420, 1800, 600, 14);

    // These labels are never shown; they only hold the pixmaps that FillRow copies into the grid.
    // Their indexes are the picture numbers of PlaceOf, and they must be loaded before Load runs.
    for (int i = 0; i < 6; ++i) {
        Img_Pic[i] = MakePicture(this, QStringLiteral("Img_Pic(%1)").arg(i), 0, 0, 480, 480);
        SetPicture(Img_Pic[i], PiecePicture(i));
        Img_Pic[i]->hide();
    }

    On(msgSeiseki, &Grid::Clicked, &frmSeiseki1::msgSeiseki_Click);
    On(cmdCancel, &QPushButton::clicked, &frmSeiseki1::cmdCancel_Click);

    Load();
}

// The picture changes on arrival at a landmark (5, 9, 13, 17 and 21) and stays the same on the way
// to the next. Position 7 gives picture 1 and a two-line text, position 9 gives picture 2. A
// number that no test matches, such as 22, falls through to the last text with picture 5.
frmSeiseki1::Place frmSeiseki1::PlaceOf(int position)
{
    const QString pad(6, QLatin1Char(' '));
    const QString lineBreak = QStringLiteral("\r\n");
    // Each line is padded by itself, so the second starts level with the first.
    auto two = [&](const char16_t *first, const char16_t *second) {
        return pad + QString::fromUtf16(first) + lineBreak + pad + QString::fromUtf16(second);
    };
    auto one = [&](const char16_t *text) { return pad + QString::fromUtf16(text); };
    if (position == 0)
        return {0, one(u"さんばし(スタート)")};
    if (position >= 1 && position <= 4)
        return {0, two(u"ケーキやさんへいく", u"とちゅう")};
    if (position == 5)
        return {1, one(u"ケーキやさん")};
    if (position >= 6 && position <= 8)
        return {1, two(u"ゆうえんちへいく", u"とちゅう")};
    if (position == 9)
        return {2, one(u"ゆうえんち")};
    if (position >= 10 && position <= 12)
        return {2, one(u"とうだいへいくとちゅう")};
    if (position == 13)
        return {3, one(u"とうだい")};
    if (position >= 14 && position <= 16)
        return {3, one(u"はしへいくとちゅう")};
    if (position == 17)
        return {4, one(u"はし")};
    if (position >= 18 && position <= 20)
        return {4, one(u"きをめざしているところ")};
    if (position == 21)
        return {5, one(u"き")};
    return {5, two(u"ゴールをめざしている", u"ところ")};
}

// A player still on the first round gets an empty cell rather than a 0; 2 laps give a space, the 2
// and the word for rounds.
QString frmSeiseki1::LapText(int laps)
{
    return laps == 0 ? QString() : QLatin1Char(' ') + QString::number(laps) + QStringLiteral("しゅう");
}

void frmSeiseki1::Load()
{
    ScaleLayout(this);
    msgSeiseki->SetRedraw(false);
    const int w = msgSeiseki->WidthTwips();
    // The 0 marks column 3, which is set apart below. The other shares add up to 0.65 and column 3
    // takes what 0.66 leaves, so about a hundredth of the width stays free. Whoever changes a
    // share must change the 0.66 as well.
    const double shares[8] = {0.15, 0.1, 0.06, 0, 0.1, 0.06, 0.12, 0.06};
    for (int c = 0; c < 8; ++c)
        if (c != 3)
            msgSeiseki->SetColWidth(c, int(std::floor(w * shares[c])));
    msgSeiseki->SetColWidth(3, w - int(std::floor(w * 0.66)));
    const int rowHeight = int(std::lround(msgSeiseki->HeightTwips() / 6.0));
    for (int r = 0; r < 6; ++r)
        msgSeiseki->SetRowHeight(r, rowHeight);

    // Each header in its words: a narrow column breaks it between them.
    const QStringList headers[8] = {{QStringLiteral("なまえ")},
                                    {QStringLiteral("しゅう"), QStringLiteral("かいすう")},
                                    {QStringLiteral("ﾚﾍﾞﾙ")},
                                    {QStringLiteral("げんざいち")},
                                    {QStringLiteral("しけん"), QStringLiteral("かいすう")},
                                    {QStringLiteral("ごうかく")},
                                    {QStringLiteral("れんしゅう"), QStringLiteral("かいすう")},
                                    {QStringLiteral("ごうかく")}};
    for (int c = 0; c < 8; ++c) {
        // SetCell chooses the cell that the calls after it write to and align, so it has to come
        // first each time.
        msgSeiseki->SetCell(0, c);
        msgSeiseki->SetCellWords(headers[c]);
        msgSeiseki->SetRangeAlignment(Qt::AlignHCenter);
    }
    // The chosen pupil is in Players[0], while the players of this PC start at Players[1].
    if (CurrentPupil() != 0) {
        // At school: the one pupil chosen from the class; their sets are on the server.
        FillRow(1, App().Players[0]);
        lblDetail->hide();
    } else {
        // PlayerCount may be larger than the table, which has room for five below the headings;
        // rows without a player stay blank.
        for (int i = 1; i <= qMin<int>(App().PlayerCount, 5); ++i)
            FillRow(i, App().Players[i]);
    }
    // Fitting comes after the headings and rows are in, and before drawing is switched on again,
    // so the columns are not seen to move.
    msgSeiseki->FitWordsInColumns();
    msgSeiseki->SetRedraw(true);
}

void frmSeiseki1::FillRow(int row, const PlayerRecord &p)
{
    const Place place = PlaceOf(p.Position);
    const QString cells[8] = {p.Name,
                              LapText(p.Laps),
                              QString::number(p.Position),
                              place.text,
                              QString::number(p.TestsTaken),
                              QString::number(p.TestsPassed),
                              QString::number(p.PracticeTaken),
                              QString::number(p.PracticePassed)};
    for (int c = 0; c < 8; ++c) {
        msgSeiseki->SetCell(row, c);
        msgSeiseki->SetCellText(cells[c]);
        // Counts are set to the right; the name and the place keep the grid's own alignment.
        if (c != 0 && c != 3)
            msgSeiseki->SetRangeAlignment(Qt::AlignRight);
    }
    msgSeiseki->SetCell(row, 3);
    msgSeiseki->SetCellPicture(Img_Pic[place.picture]->pixmap());
    // The picture's number is kept with the cell, so it can be read back without comparing
    // pixmaps.
    msgSeiseki->item(row, 3)->setData(Qt::UserRole, place.picture);
}

void frmSeiseki1::msgSeiseki_Click()
{
    const int r = msgSeiseki->Row();
    // The header row names no player; a pupil's history is not on this PC.
    if (r < 1 || r > App().PlayerCount || CurrentPupil() != 0)
        return;
    // Both must be set before the screen changes, because frmSeiseki2 reads them while it is being
    // built. The name is trimmed here, though the table shows it as stored.
    App().CurrentPlayer = qint16(r);
    App().CurrentName = TrimSpaces(App().Players[r].Name);
    ShowScreen(QStringLiteral("frmSeiseki2"), this);
}

void frmSeiseki1::cmdCancel_Click()
{
    ShowScreen(QStringLiteral("frmMenu"), this);
}
