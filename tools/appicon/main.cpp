// appicon: draws Quarvel's program icon, a cut gem, at the hicolor sizes.
//
// Every size is laid out on its own pixel grid instead of being scaled from a
// big master, so the small ones keep sharp outlines and only as many facets
// as their pixels can show.  Usage: appicon <output folder>

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// ---------------------------------------------------------------- maths

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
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
V3 normalized(V3 a) {
    const double l = std::sqrt(dot(a, a));
    return {a.x / l, a.y / l, a.z / l};
}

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
int channel(double v) {
    return std::clamp(int(std::lround(v * 255)), 0, 255);
}
QColor colour(Rgb c, double alpha = 1) {
    return QColor(channel(c.r), channel(c.g), channel(c.b), channel(alpha));
}

// ---------------------------------------------------------------- look

const Rgb Violet{0.56, 0.26, 0.96};
const Rgb Teal{0.0, 0.74, 0.68}; // a lit version of the title teal rgb(0,128,128)
const Rgb White{1, 1, 1};
const Rgb Ink{0.13, 0.07, 0.27};

const V3 Light = normalized({-0.6, 0.7, 0.55});
// Light bounced inside the stone, so the pavilion does not go black.
const V3 Bounce = normalized({0.5, -0.45, 0.75});
const V3 Half = normalized(Light + V3{0, 0, 1});

// What a size has room for.
struct Detail {
    int faces = 3;       // crown faces seen from the front
    bool split = false;  // star and lower-girdle facets
    double outline = 1;  // px
    double lines = 0;    // facet edge width in px, 0 for none
    bool snap = true;    // outline and girdle on the pixel grid
    bool smooth = false; // gradients inside facets
    double glint = 0;    // sparkle radius as a fraction of the size
    int pixelGlint = -1; // arm length of a pixel-drawn sparkle, -1 for none
};

Detail detailFor(int size) {
    if (size <= 16)
        return {3, false, 1, 0, true, false, 0, 0};
    if (size <= 24)
        return {3, false, 1, 0, true, false, 0, 1};
    if (size <= 32)
        return {5, false, 1, 0, true, false, 0, 1};
    if (size <= 48)
        return {5, false, 2, 0.6, true, true, 0.10};
    if (size <= 64)
        return {5, true, 2, 0.8, true, true, 0.11};
    if (size <= 128)
        return {7, true, 3, 1.1, false, true, 0.13};
    return {7, true, 5, 1.8, false, true, 0.13};
}

// A point of the stone: where it is in 3D (girdle radius 1, y up, z towards
// the viewer) and where it lands on the icon.
struct Vtx {
    V3 p;
    QPointF s;
};

struct Facet {
    std::vector<Vtx> v;
    bool crown = true;
    double accent = 0; // stands in for internal reflections, which we do not trace
};

struct Gem {
    double cx = 0, hw = 0, top = 0, girdle = 0, culet = 0, table = 0;
    std::vector<Facet> facets;
    QPolygonF outline;
};

