// Draws every picture of the program with QPainter: the main window's background, the button state
// pictures, the options dialog's background and the application icon, each at 1x and 2x.
//
//   calderwave_artwork_gen <output folder>
//
// The pictures are vector drawings scaled per output, so the 2x set is drawn, not enlarged. Buttons
// are opaque: each is painted over the piece of the background it covers, so it blends in whatever
// the button widget does with its own background.

#include "MainWindowLayout.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

namespace L = MainWindowLayout;

using PaintFn = std::function<void(QPainter&)>;

// Set once by main before any picture is saved; every Save writes into this folder.
QString g_strOutDir;
// Counts only the files written successfully; main prints the total at the end.
int g_nWritten = 0;

QColor Rgb(int r, int g, int b, int a = 255)
{
  return QColor(r, g, b, a);
}

QFont Font(const QString& strFamily, qreal dPixelSize, int nWeight, qreal dLetterSpacing = 0.0)
{
  QFont font(strFamily);
  // images are 96 dpi, so 0.75 pt per pixel; fractional pixel sizes stay exact this way
  font.setPointSizeF(dPixelSize * 0.75);
  // The weight is taken as a plain int, so callers can pass QFont::Bold or any number on Qt's
  // weight scale.
  font.setWeight(static_cast<QFont::Weight>(nWeight));
  // Without hinting, glyph outlines are not snapped to the pixel grid, so the 2x text is the 1x
  // shape scaled rather than re-fitted.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  if (dLetterSpacing != 0.0)
    font.setLetterSpacing(QFont::AbsoluteSpacing, dLetterSpacing);
  return font;
}

// Renders one picture at the given scale; the painter works in logical pixels.
QImage Render(QSize size, int nScale, const PaintFn& paint, bool bTransparent = false)
{
  // The image is the logical size times the scale. For example, a 44 x 44 button at scale 2 gives
  // 88 x 88 pixels, and painter.scale lets the paint function keep working in 44 x 44 logical
  // coordinates.
  QImage image(size * nScale, QImage::Format_ARGB32_Premultiplied);
  // Opaque pictures start from black and transparent ones from full transparency, so any area the
  // paint function leaves out shows as such.
  image.fill(bTransparent ? Qt::transparent : Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(nScale, nScale);
  paint(painter);
  // The painter must stop drawing before the image is returned from under it.
  painter.end();
  return image;
}

bool Save(const QImage& image, const QString& strName, bool bOpaque)
{
  // Opaque pictures drop their alpha channel; the others are saved as straight, not premultiplied,
  // ARGB for the PNG.
  const QImage out =
      bOpaque ? image.convertToFormat(QImage::Format_RGB32) : image.convertToFormat(QImage::Format_ARGB32);
  const QString strPath = g_strOutDir + QLatin1Char('/') + strName;
  if (!out.save(strPath, "PNG", 9)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(strPath));
    return false;
  }
  ++g_nWritten;
  return true;
}

// Writes Name.png and Name@2x.png.
bool SavePair(const QString& strName, QSize size, const PaintFn& paint, bool bOpaque = true)
{
  // The && skips the 2x file when the 1x file could not be written, so a failure stops the pair.
  return Save(Render(size, 1, paint, !bOpaque), strName + QStringLiteral(".png"), bOpaque) &&
         Save(Render(size, 2, paint, !bOpaque), strName + QStringLiteral("@2x.png"), bOpaque);
}

QPainterPath RoundRect(const QRectF& rect, qreal dRadius)
{
  QPainterPath path;
  path.addRoundedRect(rect, dRadius, dRadius);
  return path;
}

// A recess cut into the panel: dark rim above, light lip below, then the given fill.
void DrawWell(QPainter& p, const QRectF& rect, qreal dRadius, const QBrush& fill)
{
  // Each layer covers most of the one before it, so only edges remain visible. The light lip shows
  // 1 px below the rect, and the dark rim shows 1 px above and half a pixel at each side.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(255, 250, 225, 150));
  p.drawPath(RoundRect(rect.translated(0, 1.0), dRadius));
  p.setBrush(Rgb(110, 70, 5, 120));
  p.drawPath(RoundRect(rect.adjusted(-0.5, -1.0, 0.5, 0), dRadius));
  p.setBrush(fill);
  p.drawPath(RoundRect(rect, dRadius));
  // inner shadow along the top edge
  QLinearGradient shade(rect.topLeft(), rect.topLeft() + QPointF(0, 6));
  shade.setColorAt(0, Rgb(0, 0, 0, 110));
  shade.setColorAt(1, Rgb(0, 0, 0, 0));
  p.setBrush(shade);
  p.drawPath(RoundRect(rect, dRadius));
  p.restore();
}

