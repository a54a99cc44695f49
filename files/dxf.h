// The drilling template as a DXF drawing, for CAM programs and laser
// services: true size in millimetres, one sheet beside the next.
//
// The layout, once (AutoCAD's DXF reference, release 12, AC1009: the
// version every CAD program reads; group codes as pairs of lines, the code
// then its value, LF line ends):
// - HEADER: $ACADVER AC1009, $DWGCODEPAGE ANSI_1252, $INSBASE 0,0,0, $EXTMIN
//   and $EXTMAX (the drawing's corners), $MEASUREMENT 1 (metric).
// - TABLES: LTYPE with CONTINUOUS; LAYER with one layer a feature (below),
//   each CONTINUOUS in its colour; STYLE with STANDARD.
// - ENTITIES, each on its layer (code 8):
//     QUINDRA_FESSURE         each slot's outline: its two straight sides
//                             (LINE) and its two round ends (ARC, a half
//                             circle as wide as the slot, counterclockwise
//                             from 0° to 180° at the top, 180° to 360° at the
//                             bottom), never a polyline of many points
//     QUINDRA_ASSI            each slot's centre line (LINE, end to end)
//     QUINDRA_CENTRI          the centres of the round ends, where the
//                             drilling crosses are (POINT)
//     QUINDRA_FORI            the launcher's hole (CIRCLE of its diameter)
//     QUINDRA_VITI            each tuning screw: its centre (POINT) and the
//                             3 mm mark round it (CIRCLE), the design giving
//                             no diameter
//     QUINDRA_BORDI_INTERNI   the guide's inner edges (LINE), a apart
//     QUINDRA_BORDI_ESTERNI   its outer edges, when the wall is given
//     QUINDRA_RIFERIMENTI     the reference edge (LINE across the outer
//                             width) and its name ("bordo superiore",
//                             "bordo inferiore"), and the far end when the
//                             sheet is the whole guide
//     QUINDRA_TESTI           each sheet's title and the design (TEXT)
// Coordinates: each sheet's reference edge on y = 0 (the guide below it
// for a sheet referenced from the top edge, above it from the bottom edge),
// its centre line on x = the sheet's centre; the first sheet's left edge at
// x = 0, the next sheets beside it 20 mm apart. Numbers in the shortest
// decimal that reads back to the same double; texts in the code page
// Windows-1252 ($DWGCODEPAGE), other characters as \U+XXXX.
#pragma once

#include "calc/template.h"

#include <string>

namespace quindra {

// Where a sheet's centre line lies in the drawing, x in mm.
double dxfSheetCentre(const DrillingTemplate &drawing, std::size_t sheet);

// The drawing of `drawing`; `design` names the design in the title.
std::string templateDxf(const DrillingTemplate &drawing, const std::string &design);

} // namespace quindra
