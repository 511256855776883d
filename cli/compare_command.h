// `thermocline compare MEASURED.csv [--base FOLDER] [--diffusivity D] [--plot FILE]`: the case's
// model beside a measured charge, per sensor and as a whole.
#pragma once

int RunCompareCommand(int argc, char** argv);
