#pragma once
// Pointer and key events made by code (the automation driver), delivered to
// a window as the system would deliver a student's input.
#include <QPointF>
#include <QString>

#include "platform/node.h"

class QWindow;

namespace facets::synthetic_input {

void press(QWindow& window, QPointF at);
void move(QWindow& window, QPointF to);
void release(QWindow& window, QPointF at);
void click(QWindow& window, QPointF at);
// Where the student sees a node's centre, in the window's pixels (top-left
// origin, y down).
QPointF windowPoint(const QWindow& window, const Node& node);
// A click where the student sees a node's centre (a 2D object or a 3D node).
void click(QWindow& window, const Node& node);
// A press, a move in ten steps and a release, from one point to another.
void drag(QWindow& window, QPointF from, QPointF to);
// A key press and its release; `text` is what the key types, if anything.
void key(QWindow& window, int key, const QString& text = QString());

}  // namespace facets::synthetic_input
