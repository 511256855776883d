// The report's heading fields kept in the case folder: what is written reads back the same, a
// folder that keeps none gives empty fields, and a file that cannot be replaced stays as it was.
#include "history/report_fields.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/files/temp_folder.h"

TEST(ReportFieldsFile, WrittenFieldsReadBackFromTheCaseFolder)
{
    TempFolder folder;
    EXPECT_EQ(ReadReportFields(folder.Path()), TReportFields{}) << "a folder that keeps none";

    // Colons, non-ASCII text and an empty field survive; a typed line break becomes a space.
    const TReportFields typed{"North hall: tank 2", "東洋 倉庫（株）", "", "A. Checker\nsecond line"};
    ASSERT_TRUE(WriteReportFields(folder.Path(), typed));
    TReportFields expected = typed;
    expected.Checker = "A. Checker second line";
    EXPECT_EQ(ReadReportFields(folder.Path()), expected);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"report_fields.txt"}) << "no temporary left behind";

    // Lines in another order, CR LF endings and a line the program does not know.
    folder.Write("report_fields.txt", "checker: C\r\nnote: ignored\r\nproject: P\r\n");
    EXPECT_EQ(ReadReportFields(folder.Path()), (TReportFields{"P", "", "", "C"}));
}

TEST(ReportFieldsFile, FileThatCannotBeReplacedIsLeftAsItWas)
{
    TempFolder folder;
    // A folder in the file's place: the write fails and the folder stays.
    std::filesystem::create_directory(ReportFieldsFile(folder.Path()));
    EXPECT_FALSE(WriteReportFields(folder.Path(), {"P", "C", "A", "K"}));
    EXPECT_TRUE(std::filesystem::is_directory(ReportFieldsFile(folder.Path())));
    EXPECT_EQ(ReadReportFields(folder.Path()), TReportFields{});
}
