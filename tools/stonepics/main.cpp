// stonepics: draws the catalogue's stone pictures.
//
// Everything is procedural and seeded per stone, so a rerun reproduces the
// committed JPEGs.  Usage: stonepics [--scale N] <output folder>
// --scale draws the same pictures N times larger, for print.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// Drawn this many times larger and shrunk once at the end: the cheapest way
// to get clean edges on noise textures and sub-pixel glitter.
constexpr int SS = 3;
// Output pixels per picture pixel: 1 for the screen, more for print.
int Scale = 1;
// Samples per picture pixel in every supersampled buffer. With Scale 2 it is 6, so a 120-pixel
// picture is painted on a 720-pixel canvas and shrunk once to 240.
int density() {
    return SS * Scale;
}
constexpr double Pi = std::numbers::pi;
// Degrees to radians: 45 * Deg is a quarter of Pi.
constexpr double Deg = Pi / 180;

// ---------------------------------------------------------------- maths

struct Rgb {
    double r = 0, g = 0, b = 0;
};
Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb operator*(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
Rgb mix(Rgb a, Rgb b, double t) {
    return a * (1 - t) + b * t;
}
// Drops the alpha byte and maps each channel to 0..1, the range that mix and the shading work in.
Rgb rgb(QRgb c) {
    return {qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0};
}
const Rgb White{1, 1, 1};

// Shading sums can exceed 1, so values are clamped rather than wrapped: 1.3 rounds to 332 and
// becomes 255, and a negative value becomes 0.
int channel(double v) {
    return std::clamp(int(std::lround(v * 255)), 0, 255);
}
QColor colour(Rgb c, double alpha = 1) {
    return QColor(channel(c.r), channel(c.g), channel(c.b), channel(alpha));
}

double sq(double x) {
    return x * x;
}
// Clamps before easing, so outside the span the result is flat 0 or 1. e0 may exceed e1 to run the
// step backwards: smoothstep(0.45, 0.2, t) is 0 at t = 0.45 and 1 at t = 0.2.
double smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 operator*(V3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
double dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V3 cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Divides by the length, so the input must not be the zero vector.
V3 unit(V3 a) {
    return a * (1 / std::sqrt(dot(a, a)));
}

// Screen axes: x right, y down, z towards the viewer.  One studio light,
// upper left and in front, for every picture so the set looks consistent.
const V3 Light = unit({-0.5, -0.65, 0.75});
// Halfway between the light and the viewer's direction (0, 0, 1). dot(n, Half) reaches 1 where a
// surface would mirror the light straight at the viewer, which is where every highlight in this
// file peaks.
const V3 Half = unit(Light + V3{0, 0, 1});

// Value noise.  Qt has no noise of its own and the hash keeps it seedable.
class Noise {
public:
    // The seed is folded into every lattice hash, so two stones get unrelated noise fields from
    // the same code.
    explicit Noise(quint32 seed)
        : m_seed(seed) {}

    // Bilinear blend of the four surrounding lattice values with eased weights, so the field is
    // continuous across cell borders and stays within 0..1. At (2.5, 0) tx is 0.5, and the result
    // is the mean of lattice(2, 0) and lattice(3, 0).
    double value(double x, double y) const {
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = int(fx), iy = int(fy);
        const double tx = smoothstep(0, 1, x - fx), ty = smoothstep(0, 1, y - fy);
        const double a = lattice(ix, iy), b = lattice(ix + 1, iy);
        const double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    }

    // Each octave has half the amplitude and about twice the frequency of the one before, and the
    // odd offsets keep the octaves' lattice points from lining up. Dividing by the summed
    // amplitudes (1.875 for four octaves) keeps the result in 0..1, so thresholds such as
    // smoothstep(0.6, 0.72, ...) mean the same whatever the octave count.
    double fbm(double x, double y, int octaves = 4) const {
        double sum = 0, amp = 1, norm = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += amp * value(x, y);
            norm += amp;
            amp *= 0.5;
            x = x * 2.03 + 17.1;
            y = y * 2.03 - 9.7;
        }
        return sum / norm;
    }

    // Distance between the nearest and second nearest scattered point:
    // small along the borders of irregular cells, which is what a matrix
    // web looks like.
    double cellBorder(double x, double y) const {
        // Each cell holds one point, jittered by two lattice values with salts 11 and 23, and only
        // the 3x3 block around the sample is searched. f1 and f2 start at 9, farther than any
        // point in that block can be, so the first two points found always replace them.
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        double f1 = 9, f2 = 9;
        for (int j = -1; j <= 1; ++j) {
            for (int i = -1; i <= 1; ++i) {
                const double px = ix + i + lattice(ix + i, iy + j, 11);
                const double py = iy + j + lattice(ix + i, iy + j, 23);
                const double d = std::hypot(px - x, py - y);
                if (d < f1) {
                    f2 = f1;
                    f1 = d;
                } else if (d < f2) {
                    f2 = d;
                }
            }
        }
        // Zero where two points are equally near, so small values trace the cell borders.
        return f2 - f1;
    }

    // Hashes cell coordinates, salt and seed into 0..1 inclusive. Negative coordinates wrap in the
    // unsigned cast and still hash. Different salts give independent values for the same cell,
    // which the patterns use to pick unrelated numbers per band or per ring.
    double lattice(int x, int y, quint32 salt = 0) const {
        quint32 h = m_seed ^ mixBits(quint32(x) * 0x9E3779B1u ^ mixBits(quint32(y) + salt));
        return mixBits(h) / 4294967295.0;
    }

private:
    // Alternating shifts and multiplies make neighbouring inputs give unrelated outputs, which the
    // lattice needs because its inputs are consecutive cell numbers.
    static quint32 mixBits(quint32 h) {
        h ^= h >> 16;
        h *= 0x7feb352du;
        h ^= h >> 15;
        h *= 0x846ca68bu;
        h ^= h >> 16;
        return h;
    }
    quint32 m_seed;
};

// ---------------------------------------------------------------- the table

enum class Form {
    // Shape routine that draw() dispatches to; Pebble, Cabochon and Sphere all go through
    // paintSmooth.
    Pebble,
    Cabochon,
    Sphere,
    Nodules,
    Brilliant,
    StepCut,
    Point,
    Cluster,
    Column,
    Wand,
    Branch
};
// Surface pattern read by skin(). Only shapes painted through paintBody use it, and these include
// the rock under a cluster.
enum class Skin { Plain, Mottle, Bands, Rings, Veins, Web, Spots, Fibres, Cloudy, Nacre };
// Effects layered on in shadeSurface. Mirror replaces the normal shading entirely.
enum class Extra { None, Sheen, EyeLine, Mirror };
// Unscoped, so the table can write the bare names into the int variant field. Round, Oval, Cushion
// and Pear shape brilliants, Twin adds a second point, and Blunt gives cluster crystals flat tops.
// Any other value leaves the default shape.
enum Variant { Plain, Round, Oval, Cushion, Pear, Twin, Pointed, Blunt };

// count is a number of attempts, since flakes falling outside the outline are dropped. size is a
// radius in picture pixels, varied from half to one and a half times.
struct Glitter {
    int count;
    double size;
    QRgb colour;
};

struct Stone {
    const char* file;
    int width, height;
    Form form;
    Skin skin;
    Extra extra;
    // dark, base and light are the stops of ramp and gemColour. accent is the pattern's second
    // colour, or the rock colour for a cluster.
    QRgb base, dark, light, accent;
    double gloss; // specular strength
    double glow;  // translucency: light scattered back out of the stone
    Glitter glitter;
    int variant; // gem outline, or crystal habit for clusters
    // One seed drives both the random generator and the noise, so the table alone fixes each
    // picture.
    quint32 seed;
};

// Zero count, so paintGlitter's loop never runs.
const Glitter NoGlitter{0, 0, 0};

// clang-format off
const Stone Stones[] = {
    {"01_red_jasper.jpg",      120, 120, Form::Pebble,   Skin::Mottle, Extra::None,    0xA63A28, 0x6A1E14, 0xC4603E, 0x4E1A12, 0.55, 0.0, NoGlitter, Plain, 101},
    {"02_green_aventurine.jpg",120, 120, Form::Pebble,   Skin::Mottle, Extra::None,    0x5FA872, 0x3C7C50, 0x8CC79A, 0x5FA872, 0.75, 0.2, {520, 0.6, 0xE6FFEC}, Plain, 202},
    {"03_sodalite.jpg",        120, 120, Form::Pebble,   Skin::Veins,  Extra::None,    0x26388F, 0x141C5A, 0x3F58B6, 0xE4E7F0, 0.75, 0.0, NoGlitter, Plain, 303},
    {"04_hematite.jpg",        120, 120, Form::Pebble,   Skin::Plain,  Extra::Mirror,  0x8E939C, 0x141518, 0xE8ECF2, 0x000000, 1.00, 0.0, NoGlitter, Plain, 404},
    {"05_moonstone.jpg",       120, 120, Form::Cabochon, Skin::Cloudy, Extra::Sheen,   0xE2E4E8, 0xBCC2CC, 0xFAFAF8, 0x78A4FF, 0.60, 0.6, NoGlitter, Plain, 505},
    {"06_tiger_eye.jpg",       120, 120, Form::Pebble,   Skin::Fibres, Extra::None,    0xB7822A, 0x54300E, 0xE9C262, 0x3A200C, 0.80, 0.0, NoGlitter, Plain, 606},
    {"07_rose_quartz.jpg",     120, 120, Form::Pebble,   Skin::Cloudy, Extra::None,    0xE9ABBA, 0xC78294, 0xFAD8E0, 0xFFFFFF, 0.85, 0.7, NoGlitter, Plain, 707},
    {"08_carnelian.jpg",       120, 120, Form::Pebble,   Skin::Cloudy, Extra::None,    0xD0521C, 0x982E10, 0xF49A4E, 0xFFFFFF, 0.85, 0.7, NoGlitter, Plain, 808},
    {"09_jade.jpg",            120, 120, Form::Cabochon, Skin::Mottle, Extra::None,    0x3E8E5A, 0x245E3A, 0x7CC08E, 0x1E4A30, 0.50, 0.3, NoGlitter, Plain, 909},
    {"10_amethyst.jpg",        120, 120, Form::Cluster,  Skin::Mottle, Extra::None,    0x9260C6, 0x4A1C84, 0xE2D2F4, 0x8E8A86, 0.70, 0.4, NoGlitter, Pointed, 1010},
    {"11_bloodstone.jpg",      120, 120, Form::Pebble,   Skin::Spots,  Extra::None,    0x2E5442, 0x182F24, 0x4E745C, 0xB4261C, 0.70, 0.0, NoGlitter, Plain, 1111},
    {"12_emerald.jpg",         120,  96, Form::StepCut,  Skin::Plain,  Extra::None,    0x0E8C50, 0x034828, 0x62DA9C, 0x000000, 0.80, 0.0, NoGlitter, Plain, 1212},
    {"13_ruby.jpg",            120, 120, Form::Brilliant,Skin::Plain,  Extra::None,    0xC4102C, 0x560010, 0xFF6078, 0x000000, 0.80, 0.0, NoGlitter, Cushion, 1313},
    {"14_sapphire.jpg",        104, 120, Form::Brilliant,Skin::Plain,  Extra::None,    0x1E40B2, 0x08185A, 0x6E90F2, 0x000000, 0.80, 0.0, NoGlitter, Oval, 1414},
    {"15_diamond.jpg",         120, 120, Form::Brilliant,Skin::Plain,  Extra::None,    0xA4AAB4, 0x2A2E36, 0xFFFFFF, 0x000000, 1.00, 0.0, NoGlitter, Round, 1515},
    {"16_pearl.jpg",           120, 120, Form::Sphere,   Skin::Nacre,  Extra::None,    0xF1E6D6, 0xC6B4A2, 0xFFFFFF, 0xF0BCC0, 0.90, 0.2, NoGlitter, Plain, 1616},
    {"17_coral.jpg",           120, 120, Form::Branch,   Skin::Plain,  Extra::None,    0xE0553A, 0x9A2A1C, 0xFF9C80, 0x000000, 0.60, 0.0, NoGlitter, Plain, 1717},
    {"18_turquoise.jpg",       120, 120, Form::Pebble,   Skin::Web,    Extra::None,    0x4EBFCB, 0x2F97A6, 0x8FDDE2, 0x3A2A1E, 0.55, 0.0, NoGlitter, Plain, 1818},
    {"19_peridot.jpg",         120, 120, Form::Brilliant,Skin::Plain,  Extra::None,    0x8EB832, 0x45640C, 0xD8F27A, 0x000000, 0.80, 0.0, NoGlitter, Oval, 1919},
    {"20_jasper.jpg",          120, 120, Form::Pebble,   Skin::Bands,  Extra::None,    0xC87E3A, 0x8E4A20, 0xE6B064, 0x6A3418, 0.50, 0.0, NoGlitter, Plain, 2020},
    {"21_topaz.jpg",           104, 120, Form::Brilliant,Skin::Plain,  Extra::None,    0xE2A030, 0x8C4E06, 0xFFE28C, 0x000000, 0.80, 0.0, NoGlitter, Pear, 2121},
    {"22_garnet.jpg",          120, 120, Form::Brilliant,Skin::Plain,  Extra::None,    0x6C0A1C, 0x220206, 0xAE2A3C, 0x000000, 0.80, 0.0, NoGlitter, Round, 2222},
    {"23_azurite.jpg",         120, 120, Form::Nodules,  Skin::Mottle, Extra::None,    0x1D4AB2, 0x0B1F6A, 0x4C86E6, 0x102E8C, 0.60, 0.0, {60, 0.5, 0xA8C8FF}, Plain, 2323},
    {"24_cats_eye.jpg",        120, 120, Form::Cabochon, Skin::Cloudy, Extra::EyeLine, 0xB09A3A, 0x6A5614, 0xE0CC74, 0xFFF8D8, 0.60, 0.4, NoGlitter, Plain, 2424},
    {"25_goldstone.jpg",       120, 120, Form::Pebble,   Skin::Mottle, Extra::None,    0x7A3418, 0x4E1E0C, 0x964624, 0x7A3418, 0.85, 0.0, {900, 0.45, 0xFFB66C}, Plain, 2525},
    {"26_malachite.jpg",       120, 120, Form::Pebble,   Skin::Rings,  Extra::None,    0x1E9A5E, 0x07502E, 0x66CC90, 0x000000, 0.75, 0.0, NoGlitter, Plain, 2626},
    {"27_quartz.jpg",          120, 120, Form::Point,    Skin::Plain,  Extra::None,    0xE2EAF0, 0xA2AEBC, 0xFCFCFC, 0x000000, 1.00, 0.9, NoGlitter, Plain, 2727},
    {"28_selenite.jpg",        120, 120, Form::Wand,     Skin::Plain,  Extra::None,    0xF0EDE6, 0xB6B3AC, 0xFFFFFF, 0x000000, 0.60, 0.5, NoGlitter, Plain, 2828},
    {"29_lapis_lazuli.jpg",    120, 120, Form::Pebble,   Skin::Mottle, Extra::None,    0x23378F, 0x132060, 0x3658BE, 0x5A6CB0, 0.70, 0.0, {90, 1.0, 0xF0C850}, Plain, 2929},
    {"30_celestite.jpg",       120, 120, Form::Cluster,  Skin::Mottle, Extra::None,    0x98C0EE, 0x5C84BC, 0xE2EEFC, 0xC2B6A2, 0.70, 0.4, NoGlitter, Blunt, 3030},
    {"31_citrine.jpg",         120, 120, Form::Point,    Skin::Plain,  Extra::None,    0xF2A82A, 0xB8560A, 0xFFE494, 0x000000, 1.00, 0.45, NoGlitter, Twin, 3131},
    {"32_chrysocolla.jpg",     120, 120, Form::Pebble,   Skin::Mottle, Extra::None,    0x2CA8A8, 0x136468, 0x74D6C0, 0x2058A0, 0.60, 0.0, NoGlitter, Plain, 3232},
    {"33_aquamarine.jpg",      104, 120, Form::Column,   Skin::Plain,  Extra::None,    0x8CD2E0, 0x3E96AE, 0xE2F8FA, 0x000000, 0.90, 0.6, NoGlitter, Plain, 3333},
};
// clang-format on
static_assert(std::size(Stones) == 33);

// dark -> base -> light as t goes 0 -> 1
Rgb ramp(const Stone& s, double t) {
    // Below 0.5 it blends dark to base, above that base to light: 0.25 is halfway from dark to
    // base, and 0.75 halfway from base to light.
    t = std::clamp(t, 0.0, 1.0);
    return t < 0.5 ? mix(rgb(s.dark), rgb(s.base), t * 2)
                   : mix(rgb(s.base), rgb(s.light), t * 2 - 1);
}

// ---------------------------------------------------------------- backdrop

void paintBackground(QPainter& p, QSizeF size) {
    // Vertical grey fill under every picture. It covers the whole canvas, which is why draw never
    // clears the image first.
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(250, 250, 249));
    g.setColorAt(1, QColor(222, 222, 224));
    p.fillRect(QRectF(QPointF(0, 0), size), g);
}

