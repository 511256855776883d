// The language of everything around the form: Japanese under a Japanese locale, English (the
// source texts) otherwise. The form itself, its memo lines and the files speak as they always did.
#pragma once

#include <string_view>

class QCoreApplication;

enum class TUiLanguage { English, Japanese };

// The language the locale variables ask for, in their usual priority: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides; Japanese when it starts with "ja".
TUiLanguage UiLanguageOf(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

// The same for this process's environment.
TUiLanguage UiLanguage();

// Installs the program's translation and Qt's own (its dialogs' buttons and file dialogs) for
// UiLanguage() into the application; nothing for English. Call once, after the application exists.
void InstallUiTranslations(QCoreApplication& application);