Gem buildGem(int size, const Detail& d) {
    const double s = size;
    const double grid = (std::lround(d.outline) % 2) ? 0.5 : 0.0;
    auto snap = [&](double v) { return d.snap ? std::floor(v - grid + 0.5) + grid : v; };

    Gem g;
    const double left = snap(0.03 * s);
    g.cx = s / 2;
    g.hw = g.cx - left;
    g.top = snap(0.13 * s);
    g.girdle = snap(0.36 * s);
    g.culet = snap(0.92 * s);
    g.table = (g.cx - snap(g.cx - 0.56 * g.hw)) / g.hw;

    const double crownH = (g.girdle - g.top) / g.hw;
    const double pavilionH = (g.culet - g.girdle) / g.hw;
    auto ring = [&](double r, double theta, double y, double sy) {
        V3 p{r * std::cos(theta), y, r * std::sin(theta)};
        return Vtx{p, {g.cx + p.x * g.hw, sy}};
    };
    auto tableAt = [&](double th) { return ring(g.table, th, crownH, g.top); };
    // On a snapped grid the crown owns the girdle's pixel row, so the seam
    // between crown and pavilion falls between rows instead of blurring one.
    const double seam = g.girdle + (d.snap ? grid : 0.0);
    auto girdleAt = [&](double th) { return ring(1, th, 0, seam); };
    const Vtx culet{{0, -pavilionH, 0}, {g.cx, g.culet}};
    auto between = [](const Vtx& a, const Vtx& b, double t) {
        return Vtx{a.p + (b.p - a.p) * t, a.s + (b.s - a.s) * t};
    };

    const int n = d.faces;
    for (int j = 0; j < n; ++j) {
        const double a = Pi * j / n, b = Pi * (j + 1) / n, m = (a + b) / 2;
        const Vtx ta = tableAt(a), tb = tableAt(b), ga = girdleAt(a), gb = girdleAt(b);
        const Vtx gm = girdleAt(m);
        if (!d.split) {
            g.facets.push_back({{ta, tb, gb, ga}, true, 0});
            g.facets.push_back({{ga, gb, culet}, false, j % 2 ? 0.12 : -0.04});
            continue;
        }
        // Crown: a star pointing down between two upper-girdle halves.
        const Vtx star = between(between(ta, tb, 0.5), gm, 0.62);
        g.facets.push_back({{ta, tb, star}, true, 0.10});
        g.facets.push_back({{ta, star, gm, ga}, true, 0});
        g.facets.push_back({{tb, gb, gm, star}, true, -0.06});
        // Pavilion: lower-girdle halves over a long main facet.
        const Vtx low = between(gm, culet, 0.5);
        g.facets.push_back({{ga, gm, low}, false, 0.22});
        g.facets.push_back({{gm, gb, low}, false, 0.0});
        g.facets.push_back({{ga, low, culet}, false, j % 2 ? 0.16 : -0.06});
        g.facets.push_back({{low, gb, culet}, false, j % 2 ? -0.12 : 0.08});
    }

    const double tw = g.table * g.hw;
    g.outline << QPointF(g.cx - tw, g.top) << QPointF(g.cx + tw, g.top)
              << QPointF(g.cx + g.hw, g.girdle) << QPointF(g.cx, g.culet)
              << QPointF(g.cx - g.hw, g.girdle);
    return g;
}

V3 normalOf(const Facet& f) {
    V3 n = normalized(cross(f.v[1].p - f.v[0].p, f.v[2].p - f.v[0].p));
    return n.z < 0 ? V3{-n.x, -n.y, -n.z} : n;
}

struct Tone {
    double light = 1; // multiplies the body colour
    double shine = 0; // white added on top
};

Tone toneOf(const Facet& f) {
    const V3 n = normalOf(f);
    const double diffuse = std::max(0.0, dot(n, Light));
    const double bounce = std::max(0.0, dot(n, Bounce));
    const double gloss = std::pow(std::max(0.0, dot(n, Half)), 10);
    const double base = f.crown ? 0.42 : 0.30;
    return {base + 0.75 * diffuse + 0.35 * bounce + f.accent, 0.5 * gloss};
}

// Facets are painted a little past the stone's edge and trimmed by the
// outline, so the silhouette is anti-aliased only once.
QPolygonF fillShape(const Facet& f, const Gem& g) {
    QPolygonF poly;
    for (const Vtx& v : f.v) {
        QPointF p = v.s;
        const bool rim = std::abs(v.p.z) < 1e-9 && std::abs(v.p.x) > 1e-9;
        if (rim)
            p.rx() += v.p.x > 0 ? 3 : -3;
        if (std::abs(p.y() - g.top) < 1e-9)
            p.ry() -= 3;
        poly << p;
    }
    return poly;
}

// The body runs from violet (0) at the upper left to teal (1) at the lower
// right, changing faster downwards than sideways.
struct Ramp {
    QPointF origin;
    QPointF slope; // change of the ramp per pixel
    double offset = 0;

    double at(QPointF p) const {
        const QPointF d = p - origin;
        return d.x() * slope.x() + d.y() * slope.y() + offset;
    }
    QPointF where(double t) const {
        const double k = (t - offset) / QPointF::dotProduct(slope, slope);
        return origin + slope * k;
    }
};

Ramp rampOf(const Gem& g) {
    return {QPointF(g.cx - g.hw, g.top), QPointF(0.3 / (2 * g.hw), 1.3 / (g.culet - g.top)), -0.1};
}

Rgb body(double t) {
    // Eased, or the straight blend spends most of the stone on plain blue.
    const double e = std::clamp(t, 0.0, 1.0);
    return mix(Violet, Teal, e * e * (3 - 2 * e));
}

