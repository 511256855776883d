#include "platform/widgets/error_report.h"

#include <QMessageBox>
#include <QString>

#include "platform/errors.h"

std::string ShortenedForDisplay(const std::string& text)
{
    constexpr qsizetype kShownCharacters = 60;
    const QString report = QString::fromStdString(text);
    // The quote runs from the first apostrophe to the last: the quoted text may hold apostrophes.
    const qsizetype closing = report.lastIndexOf(u'\'');
    if (!report.startsWith(u'\'') || closing <= 0) return text;
    // Counted in characters, not UTF-16 units: a pair of surrogates is never cut in two.
    const QList<uint> quoted = report.mid(1, closing - 1).toUcs4();
    if (quoted.size() <= kShownCharacters) return text;
    const QString shown = QString::fromUcs4(reinterpret_cast<const char32_t*>(quoted.constData()), kShownCharacters);
    return (u'\'' + shown + u'…' + report.mid(closing)).toStdString();
}

void ShowErrorBox(QWidget* parent, const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Thermocline"),
                    QString::fromStdString(ShortenedForDisplay(text)), QMessageBox::Ok, parent);
    box.exec();
}
