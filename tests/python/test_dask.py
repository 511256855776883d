"""A study spread over a Dask cluster gives the table of the serial study, byte for byte."""

import pytest

import thermocline
from conftest import GOLDEN

distributed = pytest.importorskip("distributed")

VARY = {"tank_divisions": [50, 100], "flow_rate_m3_per_h": [1.5, 2.0, 2.5], "diffusivity_m2_per_h": [0.0004, 0.01]}


@pytest.fixture(scope="module")
def client():
    # Two worker processes of one thread each, started once for the module.
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None) as cluster:
        with distributed.Client(cluster) as dask_client:
            yield dask_client


def test_a_dask_study_equals_the_serial_one(client):
    case = thermocline.Case.load(GOLDEN / "pipe_reference")
    serial = thermocline.sweep_csv(case, VARY, workers=1)
    spread = thermocline.sweep_csv(case, VARY, executor=client.get_executor())
    assert spread == serial
    assert serial.count("\r\n") == 1 + 12
    frame = thermocline.sweep(case, VARY, executor=client.get_executor())
    assert list(frame["case"]) == list(range(1, 13))
