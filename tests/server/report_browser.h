#pragma once
// Headless Chromium driven over its DevTools protocol: open a page, run a
// script in it, wait for the next page load, take a full-page screenshot.
// Every wait runs the Qt event loop, so a service in this process answers.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QWebSocket>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace facets::service::testing {

class HeadlessChromium {
 public:
  // The browser on PATH ("chromium"), or an empty path.
  static QString executable();
  // Starts the browser with a fresh profile in `profileDir` and a 1280x900
  // window, and opens one blank page. Null, with *error set, on failure.
  static std::unique_ptr<HeadlessChromium> start(const QString& profileDir, QString* error);
  ~HeadlessChromium();
  HeadlessChromium(const HeadlessChromium&) = delete;
  HeadlessChromium& operator=(const HeadlessChromium&) = delete;

  // Opens `url` and waits for its load event. False on a navigation error.
  bool open(const QString& url);
  // The value of a script expression (made JSON); a thrown error as
  // {"error": TEXT}.
  nlohmann::json evaluate(const QString& expression);
  // Runs a script that leaves the page (a click on a link, a form submit)
  // and waits for the next page's load event.
  bool evaluateAndWaitForLoad(const QString& expression);
  // Lays pages out at `width` CSS pixels (a phone's with `mobile`: its
  // viewport meta tag applies); the page in view reflows at once.
  bool setViewport(int width, int height, bool mobile);
  // The whole page as PNG bytes, empty on failure.
  QByteArray screenshot();
  // What the browser wrote on stderr, for failure messages.
  QString log() const;

 private:
  HeadlessChromium() = default;
  bool connectTo(const QString& url);
  // A command's result; null on timeout or error. `onPage`: sent to the page
  // session rather than to the browser.
  nlohmann::json call(const std::string& method,
                      const nlohmann::json& params = nlohmann::json::object(), bool onPage = true);
  bool waitForEvent(const std::string& method);
  void received(const QString& message);

  int width_ = 1280;
  int height_ = 900;
  QProcess process_;
  QString logFile_;
  QWebSocket socket_;
  std::string session_;
  int nextId_ = 1;
  std::map<int, nlohmann::json> answers_;
  std::deque<std::string> events_;  // methods of the page events not yet waited for
};

}  // namespace facets::service::testing