// A small version of the program's mark: gold tile with dark level bars and a red dot.
void DrawMark(QPainter& p, const QRectF& rect, bool bForIcon)
{
  p.save();
  // All sizes come from the width, so callers pass square rects: 22 x 22 in the title strip and
  // nSize x nSize for the icons.
  const qreal s = rect.width();
  const qreal r = s * 0.22;
  QLinearGradient tile(rect.topLeft(), rect.bottomLeft());
  tile.setColorAt(0, Rgb(255, 226, 120));
  tile.setColorAt(0.55, Rgb(246, 190, 52));
  tile.setColorAt(1, Rgb(214, 140, 20));
  // The outline is never thinner than 0.75 px. At s 22, for example, 22/48 is about 0.46, so 0.75
  // is used; at s 512 it is about 10.7.
  p.setPen(QPen(Rgb(96, 60, 6), std::max(0.75, s / 48.0)));
  p.setBrush(tile);
  p.drawPath(RoundRect(rect.adjusted(s * 0.02, s * 0.02, -s * 0.02, -s * 0.02), r));
  if (bForIcon) {
    // soft top sheen
    QLinearGradient sheen(rect.topLeft(), rect.topLeft() + QPointF(0, s * 0.5));
    sheen.setColorAt(0, Rgb(255, 255, 255, 120));
    sheen.setColorAt(1, Rgb(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawPath(RoundRect(rect.adjusted(s * 0.06, s * 0.05, -s * 0.06, -s * 0.5), r * 0.8));
  }
  // level bars, symmetric like a sound wave
  static const double kHeights[] = {0.22, 0.42, 0.64, 0.48, 0.30, 0.18};
  const int nBars = 6;
  const qreal barW = s * 0.085;
  const qreal gap = s * 0.045;
  const qreal total = nBars * barW + (nBars - 1) * gap;
  // The bars span 6 x 0.085s + 5 x 0.045s = 0.735s. Centring that and shifting it left by 0.06s to
  // leave room for the dot puts the first bar at left + 0.0725s, which is about 1.6 px for s 22.
  qreal x = rect.left() + (s - total) / 2.0 - s * 0.06;
  // The bars are centred slightly below the tile's middle, at 52% of its height.
  const qreal cy = rect.top() + s * 0.52;
  p.setPen(Qt::NoPen);
  for (int i = 0; i < nBars; ++i) {
    const qreal h = s * kHeights[i];
    QLinearGradient bar(0, cy - h / 2, 0, cy + h / 2);
    bar.setColorAt(0, Rgb(74, 46, 6));
    bar.setColorAt(1, Rgb(40, 24, 2));
    p.setBrush(bar);
    p.drawRoundedRect(QRectF(x, cy - h / 2, barW, h), barW / 2, barW / 2);
    x += barW + gap;
  }
  // the record dot
  const QPointF dot(rect.left() + s * 0.76, rect.top() + s * 0.27);
  const qreal dr = s * 0.1;
  QRadialGradient red(dot - QPointF(dr * 0.3, dr * 0.3), dr * 1.3);
  red.setColorAt(0, Rgb(255, 140, 120));
  red.setColorAt(0.5, Rgb(226, 36, 24));
  red.setColorAt(1, Rgb(150, 10, 6));
  p.setPen(QPen(Rgb(90, 10, 4, 200), std::max(0.5, s / 96.0)));
  p.setBrush(red);
  p.drawEllipse(dot, dr, dr);
  p.restore();
}

// The panel of the main window, everything except the controls themselves.
void PaintBackground(QPainter& p)
{
  const QRectF all(0, 0, L::kWindowWidth, L::kWindowHeight);
  QLinearGradient base(all.topLeft(), all.bottomLeft());
  base.setColorAt(0.0, Rgb(255, 233, 150));
  base.setColorAt(0.08, Rgb(255, 224, 120));
  base.setColorAt(0.5, Rgb(250, 205, 82));
  base.setColorAt(1.0, Rgb(238, 176, 52));
  p.fillRect(all, base);

  // a broad, soft light from the upper left
  QRadialGradient light(QPointF(120, -40), 420);
  light.setColorAt(0, Rgb(255, 255, 240, 120));
  light.setColorAt(1, Rgb(255, 255, 240, 0));
  p.fillRect(all, light);

  // fine brushed grain
  p.setPen(Qt::NoPen);
  // A 0.6 px stripe every 2 logical pixels. Its alpha, 5 + (y * 7919) % 5, depends only on y: for
  // example, y 0 gives 5 and y 2 gives 8. The same pattern therefore comes out in every render at
  // both scales.
  for (int y = 0; y < L::kWindowHeight; y += 2) {
    const int a = 5 + ((y * 7919) % 5);
    p.fillRect(QRectF(0, y, L::kWindowWidth, 0.6), Rgb(255, 255, 255, a));
  }

  // the edge of the case: dark outer line, light inner line
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Rgb(120, 78, 8), 1.0));
  // The half-pixel inset puts each 1 px line on pixel centres at 1x, so it is drawn sharp instead
  // of smeared over two pixels.
  p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(Rgb(255, 246, 210, 200), 1.0));
  p.drawRect(all.adjusted(1.5, 1.5, -1.5, -1.5));

  // title strip: mark, product name, engraved rule below
  DrawMark(p, QRectF(14, 8, 22, 22), false);
  const QFont title = Font(QStringLiteral("DejaVu Sans"), 19, QFont::Bold, -0.3);
  p.setFont(title);
  // A light copy one pixel lower, then the dark text over it, makes the name look engraved. The
  // heading "Output File" below is drawn the same way.
  p.setPen(Rgb(255, 248, 220, 200));
  p.drawText(QPointF(43, 27), QStringLiteral("Calderwave"));
  p.setPen(Rgb(72, 46, 6));
  p.drawText(QPointF(43, 26), QStringLiteral("Calderwave"));
  // The tag line beside the name ("MP3 RECORDER", "FLAC RECORDER" ...) follows the chosen format: the
  // window shows it in L::kTitleTag.
  p.fillRect(QRectF(10, 34, L::kWindowWidth - 20, 1), Rgb(150, 100, 15, 110));
  p.fillRect(QRectF(10, 35, L::kWindowWidth - 20, 1), Rgb(255, 250, 225, 170));

  // the dark band: headings above the labels, faint column rules
  const QRectF band = L::kBand;
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(255, 250, 225, 170));
  // The light copy, 1 px lower, shows only as a lip under the band once the band itself is drawn
  // over it.
  p.drawPath(RoundRect(band.translated(0, 1), 7));
  QLinearGradient bandFill(band.topLeft(), band.bottomLeft());
  bandFill.setColorAt(0, Rgb(52, 42, 24));
  bandFill.setColorAt(0.5, Rgb(34, 27, 15));
  bandFill.setColorAt(1, Rgb(22, 17, 9));
  p.setPen(QPen(Rgb(90, 58, 6), 1));
  p.setBrush(bandFill);
  p.drawPath(RoundRect(band.adjusted(0.5, 0.5, -0.5, -0.5), 7));
  p.setPen(QPen(Rgb(255, 220, 130, 40), 1));
  p.drawLine(QPointF(band.left() + 7, band.top() + 1.5), QPointF(band.right() - 7, band.top() + 1.5));

  struct Heading {
    const char* pText;
    QRect rectLabel;
  };
  // Only five of the six labels get a heading; the status label has none.
  const Heading headings[] = {{"TIME", L::kTimeLabel},
                              {"TYPE", L::kTypeLabel},
                              {"KBPS", L::kBitRateLabel},
                              {"MODE", L::kModeLabel},
                              {"SAMPLE", L::kSampleLabel}};
  p.setFont(Font(QStringLiteral("DejaVu Sans"), 8.5, QFont::Bold, 1.4));
  p.setPen(Rgb(196, 160, 86));
  for (const Heading& h : headings)
    p.drawText(QPointF(h.rectLabel.left() + 1, L::kHeadingBaseline), QLatin1String(h.pText));
  for (const Heading& h : headings) {
    // Each rule sits 6.5 px left of its label, in the gap between columns. For example, the TIME
    // label at x 129 gets its heading at x 130 and the rule pair at 122.5 and 123.5.
    const qreal x = h.rectLabel.left() - 6.5;
    p.fillRect(QRectF(x, band.top() + 7, 1, band.height() - 14), Rgb(0, 0, 0, 120));
    p.fillRect(QRectF(x + 1, band.top() + 7, 1, band.height() - 14), Rgb(255, 220, 140, 28));
  }

  // the meter well
  DrawWell(p, L::kMeterWell, 8, QBrush(Rgb(16, 12, 6)));
  p.setPen(QPen(Rgb(255, 210, 110, 35), 1));
  p.setBrush(Qt::NoBrush);
  // A faint ring 2.5 px outside the meter's own rect, inside the well.
  p.drawPath(RoundRect(QRectF(L::kMeter).adjusted(-2.5, -2.5, 2.5, 2.5), 4));

  // transport tray
  const QRectF tray = L::kTransportTray;
  QLinearGradient trayFill(tray.topLeft(), tray.bottomLeft());
  trayFill.setColorAt(0, Rgb(214, 150, 34));
  trayFill.setColorAt(1, Rgb(242, 190, 70));
  // A radius of half the height gives the tray fully rounded ends.
  DrawWell(p, tray, tray.height() / 2, trayFill);

  // speaker grille: a recessed plate with staggered perforations
  const QRectF grille = L::kGrille;
  QLinearGradient plate(grille.topLeft(), grille.bottomLeft());
  plate.setColorAt(0, Rgb(226, 166, 46));
  plate.setColorAt(1, Rgb(246, 198, 80));
  DrawWell(p, grille, grille.height() / 2, plate);
  const qreal pitch = 8.0;
  int row = 0;
  // The rows are 8 x 0.866 px apart and every other row is shifted by half the pitch, which gives
  // a hexagonal pattern. With the grille from y 239 to 275, rows fall at about 247, 254, 261 and
  // 268. Even rows hold 24 holes from x 312 to 496, and odd rows hold 23 from x 316.
  for (qreal y = grille.top() + 8; y < grille.bottom() - 5; y += pitch * 0.866, ++row) {
    const qreal inset = 12 + (row % 2) * pitch / 2;
    for (qreal x = grille.left() + inset; x < grille.right() - 10; x += pitch) {
      p.setPen(Qt::NoPen);
      p.setBrush(Rgb(255, 244, 200, 150));
      // Each hole is a light disc 0.8 px lower with a dark disc over it, so a light rim shows only
      // on its lower edge.
      p.drawEllipse(QPointF(x, y + 0.8), 2.0, 2.0);
      p.setBrush(Rgb(60, 38, 4, 230));
      p.drawEllipse(QPointF(x, y), 1.9, 1.9);
    }
  }

  // the output file frame: an engraved groove with its heading
  const QRectF frame = L::kOutputFrame;
  p.setBrush(Rgb(255, 248, 215, 55));
  p.setPen(Qt::NoPen);
  p.drawPath(RoundRect(frame, 9));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Rgb(255, 250, 228, 200), 1));
  // The light line is inset towards the lower right and the dark one towards the upper left. Where
  // they meet, they read as a groove cut into the panel.
  p.drawPath(RoundRect(frame.adjusted(1.5, 1.5, -0.5, -0.5), 9));
  p.setPen(QPen(Rgb(130, 84, 8, 170), 1));
  p.drawPath(RoundRect(frame.adjusted(0.5, 0.5, -1.5, -1.5), 9));
  p.setFont(Font(QStringLiteral("DejaVu Sans"), 12, QFont::Bold));
  p.setPen(Rgb(255, 250, 225, 190));
  p.drawText(QPointF(L::kOutputHeading) + QPointF(0, 1), QStringLiteral("Output File"));
  p.setPen(Rgb(86, 56, 8));
  p.drawText(QPointF(L::kOutputHeading), QStringLiteral("Output File"));
  DrawWell(p, L::kFolderWell, 5, QBrush(Qt::black));

  // footer strip under the word buttons
  const QRectF footer(2, L::kFooterTop, L::kWindowWidth - 4, L::kWindowHeight - L::kFooterTop - 2);
  QLinearGradient foot(footer.topLeft(), footer.bottomLeft());
  foot.setColorAt(0, Rgb(200, 132, 20, 70));
  foot.setColorAt(1, Rgb(170, 104, 10, 110));
  p.fillRect(footer, foot);
  p.fillRect(QRectF(2, L::kFooterTop - 1, L::kWindowWidth - 4, 1), Rgb(130, 84, 8, 120));
  p.fillRect(QRectF(2, L::kFooterTop, L::kWindowWidth - 4, 1), Rgb(255, 248, 215, 150));
}

