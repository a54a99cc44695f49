// The Touchstone codec from the command line, for the checks against the
// reference library: "read FILE" prints each point as "f re im" (GHz, 17
// digits) or the refusal as "refused FAULT LINE"; "write FILE" writes the
// points "f re im" of standard input as Touchstone.
#include "files/touchstone.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
    if (argc != 3)
        return 2;
    const std::string mode = argv[1], path = argv[2];
    if (mode == "read") {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return 2;
        const auto outcome = quindra::readMeasurement(in, quindra::portsFromName(path));
        if (const auto *refusal = std::get_if<quindra::MeasurementRefusal>(&outcome)) {
            std::printf("refused %d %ld\n", static_cast<int>(refusal->fault), refusal->line);
            return 1;
        }
        for (const quindra::ReflectionPoint &p : std::get<quindra::Measurement>(outcome).points)
            std::printf("%.17g %.17g %.17g\n", p.frequency, p.s11.real(), p.s11.imag());
        return 0;
    }
    if (mode == "write") {
        std::vector<quindra::ReflectionPoint> points;
        double f, re, im;
        while (std::cin >> f >> re >> im)
            points.push_back({f, {re, im}});
        std::ofstream out(path, std::ios::binary);
        out << quindra::touchstoneText(points, {"written by the codec's check"});
        return out.flush() ? 0 : 1;
    }
    return 2;
}
