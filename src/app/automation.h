#pragma once
// The automation driver: runs a script of steps against the live app, one
// step per frame between frames, as a student's input would arrive.
//
//   tap NAME               real pointer click at a shown object's centre, once
//                          the screen takes taps (a moment after its load);
//                          tap, drag, type and expect-shown wait up to 3 s of
//                          real time for their object to be shown (and a
//                          3D object for no other model to be in front of it)
//   drag NAME TARGET       real pointer drag from a shown object's centre to
//                          another's, as a finger moves: the press, ten moves
//                          and the release each in a frame of their own
//   tap-in-view SECONDS NAMES  tap each named object once, as its centre passes
//                          inside the window, seen in a drawn frame and with
//                          nothing in front of it (moving objects included):
//                          the press in one frame, the release in the next;
//                          fails if SECONDS of frames pass first
//   type NAME TEXT         focus a shown field and type TEXT
//   back                   press the back key
//   wait SECONDS           let SECONDS of frames pass
//   gallery PATH CODE      next gallery answer (picture, orientation code)
//   mic WAV                next microphone input
//   screenshot FILE        save the window as PNG
//   expect-screen NAME     the current screen is NAME
//   expect-shown NAME      an object NAME is shown
//   expect-hidden NAME     no object NAME is shown
//   expect-text NAME TEXT  object NAME (shown or not) has the text TEXT
//
// Blank lines and lines starting with '#' are skipped. Relative paths are
// taken from the script's folder. The first failing step ends the run.
#include <QElapsedTimer>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWindow;

namespace facets {

class Stage;

struct ScriptStep {
  int line = 0;
  QString verb;
  QStringList args;  // the verb's arguments; the last one takes the rest of the line
  QString source;    // the line as written
};

// Parses a script; a line with an unknown verb or a wrong argument count
// makes it fail with the line named in `why`.
bool parseScript(const QString& text, const QString& baseDir, std::vector<ScriptStep>& steps, QString* why);

class Automation {
 public:
  Automation(Stage& stage, QWindow& window) : stage_(stage), window_(window) {}

  bool loadScript(const QString& path, QString* why);
  // Saves a PNG of the window after every step into `dir` (the tour).
  void setShotsDir(const QString& dir) { shotsDir_ = dir; }
  // Called with each step once before it runs (`done` false) and once the
  // frame after it has run (true).
  void setObserver(std::function<void(const ScriptStep&, bool done)> f) { observer_ = std::move(f); }
  void setSteps(std::vector<ScriptStep> steps) { steps_ = std::move(steps); }

  // Runs before a frame of `dt` seconds. False when the script has ended
  // (all steps done, or a step failed).
  bool step(double dt);
  bool failed() const { return failed_; }
  const QString& failure() const { return failure_; }

 private:
  bool run(const ScriptStep& s, double dt, QString* why);
  bool tapInView(const ScriptStep& s, double dt, QString* why);
  bool drag(const ScriptStep& s, QString* why);
  bool saveShot(const QString& path, QString* why);
  void shotOfLastStep();

  Stage& stage_;
  QWindow& window_;
  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  double waitLeft_ = 0;
  // Since when the current step has waited for its object.
  QElapsedTimer retryClock_;
  static constexpr qint64 kObjectPatienceMs = 3000;
  static bool waitsForObject(const ScriptStep& s);
  // A step that goes on over several frames (drag, tap-in-view) sets this.
  bool stepGoesOn_ = false;
  struct InView {
    QStringList left;  // the names not tapped yet
    double secondsLeft = 0;
    std::optional<QPointF> pressedAt;  // a tap whose release comes next frame
  };
  std::optional<InView> inView_;
  // The pointer events of a drag under way, one for each frame.
  struct PointerEvent {
    enum Kind { Press, Move, Release } kind;
    QPointF at;
  };
  std::optional<std::deque<PointerEvent>> gesture_;
  bool failed_ = false;
  QString failure_;
  QString shotsDir_;
  std::function<void(const ScriptStep&, bool)> observer_;
  std::size_t announced_ = std::size_t(-1);  // the step the observer was told of
  int shots_ = 0;
  const ScriptStep* shotPending_ = nullptr;
};

}  // namespace facets
