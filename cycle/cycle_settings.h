// What a cycle needs besides the case and the schedule: the device at the other end, the heat
// losses, the profile to start from, and how often the schedule repeats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"

// An inlet device at one end of the tank, as the case's record describes its own.
struct TInletDevice {
    std::int32_t InletType = 0;  // 0 pipe, 1 slot/weir
    float InletSize = 0;         // m: pipe diameter or weir height
    float WeirWidth = 0;         // m, slot only
};

// A profile to start from: temperatures in °C at heights in m above the floor, heights rising.
struct TStartProfile {
    std::vector<double> HeightsM;
    std::vector<double> TemperaturesDegC;
};

// A quantity as measured over time: values at moments in hours since the cycle began, rising; linear
// between them and held before the first and after the last.
struct TMeasuredSeries {
    std::vector<double> Hours;
    std::vector<double> Values;
    bool Empty() const { return Hours.empty(); }
    double At(double hours) const;
};

struct TCycleSettings {
    std::optional<TInletDevice> OtherInlet;  // none: the case's own device at both ends
    double UValueWPerM2K = 0;                // wall, lid and floor; 0: no loss
    double AmbientDegC = 20;
    bool LossThroughLidAndFloor = true;      // false: the wall alone (for checking against the closed form)
    std::optional<TStartProfile> Start;      // none: uniform at the case's initial temperature
    int Days = 1;                            // passes of the schedule; with UntilPeriodicK the most
    std::optional<double> UntilPeriodicK;    // stop once a day's end profile moves less than this
    double EveryHours = 0.25;                // profile and outlet rows between the phase ends
    // Entering water without its mixed layer, as plain plug inflow, also where the mixing law
    // holds: for setting the layer's worth beside measurements, never a cycle's or a form's run.
    bool WithoutMixingLayer = false;
    // Ports inside the tank, in m above the floor: the case's inlet (where a charge enters) and the
    // outlet (where it leaves). None: at the tank's ends, the inlet at the inlet end.
    std::optional<double> InletHeightM;
    std::optional<double> OutletHeightM;
    // The flow (m³/h) and the entering water (°C) as measured, driving a charge through ports inside
    // the tank in place of its phase's figures, step by step (a measured run's single phase; the
    // tallies keep counting the phase's own figures). Empty: the phase's.
    TMeasuredSeries SupplyFlowM3PerH;
    TMeasuredSeries SupplyInletDegC;
};

// The days --until-periodic runs at most when --days does not say.
inline constexpr int kPeriodicDaysLimit = 365;

// Which setting cannot be used; the flag that gives it names it to the user.
enum class TSettingFault {
    OtherInlet,
    UValue,
    Ambient,
    Days,
    PeriodicCriterion,
    RowInterval,
    PortOutsideTank,  // a port below the floor or above the water
    PortsTogether,    // the two ports less than a node spacing apart
};

// A setting that cannot be used: which, its flag and its value as given. The wording module says
// it with what would be accepted; Message() only names the class.
class ECycleSetting : public Exception {
public:
    ECycleSetting(TSettingFault fault, std::string flag, std::string value, double depthM = 0);
    TSettingFault Fault;
    std::string Flag;
    std::string Value;
    double DepthM;  // for a port: the water's depth, m
};

// "pipe:0.1" or "slot:0.1x0.5", sizes in m above 0; throws ECycleSetting naming --other-inlet.
TInletDevice ParseInletDevice(const std::string& text);

// Throws ECycleSetting for a U-value below 0 (or not finite), an ambient outside −50 … 100 °C, no
// day, a periodicity criterion not above 0, or a row interval not above 0.
void CheckCycleSettings(const TCycleSettings& settings);
