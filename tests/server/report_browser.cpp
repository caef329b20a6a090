/*
 * Launches a Chromium process and exchanges JSON messages with it over one WebSocket. call()
 * numbers a command and runs the Qt event loop until received() has stored the reply under that
 * number in answers_, while page events queue in events_ for waitForEvent(). start() has to
 * connect and attach to a page before the page methods can work, because their commands carry
 * session_. Methods that wait for a page load empty events_ before they trigger it, so an earlier
 * load cannot end the wait.
 */
#include "report_browser.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <functional>

namespace facets::service::testing {
namespace {

using nlohmann::json;

// Limits one wait, not a whole method: open() may wait 20 s for the reply and another 20 s for the
// load event.
constexpr int kWaitMs = 20000;
constexpr int kWidth = 1280;
constexpr int kHeight = 900;

// Runs the event loop until `done` holds or the time is up.
bool spinUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
  QDeadlineTimer deadline(timeoutMs);
  // The condition is tested before the deadline, so something that came true during the last pass
  // still counts.
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QEventLoop loop;
    // Ends the nested loop after 10 ms so that `done` is tested again; socket and process events
    // are handled in between.
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

}  // namespace

QString HeadlessChromium::executable() { return QStandardPaths::findExecutable("chromium"); }

std::unique_ptr<HeadlessChromium> HeadlessChromium::start(const QString& profileDir,
                                                          QString* error) {
  const QString program = executable();
  if (program.isEmpty()) {
    *error = "chromium is not on PATH";
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<HeadlessChromium> browser(new HeadlessChromium);
  QDir().mkpath(profileDir);
  // Into a file: a pipe nobody reads would stall the browser once full.
  browser->logFile_ = QDir(profileDir).filePath("chromium.log");
  browser->process_.setStandardOutputFile(QProcess::nullDevice());
  browser->process_.setStandardErrorFile(browser->logFile_);
  // Port 0 lets the browser pick a free port, which is why the port has to be read back from the
  // profile below.
  browser->process_.start(
      program,
      {"--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run",
       "--no-default-browser-check", "--disable-extensions", "--disable-background-networking",
       "--disable-sync", "--hide-scrollbars", "--force-device-scale-factor=1",
       "--remote-debugging-port=0", QString("--window-size=%1,%2").arg(kWidth).arg(kHeight),
       "--user-data-dir=" + profileDir, "about:blank"});
  if (!browser->process_.waitForStarted(kWaitMs)) {
    *error = "chromium did not start: " + browser->process_.errorString();
    return nullptr;
  }
  // The browser writes its DevTools port and path into the profile.
  QFile portFile(QDir(profileDir).filePath("DevToolsActivePort"));
  QStringList lines;
  // The file appears some time after the process starts, so a missing or one-line file is tried
  // again. An early exit of the browser also ends the wait; the line count afterwards tells
  // success from failure.
  spinUntil([&] {
    if (browser->process_.state() == QProcess::NotRunning) return true;
    if (!portFile.open(QIODevice::ReadOnly)) return false;
    lines = QString::fromUtf8(portFile.readAll()).split('\n', Qt::SkipEmptyParts);
    portFile.close();
    return lines.size() >= 2;
  });
  if (lines.size() < 2) {
    *error = "chromium gave no DevTools port; it wrote:\n" + browser->log();
    return nullptr;
  }
  if (!browser->connectTo(
          QString("ws://127.0.0.1:%1%2").arg(lines[0].trimmed(), lines[1].trimmed()))) {
    *error = "cannot reach chromium's DevTools; it wrote:\n" + browser->log();
    return nullptr;
  }
  // Both commands go to the browser itself, as there is no page session yet. `flatten` makes the
  // page's messages share this socket, marked with the sessionId that received() compares.
  const json target = browser->call("Target.createTarget", {{"url", "about:blank"}}, false);
  const json attached =
      target.is_object()
          ? browser->call("Target.attachToTarget",
                          {{"targetId", target.value("targetId", "")}, {"flatten", true}}, false)
          : json();
  if (!attached.is_object() || !attached.contains("sessionId")) {
    *error = "cannot open a page in chromium; it wrote:\n" + browser->log();
    return nullptr;
  }
  browser->session_ = attached["sessionId"].get<std::string>();
  // Page events are sent only after this command; without it each wait for a load would time out.
  browser->call("Page.enable");
  browser->setViewport(kWidth, kHeight, false);
  return browser;
}

bool HeadlessChromium::setViewport(int width, int height, bool mobile) {
  // Kept for screenshot(), which clips to this width and to at least this height.
  width_ = width;
  height_ = height;
  return !call("Emulation.setDeviceMetricsOverride",
               {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", mobile}})
              .is_null();
}

// Asks the browser to quit and kills it if it is still running five seconds later. Failed starts
// end here too, possibly with no connection or process, hence the state checks.
HeadlessChromium::~HeadlessChromium() {
  if (socket_.state() == QAbstractSocket::ConnectedState) {
    call("Browser.close", json::object(), false);
    socket_.close();
  }
  if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

bool HeadlessChromium::connectTo(const QString& url) {
  QObject::connect(&socket_, &QWebSocket::textMessageReceived, &socket_,
                   [this](const QString& message) { received(message); });
  socket_.open(QUrl(url));
  return spinUntil([&] { return socket_.state() == QAbstractSocket::ConnectedState; });
}

void HeadlessChromium::received(const QString& message) {
  // With exceptions turned off, malformed text parses to a discarded value, which is not an object
  // and is dropped on the next line.
  const json doc = json::parse(message.toStdString(), nullptr, false);
  if (!doc.is_object()) return;
  // Replies carry the id of their command and events have none. Events from a session other than
  // the page's are ignored.
  if (doc.contains("id")) {
    answers_[doc["id"].get<int>()] = doc;
  } else if (doc.value("sessionId", "") == session_ && doc.contains("method")) {
    events_.push_back(doc["method"].get<std::string>());
  }
}

json HeadlessChromium::call(const std::string& method, const json& params, bool onPage) {
  const int id = nextId_++;
  json message = {{"id", id}, {"method", method}, {"params", params}};
  if (onPage) message["sessionId"] = session_;
  socket_.sendTextMessage(QString::fromStdString(message.dump()));
  // Ids are not reused, so a reply that comes after the timeout cannot be taken for a later
  // command's.
  if (!spinUntil([&] { return answers_.contains(id); })) return nullptr;
  const json answer = answers_[id];
  answers_.erase(id);
  // A refused command is answered with "error" in place of "result", which callers see as null.
  return answer.contains("result") ? answer["result"] : json();
}

bool HeadlessChromium::waitForEvent(const std::string& method) {
  return spinUntil([&] {
    // Events ahead of the wanted one are discarded and those behind it stay queued for the next
    // wait.
    while (!events_.empty()) {
      const bool found = events_.front() == method;
      events_.pop_front();
      if (found) return true;
    }
    return false;
  });
}

bool HeadlessChromium::open(const QString& url) {
  // Must come before the command: the load event can arrive while call() is still waiting for its
  // reply.
  events_.clear();
  const json result = call("Page.navigate", {{"url", url.toStdString()}});
  // A navigation that fails still gets a result, with errorText inside, so testing for null is not
  // enough.
  if (!result.is_object() || result.contains("errorText")) return false;
  return waitForEvent("Page.loadEventFired");
}

json HeadlessChromium::evaluate(const QString& expression) {
  const json result = call(
      "Runtime.evaluate",
      {{"expression", expression.toStdString()}, {"returnByValue", true}, {"awaitPromise", true}});
  if (!result.is_object()) return {{"error", "no answer"}};
  if (result.contains("exceptionDetails"))
    return {{"error", result["exceptionDetails"].value("text", "exception")}};
  // An expression that yields undefined has no "value" and comes back as null.
  return result["result"].value("value", json());
}

bool HeadlessChromium::evaluateAndWaitForLoad(const QString& expression) {
  events_.clear();
  const json value = evaluate(expression);
  // A script whose own value is an object with an "error" key also counts as failed.
  if (value.is_object() && value.contains("error")) return false;
  return waitForEvent("Page.loadEventFired");
}

QByteArray HeadlessChromium::screenshot() {
  const json metrics = call("Page.getLayoutMetrics");
  const json size =
      metrics.is_object() ? metrics.value("cssContentSize", json::object()) : json::object();
  // Content 2300 pixels high in a 900 pixel viewport is captured at 2300; content of 400 still
  // gives 900.
  const double height = std::max<double>(height_, size.value("height", 0.0));
  const json shot =
      call("Page.captureScreenshot",
           {{"format", "png"},
            {"captureBeyondViewport", true},
            {"clip", {{"x", 0}, {"y", 0}, {"width", width_}, {"height", height}, {"scale", 1}}}});
  if (!shot.is_object() || !shot.contains("data")) return {};
  return QByteArray::fromBase64(QByteArray::fromStdString(shot["data"].get<std::string>()));
}

QString HeadlessChromium::log() const {
  // Only the last 4000 bytes are returned, to keep failure messages short.
  QFile file(logFile_);
  return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(4000))
                                        : QString();
}

}  // namespace facets::service::testing
