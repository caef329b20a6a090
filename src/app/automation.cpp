#include "app/automation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QWindow>
#include <cstdio>
#include <map>

#include "platform/log.h"
#include "platform/scene_view.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/synthetic_input.h"
#include "platform/whole_file.h"

namespace facets {
namespace {

struct Verb {
  int args;     // number of arguments; the last takes the rest of the line
  bool paths;   // the first argument is a path
};

const std::map<QString, Verb>& verbs() {
  static const std::map<QString, Verb> v = {
      {QStringLiteral("tap"), {1, false}},          {QStringLiteral("type"), {2, false}},
      {QStringLiteral("back"), {0, false}},         {QStringLiteral("wait"), {1, false}},
      {QStringLiteral("gallery"), {2, true}},       {QStringLiteral("mic"), {1, true}},
      {QStringLiteral("screenshot"), {1, true}},    {QStringLiteral("expect-screen"), {1, false}},
      {QStringLiteral("expect-shown"), {1, false}}, {QStringLiteral("expect-hidden"), {1, false}},
      {QStringLiteral("expect-text"), {2, false}},  {QStringLiteral("drag"), {2, false}},
      {QStringLiteral("tap-in-view"), {2, false}},
  };
  return v;
}

QString absolute(const QString& baseDir, const QString& path) {
  return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir(baseDir).filePath(path));
}

}  // namespace

bool parseScript(const QString& text, const QString& baseDir, std::vector<ScriptStep>& steps, QString* why) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int n = 0; n < lines.size(); ++n) {
    const QString line = lines[n].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    ScriptStep s;
    s.line = n + 1;
    s.source = line;
    const int space = line.indexOf(QLatin1Char(' '));
    s.verb = space < 0 ? line : line.left(space);
    const auto it = verbs().find(s.verb);
    if (it == verbs().end()) {
      *why = QStringLiteral("line %1: unknown step \"%2\"").arg(s.line).arg(s.verb);
      return false;
    }
    QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
    for (int a = 0; a < it->second.args; ++a) {
      if (rest.isEmpty()) break;
      if (a == it->second.args - 1) {
        s.args << rest;
        rest.clear();
      } else {
        const int sp = rest.indexOf(QLatin1Char(' '));
        s.args << (sp < 0 ? rest : rest.left(sp));
        rest = sp < 0 ? QString() : rest.mid(sp + 1).trimmed();
      }
    }
    if (s.args.size() != it->second.args || !rest.isEmpty()) {
      *why = QStringLiteral("line %1: \"%2\" takes %3 argument(s)").arg(s.line).arg(s.verb).arg(it->second.args);
      return false;
    }
    if (it->second.paths) s.args[0] = absolute(baseDir, s.args[0]);
    steps.push_back(std::move(s));
  }
  return true;
}

bool Automation::loadScript(const QString& path, QString* why) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *why = QStringLiteral("cannot read the script %1: %2").arg(path, file.errorString());
    return false;
  }
  steps_.clear();
  return parseScript(QString::fromUtf8(file.readAll()), QFileInfo(path).absolutePath(), steps_, why);
}

void Automation::shotOfLastStep() {
  if (!shotPending_) return;
  const ScriptStep& s = *shotPending_;
  shotPending_ = nullptr;
  if (observer_) observer_(s, true);
  if (shotsDir_.isEmpty()) return;
  QString name = QStringLiteral("%1-%2").arg(++shots_, 3, 10, QLatin1Char('0')).arg(s.verb);
  if (!s.args.isEmpty()) name += QLatin1Char('-') + QFileInfo(s.args[0]).baseName();
  name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
  QString why;
  if (!saveShot(QDir(shotsDir_).filePath(name + QStringLiteral(".png")), &why)) log::write(QStringLiteral("<facets>automation: ") + why);
}

// The steps that need a shown object wait for it (a 3D tap also for it to be
// in the clear), in real time, before they fail.
bool Automation::waitsForObject(const ScriptStep& s) {
  return s.verb == QLatin1String("tap") || s.verb == QLatin1String("drag") || s.verb == QLatin1String("type") ||
         s.verb == QLatin1String("expect-shown");
}