// The round transport buttons.
enum class RoundLook { Normal, Hover, Lit };

void PaintRoundButton(QPainter& p, QRectF rect, RoundLook look,
                      const std::function<void(QPainter&, QPointF, RoundLook)>& symbol)
{
  const QPointF c = rect.center();
  // For a 44 px button, rOuter is 21 and the face radius rFace is 17.8.
  const qreal rOuter = rect.width() / 2 - 1;
  // drop shadow on the tray
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(80, 50, 0, 70));
  p.drawEllipse(c + QPointF(0, 1.2), rOuter + 0.6, rOuter + 0.6);
  // bezel
  QLinearGradient bezel(rect.topLeft(), rect.bottomLeft());
  bezel.setColorAt(0, Rgb(255, 244, 200));
  bezel.setColorAt(0.5, Rgb(196, 140, 36));
  bezel.setColorAt(1, Rgb(110, 70, 8));
  p.setBrush(bezel);
  p.setPen(QPen(Rgb(70, 44, 4), 0.8));
  p.drawEllipse(c, rOuter, rOuter);
  // face
  const qreal rFace = rOuter - 3.2;
  // Lit is the pressed-in look: the face gradient is reversed, dark at the top, and the ring of
  // light replaces the gloss.
  const bool bIn = look == RoundLook::Lit;
  QLinearGradient face(c - QPointF(0, rFace), c + QPointF(0, rFace));
  if (bIn) {
    face.setColorAt(0, Rgb(14, 10, 5));
    face.setColorAt(1, Rgb(52, 42, 26));
  } else if (look == RoundLook::Hover) {
    face.setColorAt(0, Rgb(84, 70, 48));
    face.setColorAt(1, Rgb(26, 20, 11));
  } else {
    face.setColorAt(0, Rgb(64, 53, 36));
    face.setColorAt(1, Rgb(18, 14, 8));
  }
  p.setPen(QPen(Rgb(20, 14, 4), 0.8));
  p.setBrush(face);
  p.drawEllipse(c, rFace, rFace);
  if (!bIn) {
    // glassy highlight on the upper half of the face
    QLinearGradient gloss(c - QPointF(0, rFace), c);
    gloss.setColorAt(0, Rgb(255, 255, 255, look == RoundLook::Hover ? 70 : 48));
    gloss.setColorAt(1, Rgb(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(c.x() - rFace * 0.78, c.y() - rFace * 0.95, rFace * 1.56, rFace * 1.0));
  } else {
    // a warm ring of light around a pressed-in face
    p.setPen(QPen(Rgb(255, 196, 70, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rFace - 0.8, rFace - 0.8);
  }
  if (look == RoundLook::Hover) {
    p.setPen(QPen(Rgb(255, 214, 110, 170), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rFace + 0.6, rFace + 0.6);
  }
  // The symbol is drawn last so that it lies over the face, the gloss and any hover ring.
  symbol(p, c, look);
}

QColor SymbolColour(RoundLook look)
{
  switch (look) {
  case RoundLook::Normal:
    return Rgb(236, 196, 98);
  case RoundLook::Hover:
    return Rgb(255, 226, 140);
  case RoundLook::Lit:
    return Rgb(255, 236, 150);
  }
  // Only reached for a value outside the three enumerators; it falls back to the Normal colour.
  return Rgb(236, 196, 98);
}

void Glow(QPainter& p, QPointF c, qreal r, QColor colour)
{
  QRadialGradient g(c, r);
  // The glow fades from alpha 110 at the centre to nothing at radius r, whatever alpha the given
  // colour had.
  colour.setAlpha(110);
  g.setColorAt(0, colour);
  colour.setAlpha(0);
  g.setColorAt(1, colour);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void RecordSymbol(QPainter& p, QPointF c, RoundLook look)
{
  const qreal r = 7.2;
  // Only the hover look glows; the other looks show the bare dot.
  if (look == RoundLook::Hover)
    Glow(p, c, 13, Rgb(255, 60, 40));
  QRadialGradient red(c - QPointF(2.2, 2.6), r * 1.5);
  red.setColorAt(0, look == RoundLook::Hover ? Rgb(255, 170, 150) : Rgb(255, 130, 110));
  red.setColorAt(0.45, look == RoundLook::Hover ? Rgb(250, 56, 36) : Rgb(222, 34, 22));
  red.setColorAt(1, Rgb(140, 10, 4));
  p.setPen(QPen(Rgb(60, 4, 2), 0.8));
  p.setBrush(red);
  p.drawEllipse(c, r, r);
}

void StopSymbol(QPainter& p, QPointF c, RoundLook)
{
  // Used for the pressed Record button, so recording shows a lit stop square. It glows in every
  // look, because the look argument is ignored.
  Glow(p, c, 15, Rgb(255, 50, 30));
  const QRectF sq(c.x() - 6.5, c.y() - 6.5, 13, 13);
  QLinearGradient red(sq.topLeft(), sq.bottomLeft());
  red.setColorAt(0, Rgb(255, 120, 96));
  red.setColorAt(0.5, Rgb(238, 40, 26));
  red.setColorAt(1, Rgb(160, 14, 6));
  p.setPen(QPen(Rgb(70, 4, 2), 0.8));
  p.setBrush(red);
  p.drawRoundedRect(sq, 2, 2);
}

void PauseSymbol(QPainter& p, QPointF c, RoundLook look)
{
  // Paused is a state the user must see at a glance: lit amber bars in a wide glow (as Record's red
  // square says "recording"), not a slightly brighter copy of the idle bars.
  const bool bLit = look == RoundLook::Lit;
  // The two glows are stacked and topped with a 15.5 px ring that fills most of the 17.8 px face.
  if (bLit) {
    Glow(p, c, 17, Rgb(255, 150, 20));
    Glow(p, c, 11, Rgb(255, 200, 60));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Rgb(255, 168, 32), 2.2));
    p.drawEllipse(c, 15.5, 15.5);
  }
  const QColor col = bLit ? Rgb(255, 176, 36) : SymbolColour(look);
  QLinearGradient g(c - QPointF(0, 7), c + QPointF(0, 7));
  g.setColorAt(0, col.lighter(112));
  g.setColorAt(1, col.darker(125));
  p.setPen(QPen(Rgb(40, 26, 4), 0.7));
  p.setBrush(g);
  // The bars are 4.4 px wide, at -6 to -1.6 and +1.6 to +6 from the centre, so they sit
  // symmetrically around a 3.2 px gap.
  p.drawRoundedRect(QRectF(c.x() - 6, c.y() - 7, 4.4, 14), 1.2, 1.2);
  p.drawRoundedRect(QRectF(c.x() + 1.6, c.y() - 7, 4.4, 14), 1.2, 1.2);
}

void HeadphonesSymbol(QPainter& p, QPointF c, RoundLook look)
{
  const QColor col = SymbolColour(look);
  // The headphones are moved left and down to leave the lower right for the plus disc.
  const QPointF h = c + QPointF(-1.5, 0.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(col, 2.0, Qt::SolidLine, Qt::RoundCap));
  QPainterPath band;
  band.moveTo(h + QPointF(-7.5, 3));
  // The arc starts at 180° and sweeps -180°, which is the upper half of the circle: the headband
  // over the ear pieces.
  band.arcTo(QRectF(h.x() - 7.5, h.y() - 8, 15, 15), 180, -180);
  band.lineTo(h + QPointF(7.5, 3));
  p.drawPath(band);
  p.setPen(QPen(Rgb(40, 26, 4), 0.7));
  p.setBrush(col);
  p.drawRoundedRect(QRectF(h.x() - 9.2, h.y() + 0.5, 4.2, 7.5), 1.6, 1.6);
  p.drawRoundedRect(QRectF(h.x() + 5.0, h.y() + 0.5, 4.2, 7.5), 1.6, 1.6);
  // the plus sign on a small disc
  const QPointF pc = c + QPointF(8.2, 7.2);
  p.setBrush(look == RoundLook::Normal ? Rgb(92, 160, 62) : Rgb(120, 200, 80));
  p.setPen(QPen(Rgb(20, 40, 10), 0.7));
  p.drawEllipse(pc, 4.6, 4.6);
  p.setPen(QPen(Rgb(250, 255, 240), 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(pc + QPointF(-2.4, 0), pc + QPointF(2.4, 0));
  p.drawLine(pc + QPointF(0, -2.4), pc + QPointF(0, 2.4));
}

void SpeakerSymbol(QPainter& p, QPointF c, RoundLook look)
{
  const QColor col = SymbolColour(look);
  const QPointF s = c + QPointF(-3, 0);
  QPainterPath body;
  body.moveTo(s + QPointF(-6, -3));
  body.lineTo(s + QPointF(-2.5, -3));
  body.lineTo(s + QPointF(2.5, -7.5));
  body.lineTo(s + QPointF(2.5, 7.5));
  body.lineTo(s + QPointF(-2.5, 3));
  body.lineTo(s + QPointF(-6, 3));
  body.closeSubpath();
  p.setPen(QPen(Rgb(40, 26, 4), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(col);
  p.drawPath(body);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(col, 1.6, Qt::SolidLine, Qt::RoundCap));
  // drawArc takes sixteenths of a degree. -50 * 16 with a sweep of 100 * 16 is the arc from -50°
  // to +50°, the sound waves on the right of the cone.
  p.drawArc(QRectF(s.x() - 1, s.y() - 5, 10, 10), -50 * 16, 100 * 16);
  p.drawArc(QRectF(s.x() - 4, s.y() - 9, 18, 18), -48 * 16, 96 * 16);
}

// The little buttons in the title strip.
void PaintCaptionButton(QPainter& p, QRectF rect, bool bHover, bool bCross)
{
  // The half-pixel inset keeps the 1 px outline on pixel centres.
  const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(255, 250, 225, 170));
  p.drawRoundedRect(r.translated(0, 1), 4.5, 4.5);
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  // Only the hovered cross turns red; the hovered minus just lightens.
  if (bHover && bCross) {
    fill.setColorAt(0, Rgb(240, 96, 70));
    fill.setColorAt(1, Rgb(170, 30, 16));
  } else if (bHover) {
    fill.setColorAt(0, Rgb(110, 86, 46));
    fill.setColorAt(1, Rgb(52, 40, 20));
  } else {
    fill.setColorAt(0, Rgb(78, 62, 36));
    fill.setColorAt(1, Rgb(32, 25, 13));
  }
  p.setPen(QPen(Rgb(70, 44, 4), 1));
  p.setBrush(fill);
  p.drawRoundedRect(r, 4.5, 4.5);
  const QColor sym = bHover ? Rgb(255, 248, 220) : Rgb(246, 208, 110);
  p.setPen(QPen(sym, 1.8, Qt::SolidLine, Qt::RoundCap));
  const QPointF c = r.center();
  if (bCross) {
    p.drawLine(c + QPointF(-3.6, -3.6), c + QPointF(3.6, 3.6));
    p.drawLine(c + QPointF(-3.6, 3.6), c + QPointF(3.6, -3.6));
  } else {
    p.drawLine(c + QPointF(-4, 0.5), c + QPointF(4, 0.5));
  }
}

// The word buttons: a dark pill with the word in gold.
void PaintWordButton(QPainter& p, QRectF rect, const QString& strWord, bool bHover)
{
  // The extra 1.5 px off the bottom leaves room for the light shadow drawn 1 px lower.
  const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -1.5);
  const qreal rad = r.height() / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(Rgb(255, 250, 225, 180));
  p.drawRoundedRect(r.translated(0, 1), rad, rad);
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  if (bHover) {
    fill.setColorAt(0, Rgb(122, 92, 40));
    fill.setColorAt(0.5, Rgb(84, 62, 26));
    fill.setColorAt(1, Rgb(50, 36, 14));
  } else {
    fill.setColorAt(0, Rgb(86, 68, 38));
    fill.setColorAt(0.5, Rgb(52, 40, 20));
    fill.setColorAt(1, Rgb(30, 23, 11));
  }
  p.setPen(QPen(Rgb(66, 40, 4), 1));
  p.setBrush(fill);
  p.drawRoundedRect(r, rad, rad);
  p.setPen(QPen(Rgb(255, 230, 160, bHover ? 90 : 55), 1));
  p.drawLine(QPointF(r.left() + rad * 0.8, r.top() + 1.5), QPointF(r.right() - rad * 0.8, r.top() + 1.5));
  // The inset takes 2 px off the height. Change and Browse, 23 px tall, give 21 and 12 px text;
  // Schedule (21) gives 19, and the others less, so they get 10.5 px text.
  const qreal dPx = r.height() >= 21 ? 12.0 : 10.5;
  p.setFont(Font(QStringLiteral("DejaVu Sans"), dPx, QFont::Bold, 0.2));
  p.setPen(Rgb(0, 0, 0, 150));
  // A dark copy 0.8 px lower gives the gold word a shadow underneath.
  p.drawText(r.translated(0, 0.8), Qt::AlignCenter, strWord);
  p.setPen(bHover ? Rgb(255, 246, 200) : Rgb(248, 212, 112));
  p.drawText(r, Qt::AlignCenter, strWord);
}

// Paints the background under a control, moved so that the control's corner is at the origin.
void PaintBehind(QPainter& p, const QRect& rect)
{
  p.save();
  // For example, the Record button at (48, 235) draws the background shifted to (-48, -235), so
  // the part under the button lands in the picture's corner.
  p.translate(-rect.topLeft());
  PaintBackground(p);
  p.restore();
}

bool Button(const QString& strName, const QRect& rect, const std::function<void(QPainter&, QRectF)>& paint)
{
  // The references captured here stay valid, because SavePair runs the painter synchronously
  // before Button returns.
  return SavePair(strName, rect.size(), [&](QPainter& p) {
    PaintBehind(p, rect);
    // The button is painted over its piece of the background, in a rect of the button's own size
    // starting at the origin.
    paint(p, QRectF(QPointF(0, 0), QSizeF(rect.size())));
  });
}

bool RoundButton(const QString& strName, const QRect& rect, RoundLook look,
                 void (*symbol)(QPainter&, QPointF, RoundLook))
{
  return Button(strName, rect, [&](QPainter& p, QRectF r) { PaintRoundButton(p, r, look, symbol); });
}

void PaintOptionBackground(QPainter& p)
{
  const QRectF all(0, 0, 461, 348);
  QLinearGradient base(all.topLeft(), all.bottomLeft());
  base.setColorAt(0, Rgb(255, 244, 200));
  base.setColorAt(0.6, Rgb(254, 232, 160));
  base.setColorAt(1, Rgb(248, 214, 120));
  p.fillRect(all, base);
  QRadialGradient light(QPointF(90, -30), 360);
  light.setColorAt(0, Rgb(255, 255, 250, 140));
  light.setColorAt(1, Rgb(255, 255, 250, 0));
  p.fillRect(all, light);
  // The grain's alpha runs from 6 to 9 by row, the same rule as the main background with a smaller
  // range.
  for (int y = 0; y < 348; y += 2)
    p.fillRect(QRectF(0, y, 461, 0.6), Rgb(255, 255, 255, 6 + ((y * 7919) % 4)));
  // Nothing but shading: the dialog may stretch the picture to its own size, and a plain
  // gradient stays clean under any stretch and behind any control.
}

bool Icon(int nSize)
{
  const QImage image = Render(
      QSize(nSize, nSize), 1,
      [&](QPainter& p) {
        // Icons of 48 px and up get a 6% margin: 48 gives 2.88 px on each side and a 42.24 px
        // mark. Smaller icons use the full size.
        const qreal m = nSize >= 48 ? nSize * 0.06 : 0.0;
        // The sheen is drawn only from 32 px up.
        DrawMark(p, QRectF(m, m, nSize - 2 * m, nSize - 2 * m), nSize >= 32);
      },
      true);
  // Icons are written once each, at 1x and with transparency, with no @2x file.
  return Save(image, QStringLiteral("Calderwave-%1.png").arg(nSize), false);
}

} // namespace

int main(int argc, char** argv)
{
  // Fonts need a GUI application object; no display is needed to draw into images.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication removes the Qt options it recognises from argc and argv, so the count is
  // checked after it is built.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  g_strOutDir = QString::fromLocal8Bit(argv[1]);
  // mkpath also succeeds when the folder already exists, so earlier pictures are overwritten.
  if (!QDir().mkpath(g_strOutDir)) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }

  // Each && stops the chain at the first failed file. No later picture is drawn, and the program
  // exits with 1.
  bool bOk =
      SavePair(QStringLiteral("Background"), QSize(L::kWindowWidth, L::kWindowHeight), PaintBackground);
  bOk = bOk && SavePair(QStringLiteral("OptionBackground"), QSize(461, 348), PaintOptionBackground);

  bOk = bOk && RoundButton(QStringLiteral("Record"), L::kRecordButton, RoundLook::Normal, RecordSymbol);
  bOk = bOk && RoundButton(QStringLiteral("RecordHover"), L::kRecordButton, RoundLook::Hover, RecordSymbol);
  // The pressed Record button shows the stop square, not the record dot.
  bOk = bOk && RoundButton(QStringLiteral("RecordPressed"), L::kRecordButton, RoundLook::Lit, StopSymbol);
  bOk = bOk && RoundButton(QStringLiteral("Pause"), L::kPauseButton, RoundLook::Normal, PauseSymbol);
  bOk = bOk && RoundButton(QStringLiteral("PausePressed"), L::kPauseButton, RoundLook::Lit, PauseSymbol);
  bOk =
      bOk && RoundButton(QStringLiteral("NewTrack"), L::kNewTrackButton, RoundLook::Normal, HeadphonesSymbol);
  bOk = bOk &&
        RoundButton(QStringLiteral("NewTrackHover"), L::kNewTrackButton, RoundLook::Hover, HeadphonesSymbol);
  bOk = bOk && RoundButton(QStringLiteral("Speaker"), L::kSpeakerButton, RoundLook::Normal, SpeakerSymbol);
  bOk =
      bOk && RoundButton(QStringLiteral("SpeakerHover"), L::kSpeakerButton, RoundLook::Hover, SpeakerSymbol);

  // Two passes: plain names first, then the same buttons with the "Hover" suffix.
  for (const bool bHover : {false, true}) {
    const QString strSuffix = bHover ? QStringLiteral("Hover") : QString();
    bOk = bOk && Button(QStringLiteral("Minus") + strSuffix, L::kMinusButton,
                        [&](QPainter& p, QRectF r) { PaintCaptionButton(p, r, bHover, false); });
    bOk = bOk && Button(QStringLiteral("Cross") + strSuffix, L::kCrossButton,
                        [&](QPainter& p, QRectF r) { PaintCaptionButton(p, r, bHover, true); });
    struct Word {
      const char* pName;
      QRect rect;
    };
    const Word words[] = {{"Change", L::kChangeButton}, {"Browse", L::kBrowseButton},
                          {"Option", L::kOptionButton}, {"Schedule", L::kScheduleButton},
                          {"Help", L::kHelpButton},     {"Close", L::kCloseButton}};
    for (const Word& w : words) {
      const QString strWord = QLatin1String(w.pName);
      // strWord is captured by reference; Button draws and saves before the loop moves on, so the
      // word is still valid.
      bOk = bOk && Button(strWord + strSuffix, w.rect,
                          [&](QPainter& p, QRectF r) { PaintWordButton(p, r, strWord, bHover); });
    }
  }

  // Sizes up to 128 match the ones the program's window icon uses; 256 and 512 are also written.
  for (const int nSize : {16, 24, 32, 48, 64, 128, 256, 512})
    bOk = bOk && Icon(nSize);

  if (!bOk)
    return 1;
  // The count covers every file written: both scales of each pair and the single-scale icons.
  std::printf("%d pictures written to %s\n", g_nWritten, argv[1]);
  return 0;
}
