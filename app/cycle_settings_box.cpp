/*
 * Builds a QFormLayout of spin boxes, a combo box, a line edit and radio buttons, one row group
 * per add step, and reads them back into a TCycleSettings on request. Optional settings are left
 * unset when their box shows its special choice: the case's own device, a port at the tank's end,
 * or a fixed day count instead of a periodic criterion. The start file is only handed out as text
 * for the caller to read.
 */
#include "app/cycle_settings_box.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The other inlet's choices, in the order the box lists them.
enum TOtherInlet { SameAsTheCase, OtherPipe, OtherSlot };

// Sets the range before the value, so a default outside the spin box's initial range, such as
// -0.001, is not clamped.
QDoubleSpinBox* SettingBox(QWidget* parent, double low, double high, int decimals, double value, const QString& suffix)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

TCycleSettingsBox::TCycleSettingsBox(std::function<std::filesystem::path()> caseFolder, QWidget* parent)
    : QGroupBox(tr("Settings"), parent), caseFolder_(std::move(caseFolder))
{
    // The layout must exist before the add steps, each of which casts layout() to QFormLayout to
    // append its rows; their call order is the rows' order.
    new QFormLayout(this);
    addOtherInlet();
    addPorts();
    addLosses();
    addStart();
    addRepetition();
}

void TCycleSettingsBox::addOtherInlet()
{
    otherInlet_ = new QComboBox(this);
    otherInlet_->addItem(tr("the case's own device"));
    otherInlet_->addItem(tr("pipe"));
    otherInlet_->addItem(tr("slot"));
    otherSize_ = SettingBox(this, 0.001, 100, 3, 0.1, tr(" m"));
    otherWidth_ = SettingBox(this, 0.001, 100, 3, 0.5, tr(" m"));
    otherSize_->setToolTip(tr("pipe: its diameter; slot: its height"));
    otherWidth_->setToolTip(tr("the slot's width"));
    auto* row = new QHBoxLayout;
    row->addWidget(otherInlet_, 1);
    row->addWidget(otherSize_);
    row->addWidget(otherWidth_);
    // A pipe needs only the size box and a slot also the width, so the case's own device hides
    // both; index 2 (slot) shows both.
    const auto showSizes = [this] {
        otherSize_->setVisible(otherInlet_->currentIndex() != SameAsTheCase);
        otherWidth_->setVisible(otherInlet_->currentIndex() == OtherSlot);
    };
    connect(otherInlet_, &QComboBox::currentIndexChanged, this, showSizes);
    // Run once so the first view matches the default choice, which hides both boxes.
    showSizes();
    static_cast<QFormLayout*>(layout())->addRow(tr("Inlet at the other end"), row);
}

void TCycleSettingsBox::addPorts()
{
    // Below 0 stands for "at the tank's end", the box's lowest value, which shows as words.
    const auto portBox = [this](const QString& end, const QString& tip) {
        QDoubleSpinBox* box = SettingBox(this, -0.001, 1000, 3, -0.001, tr(" m"));
        // A QDoubleSpinBox shows its special value text whenever it sits at its minimum, so the
        // default -0.001 reads as these words.
        box->setSpecialValueText(end);
        box->setToolTip(tip);
        return box;
    };
    inletHeight_ = portBox(tr("at the inlet end"), tr("the inlet port's height above the floor: water beyond a port stands "
                                                       "outside the through-flow, entering water goes where its buoyancy takes it"));
    outletHeight_ = portBox(tr("at the other end"), tr("the outlet port's height above the floor"));
    auto* form = static_cast<QFormLayout*>(layout());
    form->addRow(tr("Inlet port"), inletHeight_);
    form->addRow(tr("Outlet port"), outletHeight_);
}

void TCycleSettingsBox::addLosses()
{
    uValue_ = SettingBox(this, 0, 1000, 3, 0, tr(" W/(m²K)"));
    uValue_->setToolTip(tr("heat loss of wall, lid and floor; 0: no loss"));
    ambient_ = SettingBox(this, -50, 100, 1, 20, tr(" °C"));
    auto* form = static_cast<QFormLayout*>(layout());
    form->addRow(tr("U-value"), uValue_);
    form->addRow(tr("Ambient temperature"), ambient_);
}

