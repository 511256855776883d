#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ make locales
  qt6-base-dev libgl-dev          # Qt 6 Widgets and the OpenGL headers its CMake package asks for
  qt6-charts-dev qt6-svg-dev      # the sweep's plot, as PNG or SVG
  libcli11-dev                    # the sweep's command line
  qt6-l10n-tools qt6-tools-dev    # lupdate/lrelease and their CMake package: the translations
  qt6-translations-l10n           # Qt's own dialogs in the user's language
  libboost-math-dev               # the fit's minimiser (Brent)
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic            # the Japanese Gothic faces of the window and the chart
  xvfb xauth                      # a real window without a screen
  poppler-utils                   # the report tests read the PDF back (pdftotext, pdffonts)
  help2man librsvg2-bin           # the man page from --help, the PNG icons from the SVG
  desktop-file-utils appstream    # validate the installed menu entry and metainfo
  dpkg-dev file                   # dpkg-shlibdeps finds the Debian package's dependencies
  clang-14 libclang-rt-14-dev     # the fuzz targets: clang with its libFuzzer and sanitizer runtimes
  pybind11-dev python3-dev python3-numpy   # `import thermocline`, for Debian's own python3
  python3-pandas                  # the module's studies and fits as DataFrames
  python3-pytest python3-dask python3-distributed  # its tests, a study on a Dask cluster among them
  python3-matplotlib              # examples/python/tank_study.py draws its figure
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
