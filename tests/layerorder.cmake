# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DREADME=<README.md> -DLAYERS=<the layers, comma separated> -P layerorder.cmake
#
# Fails when the README's sentence on the libraries' order names other layers,
# or the same ones in another order, than the build's list.
file(READ ${README} text)
string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
if(NOT text MATCHES "The libraries depend one way, bottom up: ([a-z, ]+)\\.")
  message(FATAL_ERROR "${README} has no sentence \"The libraries depend one way, bottom up: ...\".")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL LAYERS)
  message(FATAL_ERROR "${README} gives the order \"${CMAKE_MATCH_1}\"; src/CMakeLists.txt builds \"${LAYERS}\".")
endif()
