/*
 * Each test gets its own folder made with mkdtemp, which TearDown removes after the form is gone.
 * OpenForm builds a TForm1 on the fixture's parameters and results, collecting error reports in
 * reports_; Type and ClickRun then drive that form as a user would. The file helpers use binary
 * mode, so CRLF line ends are kept exactly as written.
 */
#include "form_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include <QTest>

TTypedInputs PipeExample()
{
    return {{"100", "1000", "10.0", "40.0", "20.0", "3.600", "10.000", "2.000", "0.050", "", "", "0.00036"}};
}

void FormTest::SetUp()
{
    // mkdtemp overwrites the trailing XXXXXX in place, so pattern ends up holding the created
    // folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "thermocline-app-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
}

void FormTest::TearDown()
{
    // The form is destroyed before its folder is removed.
    form_.reset();
    // The error_code overload makes a failed removal silent instead of throwing.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void FormTest::WriteFile(const std::string& name, const std::string& content) const
{
    std::ofstream file(folder_ / name, std::ios::binary);
    file << content;
}

std::string FormTest::ReadFile(const std::string& name) const
{
    std::ifstream file(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string FormTest::FirstLineOf(const std::string& name) const
{
    const std::vector<std::string> lines = SplitCrLfLines(ReadFile(name));
    if (lines.empty()) {
        ADD_FAILURE() << name << " is missing or empty";
        return {};
    }
    return lines.front();
}

bool FormTest::FileExists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

TForm1& FormTest::OpenForm()
{
    TFormSetup setup;
    setup.Folder = folder_;
    setup.ReportError = [this](const std::string& text) { reports_.push_back(text); };
    // A second call replaces and destroys the form opened before.
    form_ = std::make_unique<TForm1>(parameters_, *results_, setup);
    form_->show();
    return *form_;
}

void FormTest::Type(const TTypedInputs& inputs)
{
    TEdit* const edits[] = {form_->Edit1, form_->Edit2, form_->Edit3,  form_->Edit4,  form_->Edit5,  form_->Edit6,
                            form_->Edit7, form_->Edit8, form_->Edit9, form_->Edit10, form_->Edit11, form_->Edit12};
    // OpenForm must run first, because form_ is dereferenced here.
    for (int i = 0; i < 12; ++i) edits[i]->SetText(inputs.Texts[i]);
}

void FormTest::ClickRun() { QTest::mouseClick(form_->Button1, Qt::LeftButton); }

std::vector<std::string> SplitCrLfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\r\nb" this gives "a" and "b". A trailing CRLF adds no empty line, and "" gives an
    // empty list.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}