bool Automation::step(double dt) {
  if (failed_) return false;
  if (waitLeft_ > 0) {
    waitLeft_ -= dt;
    return true;
  }
  // The state a step led to, once its frame has run.
  shotOfLastStep();
  if (next_ >= steps_.size()) return false;
  // A student's tap or drag comes once the screen takes taps (see Stage::setTapGuard).
  const QString& verb = steps_[next_].verb;
  const bool touches = verb == QLatin1String("tap") || verb == QLatin1String("drag") || verb == QLatin1String("tap-in-view");
  if (touches && !stage_.takesTaps()) return true;
  const ScriptStep& s = steps_[next_];
  QString why;
  stepGoesOn_ = false;
  if (observer_ && announced_ != next_) {
    announced_ = next_;
    observer_(s, false);
  }
  const bool done = run(s, dt, &why);
  if (done && stepGoesOn_) return true;
  if (!done && waitsForObject(s)) {
    // A busy machine may be late to show the object: try again next frame.
    if (!retryClock_.isValid()) retryClock_.start();
    if (!retryClock_.hasExpired(kObjectPatienceMs)) return true;
  }
  retryClock_.invalidate();
  ++next_;
  if (!done) {
    failed_ = true;
    shotPending_ = &s;
    shotOfLastStep();
    failure_ = QStringLiteral("step failed at line %1 (%2): %3").arg(s.line).arg(s.source, why);
    std::fprintf(stderr, "facets: %s\n", qPrintable(failure_));
    log::write(QStringLiteral("<facets>automation: ") + failure_);
    return false;
  }
  if (s.verb != QLatin1String("screenshot")) shotPending_ = &s;
  return true;
}

bool Automation::saveShot(const QString& path, QString* why) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QImage image = stage_.grab();
  QByteArray png;
  QBuffer buffer(&png);
  QString reason;
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") ||
      !whole_file::write(path, png, &reason))
    return *why = QStringLiteral("could not save %1").arg(path) + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason),
           false;
  return true;
}

namespace {

// A 3D node that another model covers where the student would tap it (a
// flying thing passing in front): the model in front, else nothing.
Node coveredBy(const Node& node) {
  if (!node.is3D()) return {};
  const std::optional<Hit> hit = SceneView(node).pick(node.screenPosition());
  if (!hit) return {};
  for (Node n = hit->model; n; n = n.parent())
    if (n == node) return {};
  return hit->model;
}

constexpr int kDragMoves = 10;

}  // namespace

bool Automation::tapInView(const ScriptStep& s, double dt, QString* why) {
  if (!inView_) {
    bool ok = false;
    const double seconds = s.args[0].toDouble(&ok);
    if (!ok || seconds < 0) return *why = QStringLiteral("not a number of seconds"), false;
    inView_ = InView{s.args[1].split(QLatin1Char(' '), Qt::SkipEmptyParts), seconds, std::nullopt};
  }
  if (inView_->pressedAt) {
    // The finger lifts a frame after it landed, where it landed.
    stage_.grab();
    synthetic_input::release(window_, *inView_->pressedAt);
    inView_->pressedAt.reset();
    if (inView_->left.isEmpty()) return inView_.reset(), true;
  } else {
    const Node root = stage_.current() ? stage_.current()->root() : Node();
    // Inside the window, clear of its edges by a twentieth of its width.
    const double margin = window_.width() / 20.0;
    const QRectF inside = QRectF(0, 0, window_.width(), window_.height()).adjusted(margin, margin, -margin, -margin);
    const auto inSight = [&](const Node& n) { return inside.contains(synthetic_input::windowPoint(window_, n)); };
    bool drawn = false;
    for (auto it = inView_->left.begin(); it != inView_->left.end(); ++it) {
      const Node n = root.findShown(*it);
      if (!n || !inSight(n)) continue;
      // Where the student sees it: a frame drawn with the objects where they
      // are now (a 3D view picks what it last drew).
      if (!drawn) stage_.grab(), drawn = true;
      if (!inSight(n) || coveredBy(n)) continue;
      const QPointF at = synthetic_input::windowPoint(window_, n);
      synthetic_input::press(window_, at);
      inView_->pressedAt = at;
      inView_->left.erase(it);
      break;
    }
  }
  inView_->secondsLeft -= dt;
  if (inView_->secondsLeft < 0 && !inView_->pressedAt) {
    *why = QStringLiteral("not tapped in time: %1").arg(inView_->left.join(QLatin1Char(' ')));
    inView_.reset();
    return false;
  }
  stepGoesOn_ = true;
  return true;
}

