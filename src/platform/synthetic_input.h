#pragma once
// Pointer and key events made by code (the automation driver), delivered to
// a window as the system would deliver a student's input.
#include <QPointF>
#include <QString>

class QWindow;

namespace facets::synthetic_input {

void press(QWindow& window, QPointF at);
void move(QWindow& window, QPointF to);
void release(QWindow& window, QPointF at);
void click(QWindow& window, QPointF at);
// A key press and its release; `text` is what the key types, if anything.
void key(QWindow& window, int key, const QString& text = QString());

}  // namespace facets::synthetic_input
