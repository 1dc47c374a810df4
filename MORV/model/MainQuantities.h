#pragma once
//! The captions of the eight main quantities of a task, addressed by their index i = 0 to 7,
//! the index of the unknown flags `IPOM(i)`: 0 tube flow, 1 shell flow, 2 tube inlet, 3 shell
//! inlet, 4 tube outlet, 5 shell outlet temperature, 6 heat duty, 7 heat-transfer area. The
//! sensitivity analysis, its settings and the messages of the design solve name the quantities
//! by them.

#include "MorvModel/MorvModelExport.h"

#include <cstdint>
#include <string>

namespace morv {

//! The caption of main quantity i (0 to 7) in the settings window's list of known quantities;
//! it heads the table's first column, labels the chart's X axis and names an unknown in the
//! messages of the design solve.
MORVMODEL_EXPORT const std::string& analysisListCaption(int16_t i);
//! The caption of main quantity i (0 to 7) as a column of the table when it is an unknown.
MORVMODEL_EXPORT const std::string& analysisColumnCaption(int16_t i);

} // namespace morv
