/*
 * Gives the translated direction words and phase labels in the "Cycle" context. PhaseLabel fills
 * the day, the phase and the direction word in that order. An unlisted direction gives an empty
 * word.
 */
#include "wording/phase_words.h"

#include <QCoreApplication>

QString DirectionWord(TDirection direction)
{
    switch (direction) {
    case TDirection::Charge: return QCoreApplication::translate("Cycle", "charge");
    case TDirection::Discharge: return QCoreApplication::translate("Cycle", "discharge");
    case TDirection::Idle: return QCoreApplication::translate("Cycle", "standing");
    }
    return {};
}

QString PhaseLabel(int day, int phase, TDirection direction)
{
    return QCoreApplication::translate("Cycle", "day %1, phase %2: %3").arg(day).arg(phase).arg(DirectionWord(direction));
}
