// The points of a line drawn at a given scale, thinned to those that change what is drawn: a point is
// left out only when the line without it stays within a fraction of a pixel of where it was (the
// Douglas-Peucker rule in pixels). Qt Charts spends its time per point, and 10,000 points on 1,800
// pixels mostly fall on top of each other.
#pragma once

#include <vector>

#include <QList>
#include <QPointF>

// xPixels and yPixels are pixels per unit along each axis; points with a value that is not finite are
// left out. The first and last points always stay.
QList<QPointF> ThinLinePoints(const std::vector<double>& x, const std::vector<double>& y, double xPixels,
                              double yPixels, double tolerancePixels = 0.25);
