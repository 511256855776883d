// The cycle dialog's settings besides the schedule: the device at the other end, the ports' heights, the losses, the
// start, the repetition and the interval of the tables' rows, as `thermocline cycle`'s flags give
// them. The boxes take only what the flags would accept.
#pragma once

#include <filesystem>
#include <functional>

#include <QGroupBox>
#include <QString>

#include "cycle/cycle_settings.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class TCycleSettingsBox : public QGroupBox {
    Q_OBJECT

public:
    // `caseFolder` is where the start profile's file dialog opens.
    TCycleSettingsBox(std::function<std::filesystem::path()> caseFolder, QWidget* parent = nullptr);

    // The settings as the boxes give them; the start profile is a file, read by whoever runs.
    TCycleSettings Settings() const;
    // The start profile's file; empty: uniform at the case's initial temperature.
    QString StartFile() const;

    QComboBox* OtherInletBox() const { return otherInlet_; }
    QDoubleSpinBox* UValueBox() const { return uValue_; }
    QDoubleSpinBox* AmbientBox() const { return ambient_; }
    QSpinBox* DaysBox() const { return days_; }
    QRadioButton* UntilPeriodicButton() const { return untilPeriodic_; }
    QDoubleSpinBox* PeriodicBox() const { return periodicK_; }
    QDoubleSpinBox* EveryBox() const { return every_; }
    QDoubleSpinBox* InletHeightBox() const { return inletHeight_; }
    QDoubleSpinBox* OutletHeightBox() const { return outletHeight_; }

private:
    void addOtherInlet();
    void addPorts();
    void addLosses();
    void addStart();
    void addRepetition();

    std::function<std::filesystem::path()> caseFolder_;
    QComboBox* otherInlet_ = nullptr;
    QDoubleSpinBox* otherSize_ = nullptr;
    QDoubleSpinBox* otherWidth_ = nullptr;
    QDoubleSpinBox* uValue_ = nullptr;
    QDoubleSpinBox* ambient_ = nullptr;
    QLineEdit* startFile_ = nullptr;
    QRadioButton* forDays_ = nullptr;
    QRadioButton* untilPeriodic_ = nullptr;
    QSpinBox* days_ = nullptr;
    QDoubleSpinBox* periodicK_ = nullptr;
    QSpinBox* periodicDays_ = nullptr;
    QDoubleSpinBox* every_ = nullptr;
    QDoubleSpinBox* inletHeight_ = nullptr;   // at its minimum: at the tank's end
    QDoubleSpinBox* outletHeight_ = nullptr;
};
