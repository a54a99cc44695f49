// The guide's own cross-section as a radiator: how a slot in a broad face
// radiates all round the guide, in the plane across it.
//
// A longitudinal slot is a magnetic line current along the guide on the
// surface of a conducting cylinder: the guide's outer cross-section, a
// rectangle (a + 2 t) × (b + 2 t) for walls t thick, a × b for sheets. Across
// the guide its field is H_z alone, which meets the walls with
// dH_z/dn = 0. By reciprocity (Harrington, "Time-Harmonic Electromagnetic
// Fields", sec. 3-8) the slot's far field towards phi is, but for one
// factor common to every slot and direction, the total H_z at the slot when
// a plane wave H_z = exp(j k d(phi) . r) comes from phi. That total field
// solves the boundary integral equation of the exterior Neumann problem
// (Colton and Kress, "Integral Equation Methods in Scattering Theory",
// ch. 3), for points x on the walls:
//     u(x) / 2 - PV int u(y) dG(x, y)/dn_y ds_y = u_inc(x),
//     dG/dn_y = (j k / 4) H1(2)(k R) (y - x) . n_y / R,   R = |x - y|,
// G = H0(2)(k R) / (4 j), time as exp(j omega t), n the outward normal. The
// walls are cut into straight pieces, finer towards the corners, u taken
// as constant on each and the equation met at each piece's middle; a few
// points inside the guide, where the field the walls scatter must cancel
// the incident one, keep the solution unique at the frequencies where the
// inside of the rectangle would resonate (Schenck's CHIEF, J. Acoust. Soc.
// Am. 44, 1968); the whole set is solved by least squares. The field at a
// slot is then read from the equation itself at the slot's place.
//
// Checked against the exact series for an axial slot on a circular
// cylinder (Harrington, ch. 5, the cylindrical wave functions: the total
// surface field sum_n eps_n j^n cos(n phi) / H_n(2)'(k a)), and against a
// wide plate, whose front half-space tends to the infinite wall's
// 2 exp(j k x sin phi).
//
// Angles in degrees from the front face's normal, + to the right (towards
// + x, the side of positive offsets), -180 .. 180. Lengths in mm, the
// wavenumber in rad/mm.
#pragma once

#include <complex>
#include <vector>

namespace quindra {

struct PlanePoint {
    double x; // mm, + to the right of the guide's centre line
    double y; // mm, + towards the front face's outside
};

// The transverse fields of sources on the boundary of a closed polygon
// (vertices counter-clockwise), at one wavenumber.
class BoundaryField {
public:
    // `corners` counter-clockwise; `k` rad/mm; `sources` on the polygon's
    // sides, not at a corner. `inside` are points well inside the polygon
    // (away from its sides) where the scattered field must cancel.
    BoundaryField(const std::vector<PlanePoint> &corners, double k, const std::vector<PlanePoint> &sources,
                  const std::vector<PlanePoint> &inside);

    // The far field of source `i` towards `angle` degrees, with the phase of
    // the common origin (0, 0).
    std::complex<double> operator()(std::size_t i, double angle) const;

    // The same for every source at once.
    std::vector<std::complex<double>> at(double angle) const;

    std::size_t pieces() const { return middles_.size(); }

private:
    struct Piece {
        PlanePoint from, to;
        PlanePoint normal; // outward, unit
        double length;
    };
    std::complex<double> kernel(const PlanePoint &x, const Piece &piece) const;
    std::vector<Piece> pieces_;
    std::vector<PlanePoint> middles_;
    std::vector<PlanePoint> sources_;
    std::vector<PlanePoint> inside_;
    double k_;
    // While the solver is made: the rows of the least-squares system and its
    // normal matrix. Then, for each source, the weights that give the
    // scattered field there from the right-hand side of any incident wave.
    std::vector<std::complex<double>> rows_;    // (pieces + inside) × pieces
    std::vector<std::complex<double>> factor_;  // pieces × pieces, LU of rows^H rows
    std::vector<std::complex<double>> weights_; // sources × (pieces + inside)
};

// The guide's outer cross-section, `width` × `height` mm, centred on the
// origin, its front face at y = height / 2.
std::vector<PlanePoint> guideOutline(double width, double height);

// Points inside a guide's cross-section for the uniqueness conditions.
std::vector<PlanePoint> guideInterior(double width, double height);

// The exact surface field of a plane wave from `angle` degrees on a
// conducting circular cylinder of radius `radius` mm at wavenumber `k`,
// at the surface point `at` degrees (both from the + y axis, + towards
// + x): sum_n eps_n j^n cos(n (at - angle)) × (-2 j / (pi k a)) / H_n(2)'(k a).
std::complex<double> cylinderSurfaceField(double radius, double k, double at, double angle);

} // namespace quindra