// The transform stretches a unit-circle gradient to rx by ry, and save and restore keep that
// transform from leaking into later drawing. Alpha is strength*255 at the centre, strength*150 at
// 0.55 and 0 at the edge, so strength 0.22 gives 56 and 33.
void paintShadow(QPainter& p, QPointF centre, double rx, double ry, double strength) {
    p.save();
    p.translate(centre);
    p.scale(rx, ry);
    QRadialGradient g(0, 0, 1);
    g.setColorAt(0, QColor(0, 0, 0, int(strength * 255)));
    g.setColorAt(0.55, QColor(0, 0, 0, int(strength * 150)));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
}

// ---------------------------------------------------------------- smooth bodies

using NormalFn = std::function<V3(double x, double y)>;

// Centre and radii in picture pixels. They turn a pixel position into stone coordinates for the
// pattern and for the translucency and sheen terms.
struct Frame {
    double cx, cy, rx, ry;
};

// The stone's own colour and pattern at (u, v), roughly -1..1 across it.
Rgb skin(const Stone& s, const Noise& nz, double u, double v, V3 n) {
    // fine grain keeps large areas from looking like plastic
    const double grain = nz.fbm(u * 14 + 40, v * 14 - 40, 2) - 0.5;
    switch (s.skin) {
    case Skin::Plain:
        return rgb(s.base);
    case Skin::Mottle: {
        // Low-frequency noise picks a place on the dark-base-light ramp. A second field adds
        // accent patches, which reach full strength above 0.72 and blend in at most 80%.
        const double t = smoothstep(0.2, 0.8, nz.fbm(u * 2.2 + 5, v * 2.2, 5));
        Rgb c = ramp(s, t + grain * 0.5);
        const double patch = smoothstep(0.6, 0.72, nz.fbm(u * 3.1 - 20, v * 3.1 + 7, 4));
        return mix(c, rgb(s.accent), patch * 0.8);
    }
    case Skin::Bands: {
        // The band index rises mostly downwards (v * 7), tilted by u and warped by noise. Blending
        // to the next band only over the last 18% of each band keeps the edges fairly crisp.
        const double w = v * 7 + u * 1.2 + 2.2 * nz.fbm(u * 1.3, v * 1.3, 4);
        const int band = int(std::floor(w));
        const double f = w - band;
        auto bandColour = [&](int i) {
            // Bands whose hash falls below 0.2 take the accent. The rest map h through h * 1.1 -
            // 0.1, so h = 0.2 lands at 0.12 on the ramp and h = 1 at its top.
            const double h = nz.lattice(i, 7, 5);
            return h < 0.2 ? rgb(s.accent) : ramp(s, h * 1.1 - 0.1);
        };
        Rgb c = mix(bandColour(band), bandColour(band + 1), smoothstep(0.82, 1.0, f));
        const double speck = nz.fbm(u * 5 + 3, v * 5 - 8, 4);
        // Dark specks darken by at most half, and grain shifts the whole result by up to an eighth
        // either way.
        return mix(c, rgb(s.dark), smoothstep(0.6, 0.75, speck) * 0.5) * (1 + grain * 0.25);
    }
    case Skin::Rings: {
        // Two ring centres: one beyond the upper left of the stone, and one near its middle whose
        // distances are stretched by 1.25 for tighter rings. Taking the nearer one makes the two
        // ring systems meet along a seam.
        const double d1 = std::hypot(u + 1.1, v + 0.9);
        const double d2 = std::hypot(u - 0.35, v - 0.3) * 1.25;
        const double d = std::min(d1, d2) + 0.32 * nz.fbm(u * 2.2, v * 2.2, 4);
        // Eleven rings per unit of distance. The noise added to d keeps them from being true
        // circles.
        const double w = d * 11;
        const int ring = int(std::floor(w));
        const double f = w - ring;
        const double h = nz.lattice(ring, 3, 9);
        // Odd rings are dark (0.05 to 0.30 on the ramp) and even rings light (0.6 to 1.0), each
        // varied by its own hash. d is never negative here, so ring and the % 2 test stay
        // non-negative.
        const double shade = (ring % 2) ? 0.05 + 0.25 * h : 0.6 + 0.4 * h;
        Rgb c = ramp(s, shade + grain * 0.3);
        // A dark line at the inner edge of every ring, fading out over its first 12%.
        return mix(c, rgb(s.dark) * 0.7, (1 - smoothstep(0.0, 0.12, f)) * 0.6);
    }
    case Skin::Veins: {
        Rgb c = ramp(s, smoothstep(0.25, 0.75, nz.fbm(u * 2 + 3, v * 2, 4)) + grain * 0.4);
        // Distance of the noise from its middle value. It is near zero along the winding 0.5
        // contour, which is where the veins are drawn.
        const double r1 = std::abs(nz.fbm(u * 1.3, v * 1.3, 5) - 0.5);
        const double r2 = std::abs(nz.fbm(u * 2.6 + 9, v * 2.6 - 4, 4) - 0.5);
        // A vein is full where r1 is under 0.012 and gone by 0.05. A finer second set from r2 adds
        // at 70% strength.
        const double vein =
            std::max(1 - smoothstep(0.012, 0.05, r1), 0.7 * (1 - smoothstep(0.008, 0.028, r2)));
        const double cloud = smoothstep(0.62, 0.8, nz.fbm(u * 2.4 - 11, v * 2.4 + 2, 4)) * 0.55;
        return mix(c, rgb(s.accent), std::max(vein * 0.92, cloud));
    }
    case Skin::Web: {
        Rgb c = ramp(s, smoothstep(0.25, 0.75, nz.fbm(u * 2.5, v * 2.5, 4)) + grain * 0.5);
        // Warping the coordinates bends the straight cell borders of cellBorder into irregular
        // ones.
        const double wu = u * 2.6 + 0.5 * nz.fbm(u * 2 + 1, v * 2, 3);
        const double wv = v * 2.6 + 0.5 * nz.fbm(u * 2, v * 2 + 6, 3);
        const double edge = nz.cellBorder(wu, wv);
        // A border counts fully below 0.02 and not at all above 0.08. Small noise on the distance
        // varies the line width.
        const double line = 1 - smoothstep(0.02, 0.08, edge + 0.03 * nz.fbm(u * 9, v * 9, 2));
        return mix(c, rgb(s.accent), line * 0.92);
    }
    case Skin::Spots: {
        Rgb c = ramp(s, smoothstep(0.25, 0.75, nz.fbm(u * 2.5, v * 2.5, 4)) + grain * 0.5);
        const double sp = nz.fbm(u * 6 + 3, v * 6 - 2, 4);
        // Fine noise varies the spot colour between the accent and 60% of it. The narrow 0.64..0.7
        // step gives the spots sharp edges.
        const Rgb red = mix(rgb(s.accent), rgb(s.accent) * 0.6, nz.value(u * 20, v * 20));
        return mix(c, red, smoothstep(0.64, 0.7, sp));
    }
    case Skin::Fibres: {
        // Bands run nearly across the stone, and each one is either dark or light.
        const double w = v * 3.4 - u * 0.5 + 1.3 * nz.fbm(u * 1.1, v * 1.1, 4);
        const int band = int(std::floor(w));
        const double f = w - band;
        // If a band's first hash is below 0.4 the band is dark at 0.08; otherwise a second hash
        // sets it between 0.55 and 1.
        auto bandShade = [&](int i) {
            return nz.lattice(i, 1, 3) < 0.4 ? 0.08 : 0.55 + 0.45 * nz.lattice(i, 2, 3);
        };
        const double shade =
            bandShade(band) + (bandShade(band + 1) - bandShade(band)) * smoothstep(0.75, 1.0, f);
        // silky fibres run along the bands; the bright ones shift with the surface tilt
        const double fibre = nz.value(u * 3 + 50, w * 28);
        // A soft stripe about 0.28 wide around v = 0.45u - 0.1 - 0.5 n.y. The n.y term slides it
        // across the curved surface.
        const double shimmer = std::exp(-sq((v - 0.45 * u + 0.1 + 0.5 * n.y) / 0.28));
        Rgb c = ramp(s, shade + (fibre - 0.5) * 0.35);
        // Added as light rather than blended, and only on lighter bands: it starts at shade 0.3
        // and is full by 0.7.
        return c + rgb(s.light) * (shimmer * 0.35 * smoothstep(0.3, 0.7, shade));
    }
    case Skin::Cloudy: {
        // Above 0.45 the noise lightens towards light by up to 60%. Below 0.45 it darkens towards
        // dark by up to 35%, fully at 0.2.
        const double t = nz.fbm(u * 1.8 + 2, v * 1.8 - 3, 4);
        Rgb c = mix(rgb(s.base), rgb(s.light), smoothstep(0.45, 0.8, t) * 0.6);
        return mix(c, rgb(s.dark), smoothstep(0.45, 0.2, t) * 0.35);
    }
    case Skin::Nacre: {
        // n.z is 1 facing the viewer and near 0 at the edge, so rim grows towards the outline. The
        // power keeps the accent tint close to the edge.
        const double rim = std::pow(1 - n.z, 1.4);
        Rgb c = mix(rgb(s.base), rgb(s.accent), std::min(1.0, rim * 0.9));
        // A faint tint, at most 12%, on faces turned right and downwards, where n.x - n.y is large
        // in y-down axes.
        c = mix(c, Rgb{0.84, 0.93, 0.9}, smoothstep(0.2, 0.8, n.x - n.y) * 0.12);
        return c * (1 + 0.05 * (nz.fbm(u * 6, v * 6, 3) - 0.5));
    }
    }
    // Reached only if skin holds a value outside the listed enumerators.
    return rgb(s.base);
}