void TCycleSettingsBox::addStart()
{
    startFile_ = new QLineEdit(this);
    startFile_->setPlaceholderText(tr("uniform at the case's initial temperature"));
    startFile_->setToolTip(tr("a profile in the format the fit reads (a measurement, or a cycle's profile table): its latest row"));
    auto* browse = new QPushButton(tr("Choose…"), this);
    connect(browse, &QPushButton::clicked, this, [this] {
        // caseFolder_ is asked at each click, so the dialog opens in whatever folder the window
        // holds then.
        const QString file = QFileDialog::getOpenFileName(this, tr("Start from a profile"), QString::fromStdString(caseFolder_().string()),
                                                          tr("CSV (*.csv);;All files (*)"));
        // A cancelled dialog returns an empty name, which leaves the typed file as it was.
        if (!file.isEmpty()) startFile_->setText(file);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(startFile_, 1);
    row->addWidget(browse);
    static_cast<QFormLayout*>(layout())->addRow(tr("Start"), row);
}

void TCycleSettingsBox::addRepetition()
{
    forDays_ = new QRadioButton(tr("Days"), this);
    untilPeriodic_ = new QRadioButton(tr("Until periodic"), this);
    auto* repetition = new QButtonGroup(this);
    repetition->addButton(forDays_);
    repetition->addButton(untilPeriodic_);
    forDays_->setChecked(true);
    days_ = new QSpinBox(this);
    days_->setRange(1, 100000);
    days_->setValue(1);
    periodicK_ = SettingBox(this, 0.001, 100, 3, 0.01, tr(" K"));
    periodicK_->setToolTip(tr("stop once a day's end profile changes by less than this at every node"));
    periodicDays_ = new QSpinBox(this);
    periodicDays_->setRange(1, 100000);
    // This cap is read only when Until periodic is checked.
    periodicDays_->setValue(kPeriodicDaysLimit);
    periodicDays_->setPrefix(tr("at most "));
    periodicDays_->setSuffix(tr(" days"));
    auto* daysRow = new QHBoxLayout;
    daysRow->addWidget(forDays_);
    daysRow->addWidget(days_);
    daysRow->addStretch(1);
    auto* periodicRow = new QHBoxLayout;
    periodicRow->addWidget(untilPeriodic_);
    periodicRow->addWidget(periodicK_);
    periodicRow->addWidget(periodicDays_);
    every_ = SettingBox(this, 0.01, 24, 2, 0.25, tr(" h"));
    every_->setToolTip(tr("hours between the rows of the profile and outlet tables, besides each phase's start and end"));
    auto* form = static_cast<QFormLayout*>(layout());
    form->addRow(tr("Repeat"), daysRow);
    // The empty label puts the periodic choice under Repeat as its second line.
    form->addRow(QString(), periodicRow);
    form->addRow(tr("Rows every"), every_);
}

TCycleSettings TCycleSettingsBox::Settings() const
{
    TCycleSettings settings;
    if (otherInlet_->currentIndex() != SameAsTheCase) {
        TInletDevice device;
        // Index 1 (pipe) gives type 0 and index 2 (slot) type 1; a slot of 0.1 m height and 0.5 m
        // width yields InletSize 0.1f and WeirWidth 0.5f, while a pipe's WeirWidth is 0.
        device.InletType = otherInlet_->currentIndex() == OtherPipe ? 0 : 1;
        device.InletSize = static_cast<float>(otherSize_->value());
        device.WeirWidth = device.InletType == 1 ? static_cast<float>(otherWidth_->value()) : 0.0f;
        settings.OtherInlet = device;
    }
    settings.UValueWPerM2K = uValue_->value();
    settings.AmbientDegC = ambient_->value();
    settings.EveryHours = every_->value();
    // The minimum, -0.001, is the only value below 0, so it alone leaves a height unset.
    if (inletHeight_->value() >= 0) settings.InletHeightM = inletHeight_->value();
    if (outletHeight_->value() >= 0) settings.OutletHeightM = outletHeight_->value();
    // With Until periodic the day count comes from the periodic cap and the Days box is ignored;
    // otherwise UntilPeriodicK is not set here.
    if (untilPeriodic_->isChecked()) {
        settings.UntilPeriodicK = periodicK_->value();
        settings.Days = periodicDays_->value();
    } else {
        settings.Days = days_->value();
    }
    return settings;
}

// Trimmed, so a name of only spaces counts as empty, meaning the uniform start.
QString TCycleSettingsBox::StartFile() const { return startFile_->text().trimmed(); }