QPointF centroid(const QPolygonF& poly) {
    QPointF c;
    for (const QPointF& p : poly)
        c += p;
    return c / poly.size();
}

QPointF lowest(const QPolygonF& poly) {
    return *std::max_element(poly.begin(), poly.end(),
                             [](QPointF a, QPointF b) { return a.y() < b.y(); });
}

void drawGlint(QPainter& p, QPointF at, double r) {
    QRadialGradient glow(at, r);
    glow.setColorAt(0, QColor(255, 255, 255, 200));
    glow.setColorAt(0.25, QColor(255, 255, 255, 70));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, r, r);

    QPainterPath star;
    const double w = r * 0.13, d = r * 0.62;
    star.moveTo(at + QPointF(0, -r));
    star.quadTo(at + QPointF(w, -w), at + QPointF(d, 0));
    star.quadTo(at + QPointF(w, w), at + QPointF(0, d));
    star.quadTo(at + QPointF(-w, w), at + QPointF(-d, 0));
    star.quadTo(at + QPointF(-w, -w), at + QPointF(0, -r));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(star);
}

// Too few pixels for a shaped star: a bright pixel with fading arms.
void drawPixelGlint(QPainter& p, QPoint at, int arm) {
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(at, QSize(1, 1)), QColor(255, 255, 255, 235));
    for (int k = 1; k <= arm; ++k) {
        const QColor c(255, 255, 255, 150 / k);
        for (QPoint dir : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            p.fillRect(QRect(at + dir * k, QSize(1, 1)), c);
    }
}

QImage drawIcon(int size) {
    const Detail d = detailFor(size);
    const Gem g = buildGem(size, d);

    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // An underlay stops hairline gaps between neighbouring facets.
    p.setBrush(colour(mix(Violet, Teal, 0.5) * 0.8));
    p.drawPolygon(g.outline);

    const Ramp ramp = rampOf(g);
    for (const Facet& f : g.facets) {
        const Tone tone = toneOf(f);
        const QPolygonF poly = fillShape(f, g);
        auto lit = [&](Rgb c) { return colour(c * tone.light + White * tone.shine); };
        if (d.smooth) {
            QLinearGradient grad(ramp.where(0), ramp.where(1));
            for (int i = 0; i <= 10; ++i)
                grad.setColorAt(i / 10.0, lit(body(i / 10.0)));
            p.setBrush(grad);
        } else {
            // Sampled below the middle so the flat pavilion reaches the teal
            // the shaded sizes show.
            p.setBrush(lit(body(ramp.at((centroid(poly) + lowest(poly)) / 2))));
        }
        p.drawPolygon(poly);
    }

    if (d.smooth) {
        // Soft light falling from the upper left across the whole stone.
        QRadialGradient sheen(QPointF(g.cx - 0.45 * g.hw, g.top), 1.6 * g.hw);
        sheen.setColorAt(0, QColor(255, 255, 255, 45));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(sheen);
        p.drawRect(img.rect());
        QLinearGradient depth(QPointF(g.cx, g.girdle), QPointF(g.cx + 0.3 * g.hw, g.culet));
        depth.setColorAt(0, QColor(0, 0, 0, 0));
        depth.setColorAt(1, QColor(0, 30, 45, 60));
        p.setBrush(depth);
        p.drawRect(img.rect());
    }

    if (d.lines > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(
            QPen(QColor(255, 255, 255, 32), d.lines, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const Facet& f : g.facets)
            p.drawPolygon(fillShape(f, g));
        p.setPen(Qt::NoPen);
    }

    // DestinationIn only touches pixels the source covers, so the mask has to
    // be a full image.
    QImage mask(size, size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        m.drawPolygon(g.outline);
    }
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, mask);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour(Ink), d.outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(g.outline);

    // Both sparkles sit just inside the table's left corner, where the light
    // comes from.
    const double corner = g.cx - g.table * g.hw;
    if (d.glint > 0)
        drawGlint(p, QPointF(corner + 0.1 * g.hw, g.top + 0.2 * (g.girdle - g.top)),
                  d.glint * size);
    if (d.pixelGlint >= 0) {
        const int inset = 1 + d.pixelGlint; // keeps the arms off the outline
        drawPixelGlint(p, QPoint(int(corner) + inset, int(g.top) + inset), d.pixelGlint);
    }
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: appicon <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "appicon: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = out.filePath(QStringLiteral("quarvel-%1.png").arg(size));
        if (!drawIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "appicon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