// u and v are scaled by the larger radius so patterns keep their proportions. eu and ev are scaled
// by each radius, so they reach about ±1 at the outline in both directions. Mirror returns early.
// Otherwise the order is pattern, pearl window, diffuse light, glow, sheen, eye line, and specular
// last so highlights stay white over everything.
Rgb shadeSurface(const Stone& s, const Noise& nz, double u, double v, double eu, double ev, V3 n) {
    const double ndl = std::max(0.0, dot(n, Light));
    const double ndh = std::max(0.0, dot(n, Half));

    if (s.extra == Extra::Mirror) {
        // polished metal shows the room, not its own colour: bright softbox,
        // a hard horizon and a dark floor
        const V3 r{2 * n.z * n.x, 2 * n.z * n.y, 2 * n.z * n.z - 1};
        const double horizon = r.y + 0.15 - 0.1 * r.x;
        // Upward reflections see 0.5 to 0.9. Downward ones start at 0.1 and rise to 0.65 with the
        // slope. The jump from 0.5 to 0.1 at horizon 0 is the hard line, and the 0.1 * r.x term
        // tilts it.
        const double env = horizon < 0 ? 0.5 + 0.4 * smoothstep(0, -0.8, horizon)
                                       : 0.1 + 0.55 * smoothstep(0.1, 1.0, horizon);
        // Brightens reflections that point close to the light.
        const double box = std::pow(std::max(0.0, dot(r, Light)), 4);
        Rgb c = rgb(s.base) * (env + 0.9 * box) + rgb(s.dark) * 0.4;
        // A tight highlight (power 200) on top of a broader one (power 30).
        return c + White * (std::pow(ndh, 200) * 1.2 + std::pow(ndh, 30) * 0.2);
    }

    Rgb c = skin(s, nz, u, v, n);
    if (s.skin == Skin::Nacre) {
        // a pearl's lustre is a crisp mirror image of the window
        const V3 r{2 * n.z * n.x, 2 * n.z * n.y, 2 * n.z * n.z - 1};
        // Full inside a small rectangle of reflection directions up and to the left, fading out at
        // about twice its size, so the window shows as a crisp bright patch.
        const double window = smoothstep(0.2, 0.1, std::abs(r.x + 0.42)) *
                              smoothstep(0.24, 0.12, std::abs(r.y + 0.5));
        c = c + White * (window * 0.45);
    }
    // Diffuse light runs from 0.36 in shadow to 1.10 facing the light. The glow term pulls it
    // towards 1: with glow 0.7 a shadowed point goes from 0.36 to 0.56, and a fully lit one drops
    // slightly from 1.10 to about 1.07.
    double lit = 0.36 + 0.74 * ndl;
    lit += (1 - lit) * s.glow * 0.45; // light inside a translucent stone fills its shadow side
    c = c * lit;
    if (s.glow > 0) {
        // A soft blob centred below and right of the middle, opposite the upper-left light.
        const double g = std::exp(-(sq(eu - 0.3) + sq(ev - 0.4)) / 0.22);
        c = mix(c, rgb(s.light), s.glow * g * 0.65);
    }
    if (s.extra == Extra::Sheen) {
        // An ellipse a little left of and below centre, wider than tall. Noise breaks it into
        // wisps, and the blend is capped at full accent.
        const double g = std::exp(-(sq((eu + 0.05) / 0.55) + sq((ev - 0.08) / 0.36)));
        const double wisp = 0.6 + 0.6 * nz.fbm(u * 3 + 30, v * 3, 3);
        c = mix(c, rgb(s.accent), std::min(1.0, g * wisp * 0.75));
    }
    if (s.extra == Extra::EyeLine) {
        // d is zero on a curve that sits 0.1 above centre in the middle and reaches the centre
        // line at the sides. The line is 0.045 wide and fades by up to 55% towards the ends, with
        // a wider faint halo around it.
        const double d = ev + 0.1 - 0.1 * eu * eu;
        const double line = std::exp(-sq(d / 0.045)) * (1 - 0.55 * eu * eu);
        const double halo = std::exp(-sq(d / 0.2)) * 0.25;
        const double silk = 0.9 + 0.2 * nz.value(eu * 40, ev * 3);
        c = mix(c * silk, rgb(s.accent), std::min(1.0, line * 0.95 + halo));
    }
    // gloss scales both a broad highlight (power 14) and a tight one (power 140).
    return c + White * (s.gloss * (0.25 * std::pow(ndh, 14) + 0.95 * std::pow(ndh, 140)));
}