bool Automation::drag(const ScriptStep& s, QString* why) {
  if (!gesture_) {
    const Node root = stage_.current() ? stage_.current()->root() : Node();
    const Node from = root.findShown(s.args[0]), to = root.findShown(s.args[1]);
    if (!from || !to) return *why = QStringLiteral("no shown object \"%1\"").arg(from ? s.args[1] : s.args[0]), false;
    stage_.grab();
    const QPointF a = synthetic_input::windowPoint(window_, from), b = synthetic_input::windowPoint(window_, to);
    gesture_.emplace();
    gesture_->push_back({PointerEvent::Press, a});
    for (int k = 1; k <= kDragMoves; ++k) gesture_->push_back({PointerEvent::Move, a + (b - a) * (double(k) / kDragMoves)});
    gesture_->push_back({PointerEvent::Release, b});
  }
  const PointerEvent e = gesture_->front();
  gesture_->pop_front();
  switch (e.kind) {
    case PointerEvent::Press: synthetic_input::press(window_, e.at); break;
    case PointerEvent::Move: synthetic_input::move(window_, e.at); break;
    case PointerEvent::Release: synthetic_input::release(window_, e.at); break;
  }
  if (gesture_->empty()) gesture_.reset();
  else stepGoesOn_ = true;
  return true;
}

bool Automation::run(const ScriptStep& s, double dt, QString* why) {
  const Node root = stage_.current() ? stage_.current()->root() : Node();
  const auto shown = [&](const QString& name) { return root.findShown(name); };
  const QString& verb = s.verb;

  if (verb == QLatin1String("tap")) {
    Node n = shown(s.args[0]);
    if (!n) return *why = QStringLiteral("no shown object \"%1\"").arg(s.args[0]), false;
    stage_.grab();  // what the student sees: positioners laid out, as after a rendered frame
    if (const Node front = coveredBy(n)) return *why = QStringLiteral("covered by \"%1\"").arg(front.name()), false;
    synthetic_input::click(window_, n);
    return true;
  }
  if (verb == QLatin1String("tap-in-view")) return tapInView(s, dt, why);
  if (verb == QLatin1String("drag")) return drag(s, why);
  if (verb == QLatin1String("type")) {
    Node n = shown(s.args[0]);
    if (!n) return *why = QStringLiteral("no shown field \"%1\"").arg(s.args[0]), false;
    n.focus();
    for (const QChar ch : s.args[1]) {
      const auto key = ch.isLetterOrNumber() && ch.unicode() < 0x80 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
      synthetic_input::key(window_, key, QString(ch));
    }
    return true;
  }
  if (verb == QLatin1String("back")) {
    synthetic_input::key(window_, Qt::Key_Escape);
    return true;
  }
  if (verb == QLatin1String("wait")) {
    bool ok = false;
    const double seconds = s.args[0].toDouble(&ok);
    if (!ok || seconds < 0) return *why = QStringLiteral("not a number of seconds"), false;
    waitLeft_ = seconds;
    return true;
  }
  if (verb == QLatin1String("gallery")) {
    bool ok = false;
    const int code = s.args[1].toInt(&ok);
    if (!ok) return *why = QStringLiteral("the orientation code is not a number"), false;
    services().picker->queueAnswer({s.args[0], code});
    return true;
  }
  if (verb == QLatin1String("mic")) {
    if (!QFileInfo::exists(s.args[0])) return *why = QStringLiteral("no file %1").arg(s.args[0]), false;
    services().microphone->queueInput(s.args[0]);
    return true;
  }
  if (verb == QLatin1String("screenshot")) return saveShot(s.args[0], why);
  if (verb == QLatin1String("expect-screen")) {
    if (stage_.currentName() == s.args[0]) return true;
    return *why = QStringLiteral("the screen is \"%1\"").arg(stage_.currentName()), false;
  }
  if (verb == QLatin1String("expect-shown")) {
    if (shown(s.args[0])) return true;
    return *why = QStringLiteral("not shown"), false;
  }
  if (verb == QLatin1String("expect-hidden")) {
    if (!shown(s.args[0])) return true;
    return *why = QStringLiteral("shown"), false;
  }
  // expect-text
  Node n = root.find(s.args[0]);
  if (!n) return *why = QStringLiteral("no object \"%1\"").arg(s.args[0]), false;
  if (n.text() == s.args[1]) return true;
  return *why = QStringLiteral("the text is \"%1\"").arg(n.text()), false;
}

}  // namespace facets
