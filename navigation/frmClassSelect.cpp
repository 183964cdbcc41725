/*
 * Offers a button for each class of the kept roster, up to Most, and hands the chosen id to
 * UseClass before frmPupilSelect opens, since that screen's Load filters by CurrentClass(). Open
 * is the way in and skips this screen when there is nothing to choose.
 */
#include "navigation/frmClassSelect.h"

#include "core/Layout.h"
#include "core/Navigator.h"
#include "core/ScreenParts.h"
#include "school/School.h"

#include <QLabel>
#include <QPushButton>

frmClassSelect::frmClassSelect()
{
    setObjectName(QStringLiteral("frmClassSelect"));
    SetBackColour(this, QColor(255, 255, 192));
    lblSelect = MakeLabel(this, QStringLiteral("lblSelect"), QStringLiteral("じぶんの クラスを えらんでください。"), 480,
                          300, 14, true);
    SetTransparent(lblSelect, Qt::black);

    // Three columns of eight, down the columns.
    const QList<SchoolClass> classes = KeptRoster().classes;
    for (int i = 0; i < qMin(Most, int(classes.size())); ++i) {
        // Filled downwards first: i = 9 lands in column 1, row 1, at left 3360, top 1530.
        auto *button = MakeButton(this, QStringLiteral("cmdClass(%1)").arg(i), classes[i].name, 240 + (i / 8) * 3120,
                                  840 + (i % 8) * 690, 3000, 600, 14);
        // The lambda keeps its own copy of the id, because classes and i are gone when a button is
        // clicked.
        const int id = classes[i].id;
        On(button, &QPushButton::clicked, [this, id] {
            UseClass(id);
            ShowScreen(QStringLiteral("frmPupilSelect"), this);
        });
        classes_.append(id);
        cmdClass.append(button);
    }
    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("もどる"), 7560, 6420, 1920, 720, 14);
    On(cmdCancel, &QPushButton::clicked, &frmClassSelect::cmdCancel_Click);

    ScaleLayout(this);
    FitSizedToText(this);
    cmdCancel->setFocus();
}

void frmClassSelect::cmdCancel_Click()
{
    ShowScreen(QStringLiteral("frmMenu"), this);
}

void frmClassSelect::Open(Form *from)
{
    const QList<SchoolClass> classes = KeptRoster().classes;
    if (classes.size() > 1) {
        ShowScreen(QStringLiteral("frmClassSelect"), from);
        return;
    }
    // An empty roster gives class id 0, and the names screen still opens.
    UseClass(classes.isEmpty() ? 0 : classes.first().id);
    ShowScreen(QStringLiteral("frmPupilSelect"), from);
}