// Shades every sample of the outline's bounding box, grown by one pixel for anti-aliased edges,
// into an image density() times finer than the picture. It then fills the outline with that image.
// The painter is already scaled by density(), so the brush transform below maps one texture pixel
// back to 1/density() picture pixels.
void paintBody(QPainter& p, const Stone& s, const QPainterPath& outline, const Frame& f,
               const NormalFn& normalAt, const Noise& nz) {
    const QRect box = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    // Opaque format, so the outline fill alone decides what shows.
    QImage tex(box.width() * density(), box.height() * density(), QImage::Format_RGB32);
    const double r = std::max(f.rx, f.ry);
    for (int j = 0; j < tex.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(tex.scanLine(j));
        // Samples at the centre of each fine pixel, in picture coordinates.
        const double y = box.top() + (j + 0.5) / density();
        for (int i = 0; i < tex.width(); ++i) {
            const double x = box.left() + (i + 0.5) / density();
            const Rgb c = shadeSurface(s, nz, (x - f.cx) / r, (y - f.cy) / r, (x - f.cx) / f.rx,
                                       (y - f.cy) / f.ry, normalAt(x, y));
            // colour clamps, so over-bright highlights saturate rather than wrap.
            line[i] = colour(c).rgb();
        }
    }
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(1.0 / density(), 1.0 / density());
    QBrush brush(tex);
    brush.setTransform(t);
    p.fillPath(outline, brush);
}

// Positions are drawn over the bounding box, and those outside the outline are skipped. Fewer than
// count flakes therefore appear, and a skipped flake uses only two random draws.
void paintGlitter(QPainter& p, const Stone& s, const QPainterPath& outline,
                  const NormalFn& normalAt, QRandomGenerator& rng) {
    const QRectF box = outline.boundingRect();
    p.save();
    p.setClipPath(outline);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < s.glitter.count; ++i) {
        const QPointF at(box.left() + rng.generateDouble() * box.width(),
                         box.top() + rng.generateDouble() * box.height());
        if (!outline.contains(at))
            continue;
        const V3 n = normalAt(at.x(), at.y());
        // Flakes near the highlight direction brighten by up to 0.8. About one in twelve (8%) adds
        // a 0.7 flash.
        const double catches = std::pow(std::max(0.0, dot(n, Half)), 8);
        const double flash = rng.generateDouble() < 0.08 ? 0.7 : 0.0;
        // A random 0.5..1 is multiplied by 0.5..1 from how much the surface faces the viewer. b
        // can exceed 1, which colour clamps.
        const double b =
            (0.5 + 0.5 * rng.generateDouble()) * (0.5 + 0.5 * n.z) + catches * 0.8 + flash;
        const double size = s.glitter.size * (0.5 + rng.generateDouble());
        const double a = rng.generateDouble() * 2 * Pi;
        QPolygonF tri;
        // Vertices are 2.2 radians apart instead of a third of a turn, so each flake is a slightly
        // uneven triangle.
        for (int k = 0; k < 3; ++k)
            tri << at + QPointF(std::cos(a + k * 2.2), std::sin(a + k * 2.2)) * size;
        p.setBrush(colour(rgb(s.glitter.colour) * b, 0.9));
        p.drawPolygon(tri);
    }
    p.restore();
}

