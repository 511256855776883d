#!/usr/bin/env python3
"""A small study of the example tank from Python: how the flow rate and the diffusivity change the
stored fraction Eta1 when the outlet passes the supply limit, and the profiles of one run.

From the top of the tree, after ./start.sh (which builds the module):

    PYTHONPATH=build/python /usr/bin/python3 examples/python/tank_study.py [figure.png]

Every call below also works in a Jupyter notebook. The figure needs matplotlib
(python3-matplotlib); without it the script prints the table only.
"""

import pathlib
import sys

import numpy as np

import thermocline

EXAMPLES = pathlib.Path(__file__).resolve().parents[1]

case = thermocline.Case.load(EXAMPLES).replace(tank_divisions=200, time_divisions=2400)
print(case)
print(thermocline.check(case).verdict)

result = thermocline.run(case)
print(result.figures)

# Three flow rates by two diffusivities (a grid on which --check finds all six fine), run on
# every core; a DataFrame with pandas installed.
study = thermocline.sweep(case, vary={"flow_rate_m3_per_h": [1.5, 2.0, 2.5],
                                      "diffusivity_m2_per_h": [0.002, 0.005]})
columns = ["flow_rate_m3_per_h", "diffusivity_m2_per_h", "Qs", "Eta1", "Eta2", "limit_time_h", "verdict"]
print(study[columns] if hasattr(study, "loc") else {name: study[name] for name in columns})

try:
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
except ImportError:
    print("matplotlib is not installed: no figure drawn")
    sys.exit(0)

figure, (profiles, efficiency) = plt.subplots(1, 2, figsize=(10, 4.5))
for t_star, temperatures in zip(result.t_star, result.temperature_degC()):
    profiles.plot(temperatures, result.z_m, label=f"t* = {t_star:.1f}")
if result.limit_theta is not None:
    profiles.plot(result.temperature_degC("limit"), result.z_m, "k--", label="limit")
profiles.set_xlabel("temperature (°C)")
profiles.set_ylabel("height above the bottom (m)")
profiles.legend()
# The columns as arrays, from a DataFrame or from the dict the study is without pandas.
flow, diffusivity, eta1 = (np.asarray(study[name], dtype=float)
                           for name in ("flow_rate_m3_per_h", "diffusivity_m2_per_h", "Eta1"))
for value in np.unique(diffusivity):
    rows = diffusivity == value
    efficiency.plot(flow[rows], eta1[rows], "o-", label=f"D = {value:g} m²/h")
efficiency.set_xlabel("flow rate (m³/h)")
efficiency.set_ylabel("Eta1")
efficiency.legend()
figure.tight_layout()
output = sys.argv[1] if len(sys.argv) > 1 else "tank_study.png"
figure.savefig(output, dpi=100)
print(f"figure: {output}")
