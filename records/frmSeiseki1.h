#pragma once
// Everybody's record table: one row per player with laps, level, the place on
// the island and the sets taken and passed; a row opens that player's pages.
#include "core/Form.h"
#include "core/Records.h"

#include <QString>
#include <array>

class Grid;
class QLabel;
class QPushButton;

class frmSeiseki1 : public Form {
    Q_OBJECT
public:
    frmSeiseki1();

    QLabel *lblTitle;
    QLabel *lblSubTitle;
    QLabel *lblDetail;
    QPushButton *cmdCancel;
    Grid *msgSeiseki;
    std::array<QLabel *, 6> Img_Pic;

    void msgSeiseki_Click();
    void cmdCancel_Click();

    // The picture (0..5) and text of the place column for a player's position.
    struct Place {
        int picture;
        QString text;
    };
    static Place PlaceOf(int position);
    static QString LapText(int laps);

protected:
    void BackAction() override { cmdCancel_Click(); }

private:
    void Load();
    void FillRow(int row, const PlayerRecord &player);
};
