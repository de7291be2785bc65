/*
 * Converts packed DDD.MMSS angles into decimal degrees, projects a longitude and latitude into
 * plane coordinates of a 6-degree zone, and measures the distance between two plane points.
 * Get_Divi_Degree reads the text as typed, while Deg_To_Rad works from a number and refuses
 * degrees beyond a 16-bit integer. Degree_To_Coor sums a meridian-arc series for the northing,
 * then adds series in the longitude difference from the zone's central meridian.
 */
#include "gridgraph/geo.h"

#include "platform/vb.h"

#include <cmath>

namespace mf::geo {

// Only the first four decimals count: "115.3" pads to "3000", giving 115 + 30/60 = 115.5. Text
// without a point is read whole as degrees.
double Get_Divi_Degree(const QString& text) {
    if (text.isEmpty())
        return 0;
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0)
        return vb::val(text);
    QString decimals = text.mid(dot + 1);
    while (decimals.size() < 4)
        decimals += u'0';
    const double degrees = vb::val(text.left(dot));
    const double minutes = vb::val(decimals.left(2));
    const double seconds = vb::val(decimals.mid(2, 2));
    return degrees + minutes / 60 + seconds / 3600;
}

std::optional<double> Deg_To_Rad(double x) {
    if (!std::isfinite(x))
        return x;
    // The fields of the number as written with its 15 significant digits, that is as typed:
    // the seconds keep every decimal, so 59.9999″ is not rounded up to a minute.
    const double ax = std::fabs(x);
    if (ax >= 65536)
        return std::nullopt;
    // The decimals are chosen so the text holds 15 significant digits: 116.30055 has 3 integer
    // digits, so 12 decimals give minutes 30 and seconds "05.50000000", which is 5.5.
    const int intDigits = ax < 10 ? 1 : ax < 100 ? 2 : ax < 1000 ? 3 : ax < 10000 ? 4 : 5;
    const QString s = QString::number(ax, 'f', 15 - intDigits);
    const qsizetype dot = s.indexOf(u'.');
    const int degrees = s.left(dot).toInt();
    // The negative side allows one degree more, matching the 16-bit range of -32768 to 32767.
    if (degrees > 32767 + (x < 0 ? 1 : 0))
        return std::nullopt;
    const QString d = s.mid(dot + 1);
    const double minutes = d.left(2).toInt();
    const double seconds = (d.mid(2, 2) + u'.' + d.mid(4)).toDouble();
    return (x < 0 ? -degrees : degrees) + minutes / 60.0 + seconds / 3600;
}

int zoneOf(double lonDeg) { return int(std::floor(lonDeg / 6)) + 1; }

PlanePoint Degree_To_Coor(double L, double B, int zone) {
    constexpr double a = 6378245.0;
    constexpr double e2 = 0.00669342162296594;
    constexpr double ep2 = 0.00673852541468348;
    constexpr double rho = 206264.806247096;
    if (zone == 0)
        zone = zoneOf(L);
    // This is the zone's central meridian: 116° falls in zone 20 (floor(116/6)+1), whose meridian
    // is 117°.
    const double L0 = 6.0 * zone - 3;
    const double b = B * kPi / 180;
    // Powers by multiplication (pow costs more than the rest of the projection).
    const double bb = b * b, b3 = b * bb, b5 = b3 * bb, b7 = b5 * bb, b9 = b7 * bb, b11 = b9 * bb, b13 = b11 * bb,
                 b15 = b13 * bb, b17 = b15 * bb, b19 = b17 * bb, b21 = b19 * bb, b23 = b21 * bb;
    // Meridian arc, summed in the order the coefficients were calibrated with.
    double s = 1.194e-14 * b23 + b;
    s += 0.0033467108148 * b3;
    s -= 0.0006525414524 * b5;
    s -= 1.7470855373e-06 * b9;
    s -= 1.1874337523e-07 * b11;
    s -= 9.9717606e-10 * b15;
    s -= 8.57065e-12 * b17;
    s += 6.13149e-12 * b19;
    s -= 5.0626e-13 * b21;
    s += 5.5840246422e-05 * b7;
    s += 1.844260749e-08 * b13;
    const double X = 6335552.717 * s;

    // The longitude difference is in arc seconds, to match rho, the number of seconds in a radian.
    const double l = (L - L0) * 3600;
    const double t = std::tan(b);
    const double sinb = std::sin(b), cosb = std::cos(b);
    const double eta2 = ep2 * cosb * cosb;
    const double N = a / std::sqrt(1 - e2 * sinb * sinb);
    const double t2 = t * t, t4 = t2 * t2;
    const double cos3 = cosb * cosb * cosb, cos5 = cos3 * cosb * cosb;
    const double l2 = l * l, l3 = l2 * l, l4 = l2 * l2, l5 = l4 * l, l6 = l3 * l3;
    const double rho2 = rho * rho, rho3 = rho2 * rho, rho4 = rho2 * rho2, rho5 = rho4 * rho, rho6 = rho3 * rho3;

    double x = X;
    x += N * sinb * cos3 * (5 - t2 + 9 * eta2 + 4 * eta2 * eta2) * l4 / (24 * rho4);
    x += N * sinb * cosb * l2 / (2 * rho2);
    x += N * sinb * cos5 * (61 - 58 * t2 + t4) * l6 / (720 * rho6);

    double y = N * cos3 * (1 - t2 + eta2) * l3 / (6 * rho3) + N * l * cosb / rho;
    y += N * cos5 * (5 - 18 * t2 + t4 + 14 * eta2 - 58 * t2 * eta2) * l5 / (120 * rho5);
    y += 500000;
    // The zone number times a million is added after the 500 km false easting, so a point in zone
    // 20 reads about 20,500,000 on its central meridian.
    y += zone * 1000000.0;
    return {x, y, zone};
}

double PointDistance(double x1, double y1, double x2, double y2) {
    return std::fabs(std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1)));
}

} // namespace mf::geo
