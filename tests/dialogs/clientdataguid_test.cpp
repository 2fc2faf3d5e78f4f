/*
 * Checks how a client identifier is derived from texts: the same texts must keep giving the same
 * identifier, so the results are pinned as literals.
 */
#include "dialogs/clientdataguid.h"
#include "dialogs/shelldialog.h"

#include <gtest/gtest.h>

using namespace vantrel::dialogs;

TEST(ClientDataGuid, HashIsTheUncomplementedCrcOfUtf16Bytes)
{
    // No bytes leave the CRC at its starting value; with the usual final complement this would be
    // 0.
    EXPECT_EQ(clientDataHash(QString()), 0xFFFFFFFFu);
    EXPECT_EQ(clientDataHash(QStringLiteral("A")), 0x57449344u);
}

TEST(ClientDataGuid, KnownTextsGiveFixedIdentifiers)
{
    EXPECT_EQ(clientDataGuid(QStringLiteral("Browse"), QStringLiteral("Vantrel"), QStringLiteral("All Clients")),
              QStringLiteral("{9F9A6617-0FDB-ED47-8D02-1426A45A22D4}"));
    EXPECT_EQ(clientDataGuid(QStringLiteral("Open"), QStringLiteral("MyApp"), QStringLiteral("Client 2")),
              QStringLiteral("{9F9A6617-771A-287F-8191-2A440EBCC496}"));
    // An empty first text yields no identifier, even when the other two are filled.
    EXPECT_EQ(clientDataGuid(QString(), QStringLiteral("MyApp"), QStringLiteral("x")), QString());
}

TEST(ClientDataGuid, ObjectDefaultsToTheApplicationNameAndAllClients)
{
    ShellDialog dialog;
    // Equals the first literal of the previous test, so the application name must be "Vantrel"
    // while the tests run.
    EXPECT_EQ(dialog.CreateClientDataGUID(QStringLiteral("Browse")),
              QStringLiteral("{9F9A6617-0FDB-ED47-8D02-1426A45A22D4}"));
    EXPECT_EQ(dialog.CreateClientDataGUID(QString()), QString());
}
