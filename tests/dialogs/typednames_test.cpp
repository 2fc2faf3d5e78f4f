#include "dialogdriver.h"
#include "dialogs/shelldialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantrel::dialogs;
using namespace vantrel::dialogs::testing;

namespace {

enum class Kind { Browser, FolderPicker, Open, Save };
enum class End { Return, Ok, ClickX };

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Browser: return "browser";
    case Kind::FolderPicker: return "open &H20";
    case Kind::Open: return "open &H1808";
    case Kind::Save: return "save";
    }
    return "";
}

bool show(ShellDialog& dialog, Kind kind)
{
    switch (kind) {
    case Kind::Browser:
        dialog.setFlagsDialog(6184);
        return dialog.ShowBrowseForFolder(nullptr);
    case Kind::FolderPicker:
        dialog.setFlagsDialog(0x20);
        return dialog.ShowOpen(nullptr);
    case Kind::Open:
        dialog.setFlagsDialog(0x1808);
        return dialog.ShowOpen(nullptr);
    case Kind::Save:
        return dialog.ShowSave(nullptr);
    }
    return false;
}

// A click outside Qt's completion list only closes it.
void closeCompletions()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

// Typed one key at a time, a path makes Qt select in the list each entry that
// an earlier part of it names: of `std/ab`, `std/a` while the `b` is still to
// come. What comes back is what the name field says once the user is done, not
// an entry Qt selected on the way there; an entry the user then clicks in the
// list is the user's choice.
TEST(TypedNames, WhatTheFieldSaysComesBackNotAnEarlierMatch)
{
    struct Case {
        const char* keys;   // "{std}" stands for the folder shown, "\b" is Backspace
        End end;
        const char* chosen; // in the folder shown
        bool foldersOnly;   // erasing back to the folder `a` only chooses it where folders are chosen
    };
    const Case cases[] = {
        {"{std}/ab", End::Return, "ab", false},
        {"{std}/ab", End::Ok, "ab", false},
        {"ab", End::Return, "ab", false},
        {"ab", End::Ok, "ab", false},
        {"{std}/abc\b", End::Return, "ab", false},
        {"{std}/abc\b", End::Ok, "ab", false},
        {"{std}/ab\b", End::Return, "a", true},
        {"{std}/ab\b", End::Ok, "a", true},
        {"{std}/ab", End::ClickX, "x", false},
    };
    for (const Kind kind : {Kind::Browser, Kind::FolderPicker, Kind::Open, Kind::Save}) {
        const bool folders = kind == Kind::Browser || kind == Kind::FolderPicker;
        for (const Case& c : cases) {
            if (c.foldersOnly && !folders)
                continue;
            Tree tree;
            const QString std = tree.makeFolder(QStringLiteral("std"));
            tree.makeFolder(QStringLiteral("std/a"));
            for (const char* name : {"std/ab", "std/x"}) {
                if (folders)
                    tree.makeFolder(QString::fromUtf8(name));
                else
                    tree.makeFile(QString::fromUtf8(name));
            }
            ShellDialog dialog;
            dialog.Clear();
            dialog.setInitDir(std);
            const MessageBoxAnswer replace(QMessageBox::Yes);
            QString fieldSaid;
            DialogDriver driver([&](ShellFileDialog& d) {
                typeKeys(d, QString::fromUtf8(c.keys).replace(QStringLiteral("{std}"), std));
                fieldSaid = d.nameEdit()->text();
                switch (c.end) {
                case End::Return:
                    pressReturn();
                    break;
                case End::Ok:
                    closeCompletions();
                    QTest::mouseClick(d.okButton(), Qt::LeftButton);
                    break;
                case End::ClickX:
                    closeCompletions();
                    clickEntry(d, QStringLiteral("x"));
                    pressOk(d);
                    break;
                }
                settle();
                if (d.isVisible())
                    pressCancel(d);
            });
            const std::string which = std::string(kindName(kind)) + " " + c.keys + " then "
                + (c.end == End::Return ? "Return" : c.end == End::Ok ? "OK" : "a click on x");
            EXPECT_TRUE(show(dialog, kind)) << which << ", the field said " << fieldSaid.toStdString();
            EXPECT_EQ(dialog.FileName().toStdString(), (std + u'/' + QString::fromUtf8(c.chosen)).toStdString())
                << which;
        }
    }
}