void paintRim(QPainter& p, const Stone& s, const QPainterPath& outline) {
    // A 0.7-pixel line in a darkened body colour at 35% opacity, which firms up the anti-aliased
    // edge.
    p.setPen(QPen(colour(rgb(s.dark) * 0.7, 0.35), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

// A tumbled stone: an ellipse with a few low harmonics so no two are alike.
struct Pebble {
    Frame frame;
    std::array<double, 3> amp, phase;
    // Uses harmonics 2, 3 and 4 only, so the outline wobbles without its centre shifting. With all
    // amplitudes zero it is the plain ellipse.
    double radius(double a) const {
        double r = 1;
        for (int k = 0; k < 3; ++k)
            r += amp[k] * std::cos((k + 2) * a + phase[k]);
        return r;
    }
    QPainterPath path() const {
        QPainterPath path;
        // 120 points around the outline; the first one starts the path.
        for (int i = 0; i < 120; ++i) {
            const double a = i * 2 * Pi / 120;
            const QPointF q(frame.cx + frame.rx * radius(a) * std::cos(a),
                            frame.cy + frame.ry * radius(a) * std::sin(a));
            i ? path.lineTo(q) : path.moveTo(q);
        }
        path.closeSubpath();
        return path;
    }
    // Normal of a squashed ellipsoid; height is relative to the shorter radius.
    V3 normal(double x, double y, double height) const {
        // rho is how far the point lies from centre to rim along its angle. It is capped at 0.995
        // so the square root stays positive and no normal lies flat. A smaller height makes the z
        // term larger and the stone flatter. At the centre rho is 0 and the normal is (0, 0, 1),
        // and the 1e-9 stops a division by zero there.
        const double qx = (x - frame.cx) / frame.rx, qy = (y - frame.cy) / frame.ry;
        const double len = std::hypot(qx, qy) + 1e-9;
        const double rho = std::min(0.995, len / radius(std::atan2(qy, qx)));
        const double c = height * std::min(frame.rx, frame.ry);
        return unit(
            {qx / len * rho / frame.rx, qy / len * rho / frame.ry, std::sqrt(1 - rho * rho) / c});
    }
};

// Amplitudes shrink with the harmonic: for roughness 0.07 the second harmonic gets 0.035..0.07 and
// the fourth at most about 0.023. Uses six random draws.
Pebble makePebble(QRandomGenerator& rng, Frame f, double roughness) {
    Pebble pb{f, {}, {}};
    for (int k = 0; k < 3; ++k) {
        pb.amp[k] = roughness * (0.5 + 0.5 * rng.generateDouble()) / (k + 1);
        pb.phase[k] = rng.generateDouble() * 2 * Pi;
    }
    return pb;
}

void paintSmooth(QPainter& p, const Stone& s, QSizeF size, QRandomGenerator& rng, const Noise& nz) {
    // Three pixels above centre, which leaves room for the shadow beneath.
    const QPointF c(size.width() / 2, size.height() / 2 - 3);
    Pebble pb;
    double height = 0.9;
    switch (s.form) {
    case Form::Sphere:
        // Sphere and cabochon are exact ellipses and use no random draws here. A sphere is a full
        // dome (height 1) and a cabochon a flatter one (0.8).
        pb = Pebble{{c.x(), c.y(), 42, 42}, {0, 0, 0}, {0, 0, 0}};
        height = 1;
        break;
    case Form::Cabochon:
        pb = Pebble{{c.x(), c.y(), 48, 36}, {0, 0, 0}, {0, 0, 0}};
        height = 0.8;
        break;
    default:
        // Tumbled stones get random radii of 45..49 by 35..41 pixels and a wobbly outline.
        pb = makePebble(
            rng, {c.x(), c.y(), 45 + 4 * rng.generateDouble(), 35 + 6 * rng.generateDouble()},
            0.07);
        break;
    }
    const Frame& f = pb.frame;
    // Shifted right and down from the stone, and stronger under a sphere.
    paintShadow(p, QPointF(f.cx + 5, f.cy + f.ry * 0.35), f.rx * 1.02, f.ry * 0.9,
                s.form == Form::Sphere ? 0.3 : 0.22);
    const QPainterPath outline = pb.path();
    // Captures pb and height by reference. Both outlive the calls below, which all finish before
    // the function returns.
    const NormalFn normal = [&](double x, double y) { return pb.normal(x, y, height); };
    // Body, then glitter, then rim, each drawn over the one before.
    paintBody(p, s, outline, f, normal, nz);
    paintGlitter(p, s, outline, normal, rng);
    paintRim(p, s, outline);
}

// Botryoidal crust: overlapping domes, each lit on its own.
void paintNodules(QPainter& p, const Stone& s, QSizeF size, QRandomGenerator& rng,
                  const Noise& nz) {
    struct Dome {
        // z raises or lowers a whole dome. Outer domes sink by 0.4 per pixel of distance, so the
        // crust bulges in the middle.
        double x, y, r, z;
    };
    std::vector<Dome> domes;
    const QPointF c(size.width() / 2, size.height() / 2 - 3);
    for (int i = 0; i < 11; ++i) {
        // The first dome sits at the centre and skips the distance draw. The others lie 14..30
        // pixels out, spread wider than tall, with radii of 13..22.
        const double a = rng.generateDouble() * 2 * Pi, d = i ? 14 + 16 * rng.generateDouble() : 0;
        domes.push_back({c.x() + d * std::cos(a) * 1.1, c.y() + d * std::sin(a) * 0.85,
                         13 + 9 * rng.generateDouble(), -d * 0.4});
    }
    QPainterPath outline;
    // Winding fill plus simplified merges the overlapping circles into one outline.
    outline.setFillRule(Qt::WindingFill);
    for (const Dome& d : domes)
        outline.addEllipse(QPointF(d.x, d.y), d.r, d.r);
    outline = outline.simplified();

    // Among the domes covering the point, the one whose surface is highest wins, so nearer domes
    // hide farther ones. best is never null: when no dome covers the point, the loop still settles
    // on one.
    const NormalFn normal = [&](double x, double y) {
        const Dome* best = nullptr;
        double top = -1e9, nearest = 1e9;
        for (const Dome& d : domes) {
            const double dd = std::hypot(x - d.x, y - d.y);
            if (dd < d.r && d.z + std::sqrt(d.r * d.r - dd * dd) > top) {
                top = d.z + std::sqrt(d.r * d.r - dd * dd);
                best = &d;
            }
            if (!best && dd - d.r < nearest) {
                nearest = dd - d.r;
                best = &d;
            }
        }
        const double qx = (x - best->x) / best->r, qy = (y - best->y) / best->r;
        // Capped at 0.99 so the normal keeps some z, at least 0.1, even at a dome's edge.
        const double rr = std::min(0.99, qx * qx + qy * qy);
        return unit({qx, qy, std::sqrt(1 - rr)});
    };
    const QRectF b = outline.boundingRect();
    // The frame comes from the merged outline's box, so eu and ev span the whole crust.
    const Frame f{b.center().x(), b.center().y(), b.width() / 2, b.height() / 2};
    paintShadow(p, QPointF(f.cx + 5, f.cy + f.ry * 0.35), f.rx, f.ry * 0.9, 0.22);
    paintBody(p, s, outline, f, normal, nz);
    paintGlitter(p, s, outline, normal, rng);
    paintRim(p, s, outline);
}

// ---------------------------------------------------------------- faceted gems

Rgb gemColour(const Stone& s, double t) {
    // Five stops: 0 is deep shadow (dark at 45%), 0.3 dark, 0.6 base, 0.85 light and 1 near-white.
    // t = 0.45 is halfway from dark to base.
    t = std::clamp(t, 0.0, 1.0);
    const Rgb deep = rgb(s.dark) * 0.45, dark = rgb(s.dark), base = rgb(s.base),
              light = rgb(s.light);
    const Rgb hot = mix(light, White, 0.75);
    if (t < 0.3)
        return mix(deep, dark, t / 0.3);
    if (t < 0.6)
        return mix(dark, base, (t - 0.3) / 0.3);
    if (t < 0.85)
        return mix(base, light, (t - 0.6) / 0.25);
    return mix(light, hot, (t - 0.85) / 0.15);
}

// A glow disc of radius 0.45 * size plus a cross of two lines, each 2 * size long, opaque in the
// middle and fading at both ends. Each setColorAt copies c as it stands, so the alpha must be set
// before each call.
void paintSparkle(QPainter& p, QPointF at, double size, QColor tint = QColor(255, 255, 255)) {
    p.save();
    QRadialGradient glow(at, size * 0.45);
    QColor c = tint;
    c.setAlpha(230);
    glow.setColorAt(0, c);
    c.setAlpha(0);
    glow.setColorAt(1, c);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, size * 0.45, size * 0.45);
    for (int k = 0; k < 2; ++k) {
        const QPointF d = k ? QPointF(0, size) : QPointF(size, 0);
        QLinearGradient ray(at - d, at + d);
        c.setAlpha(0);
        ray.setColorAt(0, c);
        ray.setColorAt(1, c);
        c.setAlpha(220);
        ray.setColorAt(0.5, c);
        p.setPen(QPen(QBrush(ray), 0.55));
        p.drawLine(at - d, at + d);
    }
    p.restore();
}

struct Facet {
    QPolygonF poly;
    // Position on the gemColour scale, from 0 dark to 1 near-white; values outside are clamped
    // there.
    double bright;
};

void paintFacets(QPainter& p, const Stone& s, const std::vector<Facet>& facets,
                 const QPolygonF& girdle, QRandomGenerator& rng) {
    // Saturation under 40 of 255 marks a colourless stone. Such a stone gets stretched contrast,
    // coloured fire, and more and larger sparkles.
    const bool colourless = QColor(s.base).hsvSaturation() < 40;
    const QRectF b = girdle.boundingRect();
    paintShadow(p, b.center() + QPointF(4, b.height() * 0.3), b.width() * 0.5, b.height() * 0.42,
                0.22);
    // diamond throws coloured fire; stones with body colour mostly don't
    const std::array<Rgb, 5> fire{Rgb{1, 0.55, 0.35}, Rgb{1, 0.9, 0.4}, Rgb{0.5, 0.8, 1},
                                  Rgb{0.7, 0.55, 1}, Rgb{0.6, 1, 0.6}};
    for (const Facet& f : facets) {
        // colourless stones live on contrast alone
        Rgb c = gemColour(s, colourless ? 0.5 + (f.bright - 0.5) * 1.6 : f.bright);
        // About one facet in eight is tinted 30% towards a random fire colour. Stones with body
        // colour use no random draws here.
        if (colourless && rng.generateDouble() < 0.12)
            c = mix(c, fire[rng.bounded(int(fire.size()))], 0.3);
        // The gradient runs from the first vertex to its mirror image through the box centre,
        // lighter at the first vertex, so each facet looks slightly tilted.
        const QPointF from = f.poly.first();
        const QPointF to = f.poly.boundingRect().center() * 2 - from;
        QLinearGradient g(from, to);
        g.setColorAt(0, colour(c * 1.12));
        g.setColorAt(1, colour(c * 0.85));
        p.setPen(QPen(colour(mix(c, White, 0.35), 0.7), 0.35));
        p.setBrush(g);
        p.drawPolygon(f.poly);
    }
    // Facets are drawn in order, later ones over earlier ones. An overall light and the girdle
    // edge then go on top.
    QPainterPath outline;
    outline.addPolygon(girdle);
    outline.closeSubpath();
    // the whole stone still reads as lit from the upper left
    QRadialGradient over(b.center() + QPointF(-b.width() * 0.3, -b.height() * 0.3),
                         std::max(b.width(), b.height()));
    // White at the upper left, clear by 45% of the radius, then darkening to alpha 80 towards the
    // lower right.
    over.setColorAt(0, QColor(255, 255, 255, 50));
    over.setColorAt(0.45, QColor(255, 255, 255, 0));
    over.setColorAt(1, QColor(0, 0, 0, 80));
    p.fillPath(outline, over);
    p.setPen(QPen(colour(rgb(s.dark) * 0.5, 0.8), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    // Sparkles sit on random facet corners. After the first two, corners lying more than 0.15
    // towards the lower right are skipped, so the extra sparkles favour the lit side. A skipped
    // sparkle has still used its two draws.
    const int sparkles = colourless ? 7 : 3;
    for (int i = 0; i < sparkles; ++i) {
        const Facet& f = facets[rng.bounded(int(facets.size()))];
        const QPointF at = f.poly[rng.bounded(int(f.poly.size()))];
        const double upperLeft =
            -(at.x() - b.center().x()) / b.width() - (at.y() - b.center().y()) / b.height();
        if (upperLeft < -0.15 && i > 1)
            continue;
        paintSparkle(p, at, (colourless ? 5 : 4) + 4 * rng.generateDouble());
    }
}

// Round brilliant layout on the unit disc, bent into the wanted outline.
void paintBrilliant(QPainter& p, const Stone& s, QSizeF size, QRandomGenerator& rng) {
    const QPointF c(size.width() / 2, size.height() / 2 - 2);
    // The semi-axes leave 9 and 10 pixels of margin. For a 104 by 120 picture they are 43 by 50,
    // which gives a tall oval.
    double ax = size.width() / 2 - 9, ay = size.height() / 2 - 10;
    if (s.variant == Round || s.variant == Cushion)
        ax = ay = std::min(ax, ay);
    // A square picture would give a near-circle, so its oval is squashed: 50 becomes 38 against a
    // width of 51.
    if (s.variant == Oval && size.width() == size.height())
        ay *= 0.76;

    // Places a point given on the unit disc. Cushion scales the radius by k, which turns the
    // circle into a rounded square: k is 1 on the axes and about 1.14 at 45 degrees, and the point
    // is then scaled by 0.86. Pear widens x by 1.28 * sqrt((1 + y) / 2), which is 0 at the top (y
    // = -1) and 1.28 at the bottom, so the point faces up.
    auto at = [&](double ang, double rad) {
        double x = rad * std::cos(ang), y = rad * std::sin(ang);
        if (s.variant == Cushion) {
            const double n = 3.2;
            const double k = std::pow(std::pow(std::abs(std::cos(ang)), n) +
                                          std::pow(std::abs(std::sin(ang)), n),
                                      -1 / n);
            x *= k * 0.86;
            y *= k * 0.86;
        } else if (s.variant == Pear) {
            x *= 1.28 * std::sqrt((1 + y) / 2);
        }
        return c + QPointF(x * ax, y * ay);
    };
    // 1 for a direction towards the upper left (225 degrees in y-down axes) and -1 towards the
    // lower right.
    auto facing = [](double ang) { return std::cos(ang + 135 * Deg); };
    auto jitter = [&](double amount) { return (rng.generateDouble() - 0.5) * 2 * amount; };

    std::vector<Facet> facets;
    // Table radius 0.55; the star facets reach out to 0.8.
    const double rt = 0.55, rm = 0.8;
    // Eight 45-degree sectors starting at 22.5 degrees. Each gives two table triangles, a star, a
    // kite and two upper-girdle fans, for 48 facets in all.
    for (int i = 0; i < 8; ++i) {
        const double a = (i * 45 + 22.5) * Deg, am = a + 22.5 * Deg, a1 = a + 45 * Deg;
        // mid, slightly inside the table edge, splits the table wedge into the two arrow halves.
        const QPointF t0 = at(a, rt), t1 = at(a1, rt), mid = at(am, rt * 0.92), m = at(am, rm);
        // through the table you see the pavilion: alternating light and dark arrows
        facets.push_back({QPolygonF({c, t0, mid}),
                          0.45 - 0.2 * facing(am) + jitter(0.12) + (i % 2 ? 0.2 : -0.15)});
        facets.push_back({QPolygonF({c, mid, t1}),
                          0.45 - 0.2 * facing(am) + jitter(0.12) + (i % 2 ? -0.15 : 0.2)});
        facets.push_back({QPolygonF({t0, t1, m}), 0.55 + 0.25 * facing(am) + jitter(0.15)});
        const QPointF mPrev = at(a - 22.5 * Deg, rm);
        facets.push_back(
            {QPolygonF({t0, mPrev, at(a, 1), m}), 0.5 + 0.3 * facing(a) + jitter(0.2)});
        // Each half is a fan from the star tip m to five girdle points, so its outer edge follows
        // the curved girdle.
        for (int half = 0; half < 2; ++half) {
            QPolygonF g({m});
            const double from = half ? am : a, to = half ? a1 : am;
            for (int k = 0; k <= 4; ++k)
                g << at(from + (to - from) * k / 4, 1);
            facets.push_back({g, 0.42 + 0.3 * facing((from + to) / 2) + jitter(0.25)});
        }
    }
    QPolygonF girdle;
    // 128 points, offset like the sectors. Their 2.8125-degree steps hit every fan point, so the
    // girdle passes through the same outline points as the facets.
    for (int k = 0; k < 128; ++k)
        girdle << at(k * 2 * Pi / 128 + 22.5 * Deg, 1);
    paintFacets(p, s, facets, girdle, rng);
}

// Emerald cut: concentric steps on an octagon; the inner ones are the
// pavilion seen through the table, so they catch light the other way round.
void paintStepCut(QPainter& p, const Stone& s, QSizeF size, QRandomGenerator& rng) {
    const QPointF c(size.width() / 2, size.height() / 2 - 2);
    // Half-width, half-height and corner cut, all in picture pixels.
    const double a = size.width() / 2 - 10, b = size.height() / 2 - 11, corner = b * 0.42;
    auto octagon = [&](double inset) {
        // The corner cut shrinks by 0.41 per pixel of inset and never drops below half a pixel.
        // Both corner offsets equal k, so every corner edge runs at 45 degrees. Points run
        // clockwise on screen from the top left.
        const double x = a - inset, y = b - inset, k = std::max(0.5, corner - inset * 0.41);
        return QPolygonF({c + QPointF(-x + k, -y), c + QPointF(x - k, -y), c + QPointF(x, -y + k),
                          c + QPointF(x, y - k), c + QPointF(x - k, y), c + QPointF(-x + k, y),
                          c + QPointF(-x, y - k), c + QPointF(-x, -y + k)});
    };
    // Nine outlines give eight rings of eight trapezoids, and the innermost outline is the table.
    const std::vector<double> insets{0,        0.09 * b, 0.19 * b, 0.3 * b, 0.42 * b,
                                     0.53 * b, 0.64 * b, 0.74 * b, 0.84 * b};
    std::vector<Facet> facets;
    for (size_t r = 0; r + 1 < insets.size(); ++r) {
        const QPolygonF outer = octagon(insets[r]), inner = octagon(insets[r + 1]);
        // The outer three rings are the crown; the others are the pavilion seen through the table.
        const bool crown = r < 3;
        for (int k = 0; k < 8; ++k) {
            const int k1 = (k + 1) % 8;
            const QPointF e = outer[k1] - outer[k];
            // For an outline running clockwise on screen, (e.y, -e.x) points outwards.
            const double normal = std::atan2(-e.x(), e.y()); // outward for clockwise-on-screen
            const double face = std::cos(normal + 135 * Deg);
            // Crown steps face the light directly, with alternate rings weaker and reversed.
            // Pavilion steps are lit the other way. For the top edge, face is about 0.71: crown
            // rings 0 and 1 give 0.71 and 0.37, and pavilion rings 3 and 4 give 0.65 and 0.25,
            // before jitter of ±0.1.
            const double shade = crown ? 0.5 + 0.3 * face * (r % 2 ? -0.6 : 1)
                                       : 0.45 - 0.28 * face * (r % 2 ? -1 : 1);
            facets.push_back({QPolygonF({outer[k], outer[k1], inner[k1], inner[k]}),
                              shade + (rng.generateDouble() - 0.5) * 0.2});
        }
    }
    // The table has a fixed, middle-dark value.
    facets.push_back({octagon(insets.back()), 0.35});
    paintFacets(p, s, facets, octagon(0), rng);
}

// ---------------------------------------------------------------- crystals

struct Pose {
    double spin, tilt, lean;
    // Turns about the vertical axis, then tilts about x, then leans in the picture plane; the
    // order matters because the rotations do not commute. A positive tilt brings points above the
    // foot (negative y) towards the viewer.
    V3 apply(V3 v) const {
        const double cs = std::cos(spin), ss = std::sin(spin);
        v = {v.x * cs - v.z * ss, v.y, v.x * ss + v.z * cs};
        // top towards the viewer, so we look slightly down onto it
        const double ct = std::cos(tilt), st = std::sin(tilt);
        v = {v.x, v.y * ct + v.z * st, -v.y * st + v.z * ct};
        const double cl = std::cos(lean), sl = std::sin(lean);
        return {v.x * cl - v.y * sl, v.x * sl + v.y * cl, v.z};
    }
};

struct Face {
    std::vector<V3> pts;
    // Given in the model's own axes; paintSolid turns it with the same pose as the points.
    V3 normal;
    bool side; // a prism face, which carries striations
};

// Hexagonal prism standing on the origin with its axis up (-y), closed by
// six rhombohedral faces meeting at a point, or by a flat top when blunt.
std::vector<Face> hexCrystal(double radius, double length, double tip, double blunt) {
    // The foot is at y 0, the shoulder at -length, and the crown ring at -length - tip, shrunk by
    // blunt. With blunt 0 all crown points meet on the axis, so each tip face is a triangle with a
    // repeated corner.
    std::array<V3, 6> foot, shoulder, crown;
    for (int k = 0; k < 6; ++k) {
        const double a = k * Pi / 3, x = std::cos(a), z = std::sin(a);
        foot[k] = {radius * x, 0, radius * z};
        shoulder[k] = {radius * x, -length, radius * z};
        crown[k] = {radius * blunt * x, -length - tip, radius * blunt * z};
    }
    std::vector<Face> faces;
    for (int k = 0; k < 6; ++k) {
        const int k1 = (k + 1) % 6;
        // Side normals point out through the middle of each side.
        const double mid = (k + 0.5) * Pi / 3;
        faces.push_back({{foot[k], foot[k1], shoulder[k1], shoulder[k]},
                         {std::cos(mid), 0, std::sin(mid)},
                         true});
        if (tip > 0) {
            Face f{{shoulder[k], shoulder[k1], crown[k1], crown[k]}, {}, false};
            // The sign of the cross product depends on the winding, so the normal is flipped when
            // it points towards the axis.
            V3 n = unit(cross(shoulder[k1] - shoulder[k], crown[k] - shoulder[k]));
            const V3 centre = (shoulder[k] + shoulder[k1] + crown[k]) * (1.0 / 3);
            if (dot(n, centre - V3{0, centre.y, 0}) < 0)
                n = n * -1;
            f.normal = n;
            faces.push_back(f);
        }
    }
    // Only a blunt crystal gets a flat top, and that top faces up (-y).
    if (blunt > 0)
        faces.push_back({{crown.begin(), crown.end()}, {0, -1, 0}, false});
    return faces;
}

// A polished wand with slightly uneven ends; the fibres run its length.
std::vector<Face> wandBlock(double length, double width, double thick, QRandomGenerator& rng) {
    const double w = width / 2;
    std::array<double, 8> end;
    // Each of the eight corners gets its own length, up to 2 pixels off, so the ends are slightly
    // skewed. This uses eight random draws.
    for (int i = 0; i < 8; ++i)
        end[i] = (i < 4 ? -1 : 1) * (length / 2 + (rng.generateDouble() - 0.5) * 4);
    // corners: 0..3 one end, 4..7 the other; bottom-near, top-near, top-far, bottom-far
    auto v = [&](int i) {
        const int k = i % 4;
        return V3{end[i], k == 1 || k == 2 ? -thick : 0, k < 2 ? w : -w};
    };
    // The top, near and far faces carry lines; the two end faces do not. There is no bottom face.
    return {
        {{v(1), v(5), v(6), v(2)}, {0, -1, 0}, true},  {{v(0), v(4), v(5), v(1)}, {0, 0, 1}, true},
        {{v(3), v(7), v(6), v(2)}, {0, 0, -1}, true},  {{v(4), v(5), v(6), v(7)}, {1, 0, 0}, false},
        {{v(0), v(1), v(2), v(3)}, {-1, 0, 0}, false},
    };
}

// How the fine lines on the long faces run.
enum class Grain { Across, Along, Satin };

struct Solid {
    std::vector<Face> faces;
    Pose pose;
    // Screen position of the model origin.
    QPointF at;
    V3 axisFrom, axisTo; // direction the colour zoning runs
    // Across draws lines between the two edges running up a prism face, so they lie across the
    // axis. Along draws them between the foot and shoulder edges. Satin uses the Across edges with
    // evenly spaced lines and adds bright bands to the fill.
    Grain grain;
};

// Returns where the axis end landed, for placing a glint.
QPointF paintSolid(QPainter& p, const Stone& s, const Solid& solid, QRandomGenerator& rng) {
    // Turns each face by the pose and flattens it to the screen by dropping z. Faces whose normal
    // has z above 0.01 are front faces, and both lists are sorted by mean depth so farther faces
    // paint first. Translucent stones (glow above 0.2) show the back faces first. Front faces are
    // then drawn partly transparent, with their lines and edges, and the silhouette is stroked
    // last.
    auto screen = [&](V3 v) {
        const V3 t = solid.pose.apply(v);
        return solid.at + QPointF(t.x, t.y);
    };
    struct Drawn {
        QPolygonF poly;
        V3 normal;
        double depth;
        const Face* face;
    };
    std::vector<Drawn> back, front;
    for (const Face& f : solid.faces) {
        Drawn d{{}, solid.pose.apply(f.normal), 0, &f};
        for (const V3& v : f.pts) {
            d.poly << screen(v);
            d.depth += solid.pose.apply(v).z / f.pts.size();
        }
        (d.normal.z > 0.01 ? front : back).push_back(d);
    }
    auto byDepth = [](const Drawn& a, const Drawn& b) { return a.depth < b.depth; };
    std::sort(back.begin(), back.end(), byDepth);
    std::sort(front.begin(), front.end(), byDepth);

    const bool satin = solid.grain == Grain::Satin;
    const QPointF from = screen(solid.axisFrom), to = screen(solid.axisTo);
    // Glow 0.9 gives front faces 46% opacity, so the back faces show through.
    const double opacity = 1 - 0.6 * s.glow;
    // Fill along the colour axis: light near its start, base at 45%, and darkened base at its end.
    // Satin instead uses the base colour with two bright bands at 28% and 66%.
    auto fill = [&](double bright, double alpha) {
        if (satin) {
            // chatoyant bands lie across the fibres
            QLinearGradient g(from, to);
            const Rgb c = rgb(s.base) * bright;
            g.setColorAt(0, colour(c * 0.93, alpha));
            for (double band : {0.28, 0.66}) {
                g.setColorAt(band - 0.13, colour(c * 0.95, alpha));
                g.setColorAt(band, colour(mix(c, White, 0.8), alpha));
                g.setColorAt(band + 0.13, colour(c * 0.95, alpha));
            }
            g.setColorAt(1, colour(c * 0.9, alpha));
            return QBrush(g);
        }
        QLinearGradient g(from, to);
        g.setColorAt(0, colour(rgb(s.light) * bright, alpha));
        g.setColorAt(0.45, colour(rgb(s.base) * bright, alpha));
        g.setColorAt(1, colour(mix(rgb(s.base), rgb(s.dark), 0.65) * bright, alpha));
        return QBrush(g);
    };

    // seeing the far faces through the near ones is what makes it look clear
    if (s.glow > 0.2) {
        for (const Drawn& d : back) {
            // A back face is seen from inside, so its lighting uses the reversed normal.
            const double bright = 0.55 + 0.45 * std::max(0.0, -dot(d.normal, Light));
            // Back faces show at 30% to 60% opacity, rising with the stone's translucency.
            p.setBrush(fill(bright, 0.3 + 0.3 * s.glow));
            p.setPen(QPen(QColor(255, 255, 255, 90), 0.4));
            p.drawPolygon(d.poly);
        }
    }
    for (const Drawn& d : front) {
        const double ndl = std::max(0.0, dot(d.normal, Light));
        const double shine = s.gloss * 0.45 * std::pow(std::max(0.0, dot(d.normal, Half)), 16);
        // Shine both brightens a face and makes it more opaque, so highlights stay solid on clear
        // crystals.
        const double bright = 0.5 + 0.2 * s.glow + 0.55 * ndl + shine;
        p.setPen(Qt::NoPen);
        p.setBrush(fill(bright, opacity + (1 - opacity) * shine));
        p.drawPolygon(d.poly);
        if (d.face->side) {
            const QPolygonF& q = d.poly;
            // 5 to 10 random lines on ordinary prism faces, or 30 evenly spaced lines for satin.
            const int lines = satin ? 30 : 5 + rng.bounded(6);
            for (int i = 0; i < lines; ++i) {
                const double t = satin ? (i + 0.5) / lines : 0.08 + 0.86 * rng.generateDouble();
                const bool along = solid.grain == Grain::Along;
                const QPointF a = along ? q[0] + (q[1] - q[0]) * t : q[0] + (q[3] - q[0]) * t;
                const QPointF b = along ? q[3] + (q[2] - q[3]) * t : q[1] + (q[2] - q[1]) * t;
                // Half the lines are light (alpha 40..99) and half dark (10..34).
                const bool light = rng.generateDouble() < 0.5;
                p.setPen(QPen(light ? QColor(255, 255, 255, 40 + rng.bounded(60))
                                    : QColor(0, 0, 0, 10 + rng.bounded(25)),
                              satin ? 0.4 : 0.35));
                p.drawLine(a, b);
            }
        }
        p.setPen(QPen(QColor(255, 255, 255, 170), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(d.poly);
    }
    // The union of the front faces gives one outline with no inner edges.
    QPainterPath silhouette;
    for (const Drawn& d : front) {
        QPainterPath f;
        f.addPolygon(d.poly);
        f.closeSubpath();
        silhouette = silhouette.united(f);
    }
    p.setPen(QPen(colour(rgb(s.dark) * 0.6, 0.6), 0.6));
    p.drawPath(silhouette);
    // The screen position of axisTo, which is the tip for crystals.
    return to;
}

Solid crystal(QPointF foot, double radius, double length, double tip, double blunt, double spin,
              double tilt, double lean, Grain grain = Grain::Across) {
    // The colour axis runs from the foot to the apex.
    return {hexCrystal(radius, length, tip, blunt),
            {spin, tilt, lean},
            foot,
            {0, 0, 0},
            {0, -length - tip, 0},
            grain};
}

void paintPoint(QPainter& p, const Stone& s, QSizeF size, QRandomGenerator& rng) {
    const double cx = size.width() / 2;
    // The smaller companion on the right is painted first, so the main point overlaps it.
    // Positions are fixed picture coordinates near the bottom of a 120-pixel-high picture.
    if (s.variant == Twin) {
        // a small companion point behind, so it is not just a tinted quartz
        paintShadow(p, QPointF(cx + 6, 106), 44, 9, 0.28);
        paintSolid(p, s, crystal({cx + 22, 104}, 11, 28, 19, 0, 0.3, 0.35, 0.42), rng);
        const QPointF tip =
            paintSolid(p, s, crystal({cx - 8, 108}, 18, 46, 32, 0, 0.15, 0.35, 0.2), rng);
        paintSparkle(p, tip + QPointF(-2, 6), 7);
        return;
    }
    paintShadow(p, QPointF(cx + 4, 106), 36, 9, 0.28);
    const QPointF tip =
        paintSolid(p, s, crystal({cx + 2, 108}, 20, 50, 36, 0, 0.2, 0.35, -0.18), rng);
    paintSparkle(p, tip + QPointF(-1, 7), 8);
}

void paintColumn(QPainter& p, const Stone& s, QSizeF size, QRandomGenerator& rng) {
    const QPointF foot(size.width() * 0.36, 106);
    paintShadow(p, foot + QPointF(12, 0), 36, 8, 0.28);
    // tip 0 and blunt 1 make a flat-topped prism, with lines along it.
    const QPointF top =
        paintSolid(p, s, crystal(foot, 15, 84, 0, 1, 0.35, 0.45, 0.3, Grain::Along), rng);
    paintSparkle(p, top + QPointF(-6, 2), 7);
}

void paintWand(QPainter& p, const Stone& s, QSizeF size, QRandomGenerator& rng) {
    const QPointF c(size.width() / 2, size.height() / 2 + 5);
    p.save();
    // The shadow is drawn in a frame turned 30 degrees so it lies under the wand. The transform is
    // restored before the wand itself is drawn.
    p.translate(c + QPointF(3, 7));
    p.rotate(-30);
    paintShadow(p, QPointF(0, 0), 56, 11, 0.25);
    p.restore();
    // The colour axis runs end to end along the wand, so the satin bands lie across it.
    const Solid w{
        wandBlock(112, 22, 11, rng), {0.12, 0.6, -0.66}, c, {-56, 0, 0}, {56, 0, 0}, Grain::Satin};
    paintSolid(p, s, w, rng);
}

void paintCluster(QPainter& p, const Stone& s, QSizeF size, QRandomGenerator& rng,
                  const Noise& nz) {
    const bool blunt = s.variant == Blunt;
    // The rock is a copy of the stone recoloured from its accent. Its dark is 80% of the accent,
    // its light is 60% towards white, and its pattern accent is 30% towards the stone's dark. It
    // has low gloss, no glow, and glitter in the crystals' light colour.
    Stone rock = s;
    rock.skin = Skin::Mottle;
    rock.base = s.accent;
    rock.dark = colour(rgb(s.accent) * 0.8).rgb();
    rock.light = colour(mix(rgb(s.accent), White, 0.6)).rgb();
    rock.accent = colour(mix(rgb(s.accent), rgb(s.dark), 0.3)).rgb();
    rock.gloss = 0.15;
    rock.glow = 0;
    // a druzy crust of tiny crystals glints all over the matrix
    rock.glitter = {220, 0.45, s.light};

    const double cx = size.width() / 2;
    const Pebble base = makePebble(rng, {cx, 97, 50, 21}, 0.08);
    const QPainterPath rockPath = base.path();
    const NormalFn rockNormal = [&](double x, double y) { return base.normal(x, y, 1.2); };
    paintShadow(p, QPointF(cx + 4, 106), 56, 14, 0.3);
    // The whole rock is painted first, then the crystals, then the rock's near lip again over
    // their feet.
    paintBody(p, rock, rockPath, base.frame, rockNormal, nz);
    paintGlitter(p, rock, rockPath, rockNormal, rng);

    struct Point {
        QPointF foot;
        double radius, length, spin, lean;
    };
    std::vector<Point> points;
    const int count = 10;
    for (int i = 0; i < count; ++i) {
        // Ten equal slots across 64 or 72 pixels, with one crystal at a random place in each, so
        // the crystals spread evenly.
        const double x = cx + ((i + rng.generateDouble()) / count - 0.5) * (blunt ? 64 : 72);
        // 1 at the centre and 0 fifty pixels out. At 36 pixels it is 0.28, which makes the length
        // factor 0.55 + 0.6 * centred equal to 0.72, against up to 1.15 in the middle.
        const double centred = 1 - std::abs(x - cx) / 50;
        const double length =
            (blunt ? 26 + 24 * rng.generateDouble() : 24 + 30 * rng.generateDouble()) *
            (0.55 + 0.6 * centred);
        // Feet sit at 98..106 pixels. Lean grows by 0.014 radians per pixel from the centre, so
        // the crystals fan outwards.
        points.push_back({QPointF(x, 98 + 8 * rng.generateDouble()),
                          blunt ? 8 + 4 * rng.generateDouble() : 7.5 + 4 * rng.generateDouble(),
                          length, rng.generateDouble() * Pi,
                          (x - cx) * 0.014 + (rng.generateDouble() - 0.5) * 0.3});
    }
    // Higher feet come first, so crystals standing lower are painted over them.
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return a.foot.y() < b.foot.y(); });
    // Starts below any picture, so the first tip always replaces it. The sparkle goes on the
    // highest tip.
    QPointF highest(cx, 200);
    for (const Point& pt : points) {
        // Pointed crystals end 1.5 radii beyond the prism. Blunt ones extend only 0.45 radii, with
        // a flat top 0.45 of the radius across.
        const double tip = blunt ? pt.radius * 0.45 : pt.radius * 1.5;
        const QPointF t = paintSolid(
            p, s,
            crystal(pt.foot, pt.radius, pt.length, tip, blunt ? 0.45 : 0, pt.spin, 0.4, pt.lean),
            rng);
        if (t.y() < highest.y())
            highest = t;
    }
    // the near lip of the rock hides where the crystals grow from
    auto lipY = [](double x) {
        // A wavy line around 99, at most 4 pixels off.
        return 99 + 2.5 * std::sin(x * 0.17) + 1.5 * std::sin(x * 0.41 + 1);
    };
    QPainterPath below;
    below.moveTo(0, 200);
    for (int x = 0; x <= int(size.width()); x += 3)
        below.lineTo(x, lipY(x));
    below.lineTo(size.width(), 200);
    below.closeSubpath();
    // The part of the rock below that line. It is painted again with the same stone, frame,
    // normals and noise, so its body repaints identically while covering the crystals' feet.
    const QPainterPath lip = rockPath.intersected(below);
    paintBody(p, rock, lip, base.frame, rockNormal, nz);
    paintGlitter(p, rock, lip, rockNormal, rng);
    paintRim(p, rock, rockPath);
    paintSparkle(p, highest + QPointF(-1, 5), 7);
}

// ---------------------------------------------------------------- coral

void paintBranch(QPainter& p, const Stone& s, QSizeF size, QRandomGenerator& rng) {
    struct Seg {
        QPointF a, ctrl, b;
        double width;
    };
    std::vector<Seg> segs;
    // Each call adds one curved segment, bent sideways by up to 17.5% of its length. Unless depth
    // is 0, it then grows two or three shorter, thinner children from the segment's end. Starting
    // at depth 4 gives five levels and at least 31 segments.
    std::function<void(QPointF, double, double, double, int)> grow =
        [&](QPointF at, double ang, double len, double width, int depth) {
            const QPointF dir(std::cos(ang), std::sin(ang));
            const QPointF end = at + dir * len;
            const QPointF bend =
                QPointF(-dir.y(), dir.x()) * ((rng.generateDouble() - 0.5) * len * 0.35);
            segs.push_back({at, (at + end) / 2 + bend, end, width});
            if (depth == 0)
                return;
            // Three children only while depth is above 2 and a 35% draw succeeds; otherwise two.
            const int kids = depth > 2 && rng.generateDouble() < 0.35 ? 3 : 2;
            for (int k = 0; k < kids; ++k) {
                // Three children fan out at -0.55, 0 and 0.55 radians, and two at ±0.45, each with
                // up to ±0.175 of jitter. Length falls to 66..82% and width to 74%.
                const double spread = kids == 3 ? (k - 1) * 0.55 : (k ? 0.45 : -0.45);
                grow(end, ang + spread + (rng.generateDouble() - 0.5) * 0.35,
                     len * (0.66 + 0.16 * rng.generateDouble()), width * 0.74, depth - 1);
            }
        };
    // The trunk starts 10 pixels above the bottom, pointing up in y-down axes, 28 long and 12
    // wide.
    grow(QPointF(size.width() / 2 + 2, size.height() - 10), -Pi / 2 - 0.05, 28, 12, 4);

    paintShadow(p, QPointF(size.width() / 2 + 4, size.height() - 9), 22, 5, 0.35);
    // Strokes every segment once. Offsets are multiplied by the segment's width, so thick branches
    // shift more. Each pass covers the previous one across all segments, so overlapping branches
    // merge.
    auto pass = [&](QPointF offset, double widthScale, double widthAdd, QColor c) {
        for (const Seg& sg : segs) {
            QPainterPath path(sg.a + offset * sg.width);
            path.quadTo(sg.ctrl + offset * sg.width, sg.b + offset * sg.width);
            p.setPen(QPen(c, sg.width * widthScale + widthAdd, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            p.drawPath(path);
        }
    };
    p.setBrush(Qt::NoBrush);
    // Shadow, dark rim, body, light side and gloss line, in that order, build the rounded look.
    pass(QPointF(0.25, 0.3), 1, 0.5, QColor(0, 0, 0, 28)); // cast shadow
    pass(QPointF(0, 0), 1, 1.2, colour(rgb(s.dark)));      // rim
    pass(QPointF(0, 0), 1, 0, colour(rgb(s.base)));        // body
    pass(QPointF(-0.14, -0.16), 0.5, 0, colour(rgb(s.light), 0.7));
    pass(QPointF(-0.2, -0.24), 0.16, 0, colour(White, 0.45 * s.gloss));
    // polyp pores
    p.setPen(Qt::NoPen);
    p.setBrush(colour(rgb(s.dark), 0.55));
    for (const Seg& sg : segs) {
        for (int i = 0; i < 4; ++i) {
            const double t = rng.generateDouble();
            // The quadratic Bezier point at t on the segment.
            const QPointF q = sg.a * sq(1 - t) + sg.ctrl * (2 * t * (1 - t)) + sg.b * sq(t);
            const QPointF j((rng.generateDouble() - 0.5) * sg.width * 0.6,
                            (rng.generateDouble() - 0.5) * sg.width * 0.6);
            p.drawEllipse(q + j, 0.45, 0.45);
        }
    }
}

// ---------------------------------------------------------------- driver

QImage draw(const Stone& s) {
    const QSizeF size(s.width, s.height);
    // The canvas is density() times the picture size. Scaling the painter lets every routine work
    // in picture pixels. paintBackground covers the whole canvas, so the unfilled image never
    // shows.
    QImage img(s.width * density(), s.height * density(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(density(), density());
    paintBackground(p, size);
    // The generator and the noise are both deterministic in the seed, so reruns give identical
    // pictures. Adding, removing or reordering a random draw in any painter changes every later
    // draw for that stone, and so changes its picture.
    QRandomGenerator rng(s.seed);
    // The noise seed is a multiple of the stone's seed, wrapping in 32 bits, so the noise does not
    // share the generator's seed.
    const Noise nz(s.seed * 2654435761u);
    switch (s.form) {
    case Form::Pebble:
    case Form::Cabochon:
    case Form::Sphere:
        paintSmooth(p, s, size, rng, nz);
        break;
    case Form::Nodules:
        paintNodules(p, s, size, rng, nz);
        break;
    case Form::Brilliant:
        paintBrilliant(p, s, size, rng);
        break;
    case Form::StepCut:
        paintStepCut(p, s, size, rng);
        break;
    case Form::Point:
        paintPoint(p, s, size, rng);
        break;
    case Form::Cluster:
        paintCluster(p, s, size, rng, nz);
        break;
    case Form::Column:
        paintColumn(p, s, size, rng);
        break;
    case Form::Wand:
        paintWand(p, s, size, rng);
        break;
    case Form::Branch:
        paintBranch(p, s, size, rng);
        break;
    }
    p.end();
    // Smooth shrinking averages the supersamples: with Scale 1, a 360-pixel canvas becomes 120.
    // The opaque format suits JPEG and loses nothing, since the background is opaque.
    return img
        .scaled(s.width * Scale, s.height * Scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char** argv) {
    // nothing is shown, so never ask for a display
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is read when the application object is constructed, so it must be set
    // before this line.
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    // --scale is accepted only as the first argument, followed by exactly one folder. "--scale 2
    // out" leaves Scale at 2 and the arguments as [program, out].
    if (args.size() == 4 && args[1] == QLatin1String("--scale")) {
        bool ok = false;
        Scale = args[2].toInt(&ok);
        // 0 marks a bad value, which the usage check below rejects.
        if (!ok || Scale < 1 || Scale > 8)
            Scale = 0;
        args.remove(1, 2);
    }
    if (args.size() != 2 || Scale == 0) {
        std::fprintf(stderr, "usage: stonepics [--scale N] <output folder>\n");
        return 2;
    }
    QDir out(args[1]);
    // Creates the folder itself and any missing parents.
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "stonepics: cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    for (const Stone& s : Stones) {
        const QString path = out.filePath(QString::fromLatin1(s.file));
        // JPEG quality 90. The loop stops at the first failed write, and pictures written before
        // it stay.
        if (!draw(s).save(path, "JPG", 90)) {
            std::fprintf(stderr, "stonepics: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
