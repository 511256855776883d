// The CSV export of a finished run: profiles in metres and °C, the inputs and figures, empty cells
// for what the run did not store.
#include "files/run_csv.h"
#include "files/outlet_csv.h"

#include <gtest/gtest.h>

#include "tests/files/temp_folder.h"

namespace {

// Four tank divisions, 10 -> 30 °C in a 2 m deep tank: heights and temperatures come out exact.
TFinishedRun FourDivisionRun()
{
    TFinishedRun run;
    TTankParameters& p = run.Parameters;
    p.InletType = 0;
    p.TankDivisions = 4;
    p.TimeDivisions = 1000;
    p.InitialTemp = 10;
    p.InletTemp = 30;
    p.LimitTemp = 15;
    p.FlowRate = 3.6f;
    p.TankVolume = 10;
    p.WaterDepth = 2;
    p.InletSize = 0.05f;
    p.WeirWidth = 0.5f;  // left from an earlier slot run; a pipe run does not read it
    p.Diffusivity = 0.0004f;
    TTankResults& r = run.Results;
    r.Ar_in = 0.014094067f;
    r.K = 0.40000004f;
    r.DepthRatio = 40;
    r.LimitTheta = 0.25f;
    r.Qs = 0.5f;
    r.Eta1 = 0.375f;
    r.Eta2 = 0.75f;
    r.Snapshots[0] = {1, 0.5f, 0.25f, 0, 0};
    r.Snapshots[1] = {1, 1, 0.75f, 0.5f, 0.5f};
    r.Snapshots[2] = {9, 9, 9, 9, 9};  // an earlier run's row: not this run's
    r.LimitProfile = {1, 0.75f, 0.5f, 0.25f, 0.5f};
    run.Tally = {1000, 2, 0};
    return run;
}

}  // namespace

// Node 0 is the inlet end, at the top when the inlet water is the warmer.
TEST(ProfilesCsv, InletWaterWarmerPutsTheInletEndAtTheTop)
{
    EXPECT_EQ(ProfilesCsv(FourDivisionRun()),
              "node,height_m,T_t0.2_degC,T_t0.4_degC,T_t0.6_degC,T_t0.8_degC,T_t1.0_degC,T_limit_degC\r\n"
              "0,2,30,30,,,,\r\n"
              "1,1.5,20,30,,,,\r\n"
              "2,1,15,25,,,,\r\n"
              "3,0.5,10,20,,,,\r\n"
              "4,0,10,20,,,,\r\n");
}

TEST(ProfilesCsv, InletWaterColderPutsTheInletEndAtTheBottomAndShowsTheLimit)
{
    TFinishedRun run = FourDivisionRun();
    run.Parameters.InitialTemp = 30;
    run.Parameters.InletTemp = 10;
    run.Tally.LimitStep = 600;
    EXPECT_EQ(ProfilesCsv(run),
              "node,height_m,T_t0.2_degC,T_t0.4_degC,T_t0.6_degC,T_t0.8_degC,T_t1.0_degC,T_limit_degC\r\n"
              "0,0,10,10,,,,10\r\n"
              "1,0.5,20,10,,,,15\r\n"
              "2,1,25,15,,,,20\r\n"
              "3,1.5,30,20,,,,25\r\n"
              "4,2,30,20,,,,20\r\n");
}

// Qs, Eta1 and the limit are this run's only when it passed the limit; a pipe run has no weir.
// Heat by hand: ρ at (10 + 30) / 2 = 20 °C is 0.999868 + 6.72307e-5·20 − 8.87995e-6·20² +
// 8.0389e-8·20³ − 4.78507e-10·20⁴ = 0.9982272 g/cm³; a full charge is 998.2272 × 4186 × 10 m³ ×
// 20 K / 3.6e6 = 232.1433 kWh, so Eta2 0.75 is 174.1075 kWh, Qs 0.5 is 116.0716, Eta1 0.375 87.0537.
TEST(FiguresCsv, LeavesOutWhatTheRunDidNotSet)
{
    const std::string header =
        "inlet_type,tank_divisions,time_divisions,initial_temp_degC,inlet_temp_degC,limit_temp_degC,"
        "flow_rate_m3_per_h,tank_volume_m3,water_depth_m,inlet_size_m,weir_width_m,diffusivity_m2_per_h,"
        "Ar_in,K,DepthRatio,LimitTheta,Qs,Eta1,Eta2,limit_step,limit_time_h,"
        "Qs_kWh,Eta1_kWh,Eta2_kWh,full_charge_kWh,density_kg_per_m3,specific_heat_J_per_kgK\r\n";
    TFinishedRun run = FourDivisionRun();
    EXPECT_EQ(FiguresCsv(run), header + "pipe,4,1000,10,30,15,3.6,10,2,0.05,,0.0004,0.014094067,0.40000004,40,"
                                        "0.25,,,0.75,,,,,174.10745714604855,232.14327619473138,998.2271790504456,4186\r\n");

    // Limit in step 250 of 1000: a quarter of the 10 m³ / 3.6 m³/h it takes to fill the tank.
    run.Parameters.InletType = 1;
    run.Tally.LimitStep = 250;
    EXPECT_EQ(FiguresCsv(run), header + "slot,4,1000,10,30,15,3.6,10,2,0.05,0.5,0.0004,0.014094067,0.40000004,40,"
                                        "0.25,0.5,0.375,0.75,250,0.6944444444444444,"
                                        "116.07163809736569,87.05372857302427,174.10745714604855,232.14327619473138,"
                                        "998.2271790504456,4186\r\n");
}

TEST(WriteRunCsv, WritesBothTablesBesideEachOther)
{
    TempFolder folder;
    EXPECT_EQ(FiguresCsvPath(folder.Path() / "run.csv"), folder.Path() / "run_figures.csv");
    ASSERT_TRUE(WriteRunCsv(folder.Path() / "run.csv", FourDivisionRun()));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"run.csv", "run_figures.csv"}));
    EXPECT_EQ(folder.Read("run.csv"), ProfilesCsv(FourDivisionRun()));
}

TEST(WriteRunCsv, MissingFolderWritesNothing)
{
    TempFolder folder;
    EXPECT_FALSE(WriteRunCsv(folder.Path() / "absent" / "run.csv", FourDivisionRun()));
    EXPECT_TRUE(folder.Names().empty());
}

// The outlet's samples in t*, hours (the tank fills in 10 / 3.6 h) and °C (10 + θ × 20).
TEST(OutletCsv, OneRowPerSampleInHoursAndDegrees)
{
    TFinishedRun run = FourDivisionRun();
    run.Outlet.TimeDivisions = 1000;
    run.Outlet.Samples = {{0, 0}, {500, 0.25f}, {1000, 0.75f}};
    EXPECT_EQ(OutletCsv(run),
              "step,t_star,time_h,theta,T_outlet_degC\r\n"
              "0,0,0,0,10\r\n"
              "500,0.5,1.3888888888888888,0.25,15\r\n"
              "1000,1,2.7777777777777777,0.75,25\r\n");
}
