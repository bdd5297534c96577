// The settings store: texts by application name, section and key, kept in a private folder.
#include "platform/settings.h"
#include "private_settings.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    PrivateSettings store_;
};

TEST_F(SettingsTest, KeyNeverWrittenReadsAsTheDefault)
{
    EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType", "0"), "0");
    EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "fValue3"), QString());
}

TEST_F(SettingsTest, SavedTextReadsBackExactly)
{
    const QString texts[] = {"17", "-1", "12.5", "x", "", "  two blanks  ", "a=b;c", "@Variant(0)", "line\nfeed"};
    for (const QString &text : texts) {
        SaveSetting("Girderix", "GirderixSetting", "Key", text);
        EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "Key", "default"), text) << text.toStdString();
    }
}

TEST_F(SettingsTest, ApplicationNamesAndSectionsAreKeptApart)
{
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3");
    SaveSetting("unwanted instance", "GirderixSetting", "ShapeType", "-1");
    SaveSetting("Girderix", "SciCalcSetting", "ShapeType", "9");
    EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType"), "3");
    EXPECT_EQ(GetSetting("unwanted instance", "GirderixSetting", "ShapeType"), "-1");
    EXPECT_EQ(GetSetting("Girderix", "SciCalcSetting", "ShapeType"), "9");
}

TEST_F(SettingsTest, AFolderPathServesAsApplicationName)
{
    // The calculator stores under the program folder's path.
    const QString app = "/opt/girderix/bin";
    SaveSetting(app, "Setting", "ReadOut", "1");
    EXPECT_EQ(GetSetting(app, "Setting", "ReadOut"), "1");
    EXPECT_EQ(GetSetting("/opt/girderix", "Setting", "ReadOut", "none"), "none");
    EXPECT_EQ(QFileInfo(Settings::FileFor(app)).dir(), QFileInfo(Settings::FileFor("Girderix")).dir());
}

TEST_F(SettingsTest, SlashesInSectionsAndKeysDoNotNest)
{
    SaveSetting("Girderix", "a/b", "c", "1");
    SaveSetting("Girderix", "a", "b/c", "2");
    EXPECT_EQ(GetSetting("Girderix", "a/b", "c"), "1");
    EXPECT_EQ(GetSetting("Girderix", "a", "b/c"), "2");
}

TEST_F(SettingsTest, FilesLieInThePrivateFolderOnly)
{
    SaveSetting("Girderix", "GirderixSetting", "ReadOutLoud", "1");
    const QString file = Settings::FileFor("Girderix");
    EXPECT_TRUE(file.startsWith(store_.Path())) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(file));
}

} // namespace
