#pragma once
// Window geometry is given in twips (1/1440 inch); on screen 15 twips make one logical pixel.
#include <QRect>
#include <QWidget>
#include <cmath>

namespace TW {

constexpr int TwipsProPixel = 15;

inline int px(double twips) { return static_cast<int>(std::lround(twips / TwipsProPixel)); }
inline double twips(int pixel) { return double(pixel) * TwipsProPixel; }

inline QRect rect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Places a widget at a twips rectangle inside its parent.
inline void setzen(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(rect(left, top, width, height));
}
inline void bewegen(QWidget* w, double left, double top)
{
    w->move(px(left), px(top));
}

inline double left(const QWidget* w) { return twips(w->x()); }
inline double top(const QWidget* w) { return twips(w->y()); }
inline double width(const QWidget* w) { return twips(w->width()); }
inline double height(const QWidget* w) { return twips(w->height()); }

} // namespace TW
