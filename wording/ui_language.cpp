#include "wording/ui_language.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// Loads one catalogue into the application; the translator lives as long as the application.
void Install(QCoreApplication& application, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder)) QCoreApplication::installTranslator(translator);
    else delete translator;
}

}  // namespace

TUiLanguage UiLanguageOf(std::string_view lcAll, std::string_view lcMessages, std::string_view lang)
{
    for (std::string_view value : {lcAll, lcMessages, lang})
        if (!value.empty()) return value.starts_with("ja") ? TUiLanguage::Japanese : TUiLanguage::English;
    return TUiLanguage::English;
}

TUiLanguage UiLanguage() { return UiLanguageOf(Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")); }

void InstallUiTranslations(QCoreApplication& application)
{
    if (UiLanguage() != TUiLanguage::Japanese) return;
    // The program's own catalogue is built into it; Qt's comes with Qt's translations.
    Install(application, QStringLiteral("thermocline_ja"), QStringLiteral(":/i18n"));
    Install(application, QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
